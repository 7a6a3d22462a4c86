#!/usr/bin/env bash
# The unattended export of the sample company's invoices by the real
# program, compared byte for byte with files checked by hand: one row per
# line, one row per line with group lines shown as their components, and one
# row per invoice. The other formats are written too. $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin invoice_export "$1"
switches=(/TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030)

golden invoice_export.csv /EXPORTFORMAT=CSV
golden invoice_export_groups.csv /EXPORTFORMAT=CSV /SHOW_GROUP
golden invoice_export_header.csv /EXPORTFORMAT=CSV /SUPPRESSLINES=1

for format in TAB PIPE EXCEL; do
  export_to "$home/lines.$format" "/EXPORTFORMAT=$format"
done
[ "$(head -c 2 "$home/lines.EXCEL")" = "PK" ] || fail "the workbook is not an Office Open XML file"
[ "$(wc -l <"$home/lines.TAB")" -eq "$(wc -l <"$home/invoice_export.csv")" ] || fail "the tab file has another row count"
ok
