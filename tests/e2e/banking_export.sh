#!/usr/bin/env bash
# The unattended export of the sample company's checks (line rows and one
# row per check), credit card charges and credits, journal entries, deposits,
# ABA deposit list, time entries and transfers by the real program, compared
# byte for byte with files checked by hand. An ABA list whose receiver name
# holds the CSV separator is refused: nothing is written and no export time
# is stored. $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin banking_export "$1" banking
switches=(/FILTER=DATE)
all=(/RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=CSV)

golden check.csv /TXN=Check "${all[@]}"
golden check_header.csv /TXN=Check /SUPPRESSLINES=1 "${all[@]}"
golden credit_card_charge.csv "/TXN=Credit Card Charge" "${all[@]}"
golden credit_card_credit.csv "/TXN=Credit Card Credit" "${all[@]}"
golden journal_entry.csv "/TXN=Journal Entry" "${all[@]}"
golden deposit.csv /TXN=Deposit "${all[@]}"
golden time_tracking.csv "/TXN=Time Tracking" "${all[@]}"
golden transfer.csv /TXN=Transfer "${all[@]}"
# The ABA list of November and December: no caption row, no quoting.
golden deposit_aba.csv "/TXN=Deposit ABA" "/DEPOSIT ABA" /RANGEFROM=11/1/2023 /RANGETO=12/31/2023 /EXPORTFORMAT=CSV
# Every deposit as a tab list: the comma in a receiver's name is no separator there.
golden deposit_aba_all.txt "/TXN=Deposit ABA" "/DEPOSIT ABA" /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=TAB

# The same as a CSV list is refused, with an error box.
attempt "/FILENAME=$home/refused.csv" "/TXN=Deposit ABA" "/DEPOSIT ABA" /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 \
  /EXPORTFORMAT=CSV
[ "$status" -ne 0 ] || fail "an ABA list with a comma in a CSV cell was reported as exported"
grep -q 'The ABA list was not written' "$home/stderr.txt" || fail "no reason given"
[ ! -e "$home/refused.csv" ] || fail "a refused ABA list was written"
if grep -rqi '^deposit%20aba=' "$user/.config" 2>/dev/null; then
  fail "a refused ABA list stored an export time"
fi
ok
