#!/usr/bin/env bash
# The unattended export of each purchases and payables type of the bundled
# sample company by the real program, in line mode and with transaction
# lines suppressed, compared byte for byte with files checked by hand
# against the company's records: bills (expense and item lines side by
# side), Quendle bills (with the deleted bill), item receipts, bill payments
# by check and by credit card, vendor credits and a purchase order with a
# group line. A fresh user each run, so no stored setting leaks in.
# $1: the binary folder.
set -uo pipefail
bin="$(cd "$1" && pwd)"
expected="$(cd "$(dirname "$0")/../data/e2e/purchases" && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
fail() { echo "purchases_export: $*" >&2; exit 1; }

# export_type <export type> <output file> <SUPPRESSLINES value>: one
# unattended run on a fresh user.
export_type() {
  rm -rf "$home/user"
  mkdir -p "$home/user/runtime"
  chmod 700 "$home/user/runtime"
  HOME="$home/user" XDG_CONFIG_HOME="$home/user/.config" XDG_DATA_HOME="$home/user/.local/share" \
    XDG_RUNTIME_DIR="$home/user/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 120 "$bin/varnley-exporter" /AUTORUN "/TXN=$1" /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 \
    "/SUPPRESSLINES=$3" /EXPORTFORMAT=CSV /NOEXCEL "/FILENAME=$2" 2>"$home/stderr.txt"
  local status=$?
  [ "$status" -eq 0 ] || { cat "$home/stderr.txt" >&2; fail "exit status $status for $1"; }
  if grep -q "^Error in" "$home/stderr.txt"; then
    cat "$home/stderr.txt" >&2
    fail "an error was reported for $1"
  fi
}

for type in "Bill" "Quendle Bill" "Item Receipt" "Bill Payment" "Vendor Credit" "Purchase Order"; do
  for mode in lines header; do
    suppress=0
    [ "$mode" = header ] && suppress=1
    name="$(echo "$type" | tr 'A-Z ' 'a-z_')_$mode.csv"
    export_type "$type" "$home/$name" "$suppress"
    cmp -s "$home/$name" "$expected/$name" || {
      diff <(tr -d '\r' <"$expected/$name" 2>/dev/null) <(tr -d '\r' <"$home/$name") | head -20 >&2
      fail "$type ($mode) differs from $name"
    }
  done
done
echo "purchases_export: ok"
