#!/usr/bin/env bash
# The unattended export of each sales and list type of the bundled sample
# company by the real program, compared byte for byte with files checked by
# hand against the company's records: sales orders, sales receipts,
# estimates, credit memos, received payments (applied to invoices, a
# statement charge and a journal entry, and one applied to nothing),
# statement charges, invoices with their linked payments and other names.
# $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin sample_types_export "$1"
switches=(/FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=CSV)

for type in "Sales Order" "Sales Receipt" "Estimate" "Credit Memo" "Receive Payment" "Statement Charge" \
  "Invoice with Payments" "Other Name List"; do
  golden "sample_$(file_name "$type").csv" "/TXN=$type"
done
ok
