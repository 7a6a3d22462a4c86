#!/usr/bin/env bash
# The unattended export of the sample company's three reports by the real
# program, compared byte for byte with files checked by hand against the
# company's transactions: the journal and the transaction detail of November
# and December 2023 (the January paycheck falls outside), the journal of one
# checked account, the payroll detail
# of both paychecks by date and by employee name, and a name range without
# employees, which exports nothing. A fresh user each run. $1: the binary
# folder.
set -uo pipefail
bin="$(cd "$1" && pwd)"
expected="$(cd "$(dirname "$0")/../data/e2e/reports" && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
fail() { echo "report_export: $*" >&2; exit 1; }

# export_report <output file> <switch>...: one unattended run on a fresh user
# (holding the saved filter selections $selections, when set); its exit
# status and final status line are left in $status and $home/stderr.txt.
selections=""
export_report() {
  local out="$1"
  shift
  rm -rf "$home/user" "$out"
  mkdir -p "$home/user/runtime"
  chmod 700 "$home/user/runtime"
  if [ -n "$selections" ]; then
    mkdir -p "$home/user/Documents/01 Varnley Exporter 7.0"
    printf '%s' "$selections" >"$home/user/Documents/01 Varnley Exporter 7.0/VXE Filter.txt"
  fi
  HOME="$home/user" XDG_CONFIG_HOME="$home/user/.config" XDG_DATA_HOME="$home/user/.local/share" \
    XDG_RUNTIME_DIR="$home/user/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 120 "$bin/varnley-exporter" /AUTORUN /NOEXCEL /EXPORTFORMAT=CSV "/FILENAME=$out" "$@" \
    2>"$home/stderr.txt"
  status=$?
  if grep -q "^Error in" "$home/stderr.txt"; then
    cat "$home/stderr.txt" >&2
    fail "an error was reported for $*"
  fi
}

exported() {
  [ "$status" -eq 0 ] || { cat "$home/stderr.txt" >&2; fail "exit status $status for $*"; }
  [ -s "$1" ] || fail "no file was written for $2"
  cmp -s "$1" "$expected/$2" || {
    diff <(tr -d '\r' <"$expected/$2") <(tr -d '\r' <"$1") | head -20 >&2
    fail "$(basename "$1") differs from $2"
  }
}

export_report "$home/journal.csv" "/TXN=Journal Report" /FILTER=DATE /RANGEFROM=11/1/2023 /RANGETO=12/31/2023
exported "$home/journal.csv" journal_report.csv

export_report "$home/detail.csv" "/TXN=Transaction Detail Report" /FILTER=DATE /RANGEFROM=11/1/2023 \
  /RANGETO=12/31/2023
exported "$home/detail.csv" transaction_detail_report.csv

export_report "$home/payroll.csv" "/TXN=Payroll Detail Report" /FILTER=DATE /RANGEFROM=12/1/2023 /RANGETO=1/31/2024
exported "$home/payroll.csv" payroll_detail_report.csv

# The saved selections check the account numbered 4000: the journal asks
# for the account by its full name, Sales, and keeps the lines posted to it
# (not those of its subaccount), each under its transaction's header.
selections=$'[VXE 5.0 Filter]\r\nAccount\t4000\r\n'
export_report "$home/sales.csv" "/TXN=Journal Report" /FILTER=DATE /RANGEFROM=11/1/2023 /RANGETO=12/31/2023
exported "$home/sales.csv" journal_report_sales.csv
selections=""

# By name, the report covers every date of the employees in the range.
export_report "$home/by-name.csv" "/TXN=Payroll Detail Report" /FILTER=REFNO /RANGEFROM=r /RANGETO=S
exported "$home/by-name.csv" payroll_detail_report.csv

# No employee between A and B: nobody's pay is exported.
export_report "$home/nobody.csv" "/TXN=Payroll Detail Report" /FILTER=REFNO /RANGEFROM=A /RANGETO=B
[ ! -e "$home/nobody.csv" ] || fail "a range without employees wrote a file"
grep -q "AutoRun - No Records Found" "$home/stderr.txt" || fail "a range without employees did not say so"
echo "report_export: ok"
