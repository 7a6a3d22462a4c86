#!/usr/bin/env bash
# The unattended export of the real program without a display, on a fresh
# user: invoices of the sample company by date to a CSV file. The run exits
# 0; when it retrieved invoices the file holds the caption row and one CR LF
# ended row per invoice line, and an export into a folder that does not
# exist ends with a failure status and writes nothing. The final status line
# of each run goes to standard error. $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin autorun_export "$1"
new_user

export_invoices() {  # $1: the file, $2 and $3: the range
  program /AUTORUN /TXN=Invoice /FILTER=DATE "/RANGEFROM=${2:-1/1/2000}" "/RANGETO=${3:-12/31/2030}" \
    /EXPORTFORMAT=CSV /NOEXCEL "/FILENAME=$1"
}

export_invoices "$home/out.csv"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q "^Error in" "$home/stderr.txt" && fail "an error was reported"

if [ -f "$home/out.csv" ]; then
  head -c 15 "$home/out.csv" | grep -q '^TxnId,Customer,' || fail "the file does not start with the invoice captions"
  [ "$(tail -c 2 "$home/out.csv" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the last row does not end with CR LF"
  [ "$(wc -l <"$home/out.csv")" -ge 2 ] || fail "the file has no data row"

  # Without a display the last word of the run goes to standard error.
  [ "$(tail -n 1 "$home/stderr.txt" | tr -d '\r')" = "AutoRun - Records Exported" ] ||
    fail "the status line is not on standard error"

  export_invoices "$home/missing/out.csv"
  status=$?
  [ "$status" -ne 0 ] || fail "an export into a missing folder ended with status 0"
  [ ! -e "$home/missing/out.csv" ] || fail "a file was written into a missing folder"
else
  # No invoice retrieved: the run said so and wrote nothing.
  grep -q "No matching records" "$home/stderr.txt" && fail "the unattended run showed the no-records warning"
fi
# A range without invoices: nothing written, and the status line says so.
export_invoices "$home/none.csv" 1/1/1990 1/2/1990
status=$?
[ "$status" -eq 0 ] || fail "exit status $status without records"
[ ! -e "$home/none.csv" ] || fail "a file was written without records"
[ "$(tail -n 1 "$home/stderr.txt" | tr -d '\r')" = "AutoRun - No Records Found" ] || fail "no status line without records"
ok
