#!/usr/bin/env bash
# The unattended export of the sample company's three reports by the real
# program, compared byte for byte with files checked by hand against the
# company's transactions: the journal and the transaction detail of November
# and December 2023 (the January paycheck falls outside), the journal of one
# checked account, the payroll detail of both paychecks by date and by
# employee name, and a name range without employees, which exports nothing.
# Under German regional settings, the reports' dates and amounts, and a
# payment formatted by "Format Date mm/dd/yyyy".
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

# A stray end tag among the journal's rows, after its third row, is no end
# of them: the company is refused with the tag's line, nothing is exported
# and the run fails.
for stray in "</DataRow>" "</Bogus>"; do
  awk -v stray="$stray" '{ print } /<\/DataRow>/ && ++rows == 3 { print stray; line = NR + 1 }
    END { print line > "/dev/stderr" }' "$bin/sample-company.qbxml" >"$home/stray.qbxml" 2>"$home/stray-line.txt"
  attempt "/FILENAME=$home/stray.csv" "/QB_COMPANY_PATH=$home/stray.qbxml" "/TXN=Journal Report" /FILTER=DATE \
    /RANGEFROM=11/1/2023 /RANGETO=12/31/2023
  [ "$status" -ne 0 ] || fail "a journal with a stray $stray ended with status 0"
  [ ! -e "$home/stray.csv" ] || fail "a journal with a stray $stray was written"
  ! grep -q "Records Exported" "$home/stderr.txt" || fail "a journal with a stray $stray said it was exported"
  grep -q "is not well-formed XML: line $(cat "$home/stray-line.txt")," "$home/stderr.txt" ||
    fail "a journal with a stray $stray was not refused with its line"
done

# Under German regional settings the reports' dates take the short date and
# their amounts the decimal comma, like every other export's, so the amount
# columns of a workbook hold numbers: each report's workbook holds, row by
# row, the golden file's dates and amounts. Qt reads the settings from the
# environment; the C library gets the locale from a private folder when the
# machine has none.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  mkdir -p "$home/locales"
  localedef -i de_DE -f UTF-8 "$home/locales/de_DE.UTF-8" 2>/dev/null || true
  program_env+=(LOCPATH="$home/locales")
fi
program_env+=(LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8)
switches=(/EXPORTFORMAT=EXCEL)
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
german() {
  local golden_file="$1"
  shift
  export_to "$home/german.xlsx" "$@"
  "$python" - "$home/german.xlsx" "$expected/$golden_file" >"$home/check.txt" 2>&1 <<'PYTHON' || fail "$golden_file under de_DE: $(cat "$home/check.txt")"
import csv, datetime, sys, openpyxl
rows = list(openpyxl.load_workbook(sys.argv[1]).worksheets[0].iter_rows(values_only=True))
golden = list(csv.reader(open(sys.argv[2], newline="", encoding="utf-8")))
assert [str(c) for c in rows[0]] == golden[0], (rows[0], golden[0])
assert len(rows) == len(golden), (len(rows), len(golden))
amounts = {"Debit", "Credit", "Debit/Credit", "Amount", "Wage Base"}
for sheet_row, golden_row in zip(rows[1:], golden[1:]):
    for caption, cell, text in zip(golden[0], sheet_row, golden_row):
        if caption == "Date":
            day = datetime.datetime.strptime(text, "%m/%d/%Y").strftime("%d.%m.%Y")
            assert cell == day, (caption, cell, text)
        elif caption in amounts and text:
            value = -float(text[:-1]) if text.endswith("-") else float(text)
            assert isinstance(cell, (int, float)) and abs(cell - value) < 1e-9, (caption, cell, text)
PYTHON
}
german journal_report.csv "/TXN=Journal Report" /FILTER=DATE /RANGEFROM=01.11.2023 /RANGETO=31.12.2023
german transaction_detail_report.csv "/TXN=Transaction Detail Report" /FILTER=DATE /RANGEFROM=01.11.2023 \
  /RANGETO=31.12.2023
german payroll_detail_report.csv "/TXN=Payroll Detail Report" /FILTER=DATE /RANGEFROM=01.12.2023 /RANGETO=31.01.2024

# "Format Date mm/dd/yyyy" writes the payment of 4 December 2023 as its label
# says, month first and joined by "/", under German settings too (joined by
# their "." it would read there as 12 April); its amounts keep the decimal
# comma. Without the option the date keeps the German short date.
switches=(/EXPORTFORMAT=CSV "/TXN=Receive Payment" /FILTER=DATE /RANGEFROM=04.12.2023 /RANGETO=04.12.2023)
payment='1F0-1701702000,Harbor Marine'
export_to "$home/formatted.csv" /FORMATDATECURRENCY=1
grep -qF "$payment,12/04/2023,1200,8812,Check,\"513,48\",1000,Invoice 1001 in full,1001,\"513,48\",,\"0,00\"" \
  "$home/formatted.csv" || fail "the formatted payment under de_DE: $(tail -n 1 "$home/formatted.csv")"
export_to "$home/unformatted.csv" /FORMATDATECURRENCY=0
grep -qF "$payment,04.12.2023,1200,8812,Check,\"513,48\"," "$home/unformatted.csv" ||
  fail "the unformatted payment under de_DE: $(tail -n 1 "$home/unformatted.csv")"
ok
