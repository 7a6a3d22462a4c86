#!/usr/bin/env bash
# The unattended export of the real program without a display, on a fresh
# user: invoices of the sample company by date to a CSV file. The run exits
# 0; when it retrieved invoices the file holds the caption row and one CR LF
# ended row per invoice line, and an export into a folder that does not
# exist ends with a failure status and writes nothing. The final status line
# of each run goes to standard error. $1: the binary folder.
set -uo pipefail
bin="$(cd "$1" && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
fail() { echo "autorun_export: $*" >&2; exit 1; }

run() {
  timeout 120 "$bin/varnley-exporter" /AUTORUN /TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 \
    /EXPORTFORMAT=CSV /NOEXCEL "/FILENAME=$1" 2>"$home/stderr.txt"
}

run "$home/out.csv"
status=$?
[ "$status" -eq 0 ] || { cat "$home/stderr.txt" >&2; fail "exit status $status"; }
grep -q "^Error in" "$home/stderr.txt" && { cat "$home/stderr.txt" >&2; fail "an error was reported"; }

if [ -f "$home/out.csv" ]; then
  head -c 15 "$home/out.csv" | grep -q '^TxnId,Customer,' || fail "the file does not start with the invoice captions"
  [ "$(tail -c 2 "$home/out.csv" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the last row does not end with CR LF"
  [ "$(wc -l <"$home/out.csv")" -ge 2 ] || fail "the file has no data row"

  # Without a display the last word of the run goes to standard error.
  [ "$(tail -n 1 "$home/stderr.txt" | tr -d '\r')" = "AutoRun - Records Exported" ] ||
    fail "the status line is not on standard error"

  run "$home/missing/out.csv"
  status=$?
  [ "$status" -ne 0 ] || fail "an export into a missing folder ended with status 0"
  [ ! -e "$home/missing/out.csv" ] || fail "a file was written into a missing folder"
else
  # No invoice retrieved: the run said so and wrote nothing.
  grep -q "No matching records" "$home/stderr.txt" && fail "the unattended run showed the no-records warning"
fi
# A range without invoices: nothing written, and the status line says so.
timeout 120 "$bin/varnley-exporter" /AUTORUN /TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/1990 /RANGETO=1/2/1990 \
  /EXPORTFORMAT=CSV /NOEXCEL "/FILENAME=$home/none.csv" 2>"$home/stderr.txt"
status=$?
[ "$status" -eq 0 ] || { cat "$home/stderr.txt" >&2; fail "exit status $status without records"; }
[ ! -e "$home/none.csv" ] || fail "a file was written without records"
[ "$(tail -n 1 "$home/stderr.txt" | tr -d '\r')" = "AutoRun - No Records Found" ] ||
  { cat "$home/stderr.txt" >&2; fail "no status line without records"; }
echo "autorun_export: ok"
