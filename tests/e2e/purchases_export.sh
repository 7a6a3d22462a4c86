#!/usr/bin/env bash
# The unattended export of each purchases and payables type of the bundled
# sample company by the real program, in line mode and with transaction
# lines suppressed, compared byte for byte with files checked by hand
# against the company's records: bills (expense and item lines side by
# side), Quendle bills (with the deleted bill), item receipts, bill payments
# by check and by credit card, vendor credits and a purchase order with a
# group line. $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin purchases_export "$1" purchases
switches=(/FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=CSV)

for type in "Bill" "Quendle Bill" "Item Receipt" "Bill Payment" "Vendor Credit" "Purchase Order"; do
  golden "$(file_name "$type")_lines.csv" "/TXN=$type" /SUPPRESSLINES=0
  golden "$(file_name "$type")_header.csv" "/TXN=$type" /SUPPRESSLINES=1
done
ok
