#!/usr/bin/env bash
# The unattended export of the sample company's checks (line rows and one
# row per check), credit card charges and credits, journal entries, deposits,
# ABA deposit list, time entries and transfers by the real program, compared
# byte for byte with files checked by hand. An ABA list whose receiver name
# holds the CSV separator is refused: nothing is written and no export time
# is stored. A fresh user each run, so no stored setting leaks in.
# $1: the binary folder.
set -uo pipefail
bin="$(cd "$1" && pwd)"
expected="$(cd "$(dirname "$0")/../data/e2e/banking" && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
fail() { echo "banking_export: $*" >&2; exit 1; }

# run <switch>...: one unattended run on a fresh user; the exit status is returned.
run() {
  rm -rf "$home/user"
  mkdir -p "$home/user/runtime"
  chmod 700 "$home/user/runtime"
  HOME="$home/user" XDG_CONFIG_HOME="$home/user/.config" XDG_DATA_HOME="$home/user/.local/share" \
    XDG_RUNTIME_DIR="$home/user/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 120 "$bin/varnley-exporter" /AUTORUN /FILTER=DATE /NOEXCEL "$@" 2>"$home/stderr.txt"
}

# export <output file> <switch>...: a run that must succeed and write the file.
export_type() {
  local out="$1"
  shift
  run "/FILENAME=$out" "$@"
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

all=(/RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=CSV)

export_type "$home/check.csv" /TXN=Check "${all[@]}"
compare "$home/check.csv" check.csv

export_type "$home/check_header.csv" /TXN=Check /SUPPRESSLINES=1 "${all[@]}"
compare "$home/check_header.csv" check_header.csv

export_type "$home/charge.csv" "/TXN=Credit Card Charge" "${all[@]}"
compare "$home/charge.csv" credit_card_charge.csv

export_type "$home/credit.csv" "/TXN=Credit Card Credit" "${all[@]}"
compare "$home/credit.csv" credit_card_credit.csv

export_type "$home/journal.csv" "/TXN=Journal Entry" "${all[@]}"
compare "$home/journal.csv" journal_entry.csv

export_type "$home/deposit.csv" /TXN=Deposit "${all[@]}"
compare "$home/deposit.csv" deposit.csv

export_type "$home/time.csv" "/TXN=Time Tracking" "${all[@]}"
compare "$home/time.csv" time_tracking.csv

export_type "$home/transfer.csv" /TXN=Transfer "${all[@]}"
compare "$home/transfer.csv" transfer.csv

# The ABA list of November and December: no caption row, no quoting.
export_type "$home/aba.csv" "/TXN=Deposit ABA" "/DEPOSIT ABA" /RANGEFROM=11/1/2023 /RANGETO=12/31/2023 \
  /EXPORTFORMAT=CSV
compare "$home/aba.csv" deposit_aba.csv

# Every deposit as a tab list: the comma in a receiver's name is no separator there.
export_type "$home/aba.txt" "/TXN=Deposit ABA" "/DEPOSIT ABA" /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 \
  /EXPORTFORMAT=TAB
compare "$home/aba.txt" deposit_aba_all.txt

# The same as a CSV list is refused.
run "/FILENAME=$home/refused.csv" "/TXN=Deposit ABA" "/DEPOSIT ABA" /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 \
  /EXPORTFORMAT=CSV
status=$?
[ "$status" -ne 0 ] || fail "an ABA list with a comma in a CSV cell was reported as exported"
grep -q 'The ABA list was not written' "$home/stderr.txt" || { cat "$home/stderr.txt" >&2; fail "no reason given"; }
[ ! -e "$home/refused.csv" ] || fail "a refused ABA list was written"
if grep -rqi '^deposit%20aba=' "$home/user/.config" 2>/dev/null; then
  fail "a refused ABA list stored an export time"
fi
echo "banking_export: ok"
