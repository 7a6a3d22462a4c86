#!/usr/bin/env bash
# The unattended export of each sales and list type of the bundled sample
# company by the real program, compared byte for byte with files checked by
# hand against the company's records: sales orders, sales receipts,
# estimates, credit memos, received payments (applied to invoices, a
# statement charge and a journal entry, and one applied to nothing),
# statement charges, invoices with their linked payments and other names;
# then sales receipts and received payments under a checked account.
# $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin sample_types_export "$1"
switches=(/FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=CSV)

for type in "Sales Order" "Sales Receipt" "Estimate" "Credit Memo" "Receive Payment" "Statement Charge" \
  "Invoice with Payments" "Other Name List"; do
  golden "sample_$(file_name "$type").csv" "/TXN=$type"
done

# The saved filter selections the fresh user starts with, when set.
selections=""
before_run() {
  [ -n "$selections" ] || return 0
  mkdir -p "$user/Documents/01 Varnley Exporter 7.0"
  printf '%s' "$selections" >"$user/Documents/01 Varnley Exporter 7.0/VXE Filter.txt"
}

# The company numbers its accounts, so the accounts list shows Checking as
# 1000; the sales receipts name the account they were deposited to
# "Checking", the received payments "1000". Checked, it keeps both types'
# rows; another account keeps none.
selections=$'[VXE 5.0 Filter]\r\nAccount\t1000\r\n'
golden sample_sales_receipt.csv "/TXN=Sales Receipt"
golden sample_receive_payment.csv "/TXN=Receive Payment"
selections=$'[VXE 5.0 Filter]\r\nAccount\t2000\r\n'
run "/FILENAME=$home/other_account.csv" "/TXN=Sales Receipt"
[ "$status" -eq 0 ] || fail "exit status $status for another account"
[ ! -e "$home/other_account.csv" ] || fail "another account kept sales receipts"
grep -q "AutoRun - No Records Found" "$home/stderr.txt" || fail "another account did not say it found nothing"
ok
