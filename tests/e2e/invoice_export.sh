#!/usr/bin/env bash
# The unattended export of the sample company's invoices by the real
# program, compared byte for byte with files checked by hand: one row per
# line, one row per line with group lines shown as their components, and one
# row per invoice. The other formats are written too. A fresh user each run,
# so no stored setting leaks in. $1: the binary folder.
set -uo pipefail
bin="$(cd "$1" && pwd)"
expected="$(cd "$(dirname "$0")/../data/e2e" && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
fail() { echo "invoice_export: $*" >&2; exit 1; }

# export <output file> <switch>...: one unattended run on a fresh user.
export_invoices() {
  local out="$1"
  shift
  rm -rf "$home/user"
  mkdir -p "$home/user/runtime"
  chmod 700 "$home/user/runtime"
  HOME="$home/user" XDG_CONFIG_HOME="$home/user/.config" XDG_DATA_HOME="$home/user/.local/share" \
    XDG_RUNTIME_DIR="$home/user/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 120 "$bin/varnley-exporter" /AUTORUN /TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 \
    /NOEXCEL "/FILENAME=$out" "$@" 2>"$home/stderr.txt"
  local status=$?
  [ "$status" -eq 0 ] || { cat "$home/stderr.txt" >&2; fail "exit status $status for $*"; }
  if grep -q "^Error in" "$home/stderr.txt"; then
    cat "$home/stderr.txt" >&2
    fail "an error was reported for $*"
  fi
  [ -s "$out" ] || fail "no file was written for $*"
}

compare() {
  cmp -s "$1" "$expected/$2" || {
    diff <(tr -d '\r' <"$expected/$2") <(tr -d '\r' <"$1") | head -20 >&2
    cmp "$1" "$expected/$2" >&2
    fail "$(basename "$1") differs from $2"
  }
}

export_invoices "$home/lines.csv" /EXPORTFORMAT=CSV
compare "$home/lines.csv" invoice_export.csv

export_invoices "$home/groups.csv" /EXPORTFORMAT=CSV /SHOW_GROUP
compare "$home/groups.csv" invoice_export_groups.csv

export_invoices "$home/header.csv" /EXPORTFORMAT=CSV /SUPPRESSLINES=1
compare "$home/header.csv" invoice_export_header.csv

for format in TAB PIPE EXCEL; do
  export_invoices "$home/lines.$format" "/EXPORTFORMAT=$format"
done
[ "$(head -c 2 "$home/lines.EXCEL")" = "PK" ] || fail "the workbook is not an Office Open XML file"
[ "$(wc -l <"$home/lines.TAB")" -eq "$(wc -l <"$home/lines.csv")" ] || fail "the tab file has another row count"
echo "invoice_export: ok"
