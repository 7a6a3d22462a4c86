#!/usr/bin/env bash
# The unattended export of the sample company's item, group item, assembly
# item, employee and price level lists by the real program, compared byte
# for byte with files checked by hand: each list by name, the item and
# employee lists with their inactive entries too, and the employee list of a
# company that withholds social security numbers. A fresh user each run, so
# no stored setting leaks in. $1: the binary folder.
set -uo pipefail
bin="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
expected="$(cd "$here/../data/e2e/lists" && pwd)"
sample="$here/../../data/sample-company.qbxml"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
fail() { echo "lists_export: $*" >&2; exit 1; }

# export_list <output file> <export type> <switch>...: one unattended run
# over every name from A to ZZZZ, on a fresh user.
export_list() {
  local out="$1" type="$2"
  shift 2
  rm -rf "$home/user"
  mkdir -p "$home/user/runtime"
  chmod 700 "$home/user/runtime"
  HOME="$home/user" XDG_CONFIG_HOME="$home/user/.config" XDG_DATA_HOME="$home/user/.local/share" \
    XDG_RUNTIME_DIR="$home/user/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 120 "$bin/varnley-exporter" /AUTORUN "/TXN=$type" /FILTER=REFNO /RANGEFROM=A /RANGETO=ZZZZ \
    /EXPORTFORMAT=CSV /NOEXCEL "/FILENAME=$out" "$@" 2>"$home/stderr.txt"
  local status=$?
  [ "$status" -eq 0 ] || { cat "$home/stderr.txt" >&2; fail "exit status $status for $type $*"; }
  if grep -q "^Error in" "$home/stderr.txt"; then
    cat "$home/stderr.txt" >&2
    fail "an error was reported for $type $*"
  fi
  [ -s "$out" ] || fail "no file was written for $type $*"
}

compare() {
  cmp -s "$1" "$expected/$2" || {
    diff <(tr -d '\r' <"$expected/$2") <(tr -d '\r' <"$1") | head -20 >&2
    cmp "$1" "$expected/$2" >&2
    fail "$(basename "$1") differs from $2"
  }
}

export_list "$home/items.csv" "Item List"
compare "$home/items.csv" item_list.csv

export_list "$home/items_all.csv" "Item List" /INCLUDE_INACTIVE
compare "$home/items_all.csv" item_list_inactive.csv

export_list "$home/groups.csv" "Group Item List"
compare "$home/groups.csv" group_item_list.csv

export_list "$home/assemblies.csv" "Assembly Item List"
compare "$home/assemblies.csv" assembly_item_list.csv

export_list "$home/employees.csv" "Employee List"
compare "$home/employees.csv" employee_list.csv

export_list "$home/employees_all.csv" "Employee List" /INCLUDE_INACTIVE
compare "$home/employees_all.csv" employee_list_inactive.csv

# The same company, but the application may not read personal data.
sed 's|<IsPersonalDataAccessAllowed>true</IsPersonalDataAccessAllowed>|<IsPersonalDataAccessAllowed>false</IsPersonalDataAccessAllowed>|' \
  "$sample" >"$home/withheld.qbxml"
grep -q "<IsPersonalDataAccessAllowed>false" "$home/withheld.qbxml" || fail "the sample company names no SSN preference"
export_list "$home/employees_withheld.csv" "Employee List" "/QB_COMPANY_PATH=$home/withheld.qbxml"
compare "$home/employees_withheld.csv" employee_list_no_ssn.csv

export_list "$home/levels.csv" "Price Level List"
compare "$home/levels.csv" price_level_list.csv
echo "lists_export: ok"
