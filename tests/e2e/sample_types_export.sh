#!/usr/bin/env bash
# The unattended export of each sales and list type of the bundled sample
# company by the real program, compared byte for byte with files checked by
# hand against the company's records: sales orders, sales receipts,
# estimates, credit memos, received payments (applied to invoices, a
# statement charge and a journal entry, and one applied to nothing),
# statement charges, invoices with their linked payments and other names.
# A fresh user each run, so no stored setting leaks in. $1: the binary folder.
set -uo pipefail
bin="$(cd "$1" && pwd)"
expected="$(cd "$(dirname "$0")/../data/e2e" && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
fail() { echo "sample_types_export: $*" >&2; exit 1; }

# export <export type> <output file>: one unattended run on a fresh user.
export_type() {
  rm -rf "$home/user"
  mkdir -p "$home/user/runtime"
  chmod 700 "$home/user/runtime"
  HOME="$home/user" XDG_CONFIG_HOME="$home/user/.config" XDG_DATA_HOME="$home/user/.local/share" \
    XDG_RUNTIME_DIR="$home/user/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 120 "$bin/varnley-exporter" /AUTORUN "/TXN=$1" /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 \
    /EXPORTFORMAT=CSV /NOEXCEL "/FILENAME=$2" 2>"$home/stderr.txt"
  local status=$?
  [ "$status" -eq 0 ] || { cat "$home/stderr.txt" >&2; fail "exit status $status for $1"; }
  if grep -q "^Error in" "$home/stderr.txt"; then
    cat "$home/stderr.txt" >&2
    fail "an error was reported for $1"
  fi
}

for type in "Sales Order" "Sales Receipt" "Estimate" "Credit Memo" "Receive Payment" "Statement Charge" \
  "Invoice with Payments" "Other Name List"; do
  name="sample_$(echo "$type" | tr 'A-Z ' 'a-z_').csv"
  export_type "$type" "$home/$name"
  cmp -s "$home/$name" "$expected/$name" || {
    diff <(tr -d '\r' <"$expected/$name") <(tr -d '\r' <"$home/$name") | head -20 >&2
    fail "$type differs from $name"
  }
done
echo "sample_types_export: ok"
