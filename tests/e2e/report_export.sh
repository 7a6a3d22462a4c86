#!/usr/bin/env bash
# The unattended export of the sample company's three reports by the real
# program, compared byte for byte with files checked by hand against the
# company's transactions: the journal and the transaction detail of November
# and December 2023 (the January paycheck falls outside), the journal of one
# checked account, the payroll detail of both paychecks by date and by
# employee name, and a name range without employees, which exports nothing.
# $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin report_export "$1" reports
switches=(/EXPORTFORMAT=CSV)

# The saved filter selections the fresh user starts with, when set.
selections=""
before_run() {
  [ -n "$selections" ] || return 0
  mkdir -p "$user/Documents/01 Varnley Exporter 7.0"
  printf '%s' "$selections" >"$user/Documents/01 Varnley Exporter 7.0/VXE Filter.txt"
}

golden journal_report.csv "/TXN=Journal Report" /FILTER=DATE /RANGEFROM=11/1/2023 /RANGETO=12/31/2023
golden transaction_detail_report.csv "/TXN=Transaction Detail Report" /FILTER=DATE /RANGEFROM=11/1/2023 \
  /RANGETO=12/31/2023
golden payroll_detail_report.csv "/TXN=Payroll Detail Report" /FILTER=DATE /RANGEFROM=12/1/2023 /RANGETO=1/31/2024

# The saved selections check the account numbered 4000: the journal asks
# for the account by its full name, Sales, and keeps the lines posted to it
# (not those of its subaccount), each under its transaction's header.
selections=$'[VXE 5.0 Filter]\r\nAccount\t4000\r\n'
golden journal_report_sales.csv "/TXN=Journal Report" /FILTER=DATE /RANGEFROM=11/1/2023 /RANGETO=12/31/2023
selections=""

# By name, the report covers every date of the employees in the range.
export_to "$home/by-name.csv" "/TXN=Payroll Detail Report" /FILTER=REFNO /RANGEFROM=r /RANGETO=S
same "$home/by-name.csv" payroll_detail_report.csv

# No employee between A and B: nobody's pay is exported.
run "/FILENAME=$home/nobody.csv" "/TXN=Payroll Detail Report" /FILTER=REFNO /RANGEFROM=A /RANGETO=B
[ ! -e "$home/nobody.csv" ] || fail "a range without employees wrote a file"
grep -q "AutoRun - No Records Found" "$home/stderr.txt" || fail "a range without employees did not say so"
ok
