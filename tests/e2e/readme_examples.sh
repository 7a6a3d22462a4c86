#!/usr/bin/env bash
# Every unattended example of the README (a "./run ... /AUTORUN ..." line of
# its set-up and usage), read from the README itself and run as written on a
# fresh user: it must end 0 and write the file it names in the format its
# words give. The format is read from the file: a workbook opens, a text
# file's header row is split by its delimiter. It must agree with
# /EXPORTFORMAT= where the example gives one, and with the file name's
# extension (.csv comma-separated, .xlsx a workbook, .txt/.tab/.tsv tab or
# pipe). An example for another company reads a copy of the sample company
# in its place. $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin readme_examples "$1"
readme="$(cd "$(dirname "$0")/../.." && pwd)/README.md"
company="$home/company.qbxml"
cp "$bin/sample-company.qbxml" "$company"
# The system's Python has the workbook reader its package installs.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3

# The format of a written file: EXCEL, TAB, PIPE or CSV (by its header row).
format_of() {
  if [ "$(head -c 2 "$1")" = "PK" ]; then
    "$python" -c 'import sys, openpyxl; openpyxl.load_workbook(sys.argv[1])' "$1" 2>"$home/check.txt" ||
      fail "$(basename "$1") does not open as a workbook: $(cat "$home/check.txt")"
    echo EXCEL
    return
  fi
  local header
  header="$(head -n 1 "$1")"
  case "$header" in
    *$'\t'*) echo TAB ;;
    *'|'*) echo PIPE ;;
    *,*) echo CSV ;;
    *) echo "one column" ;;
  esac
}

examples=0
while IFS= read -r line; do
  read -ra words <<<"${line#    ./run }"
  arguments=()
  file=""
  wanted=""
  for word in "${words[@]}"; do
    case "$word" in
      /QB_COMPANY_PATH=*) word="/QB_COMPANY_PATH=$company" ;;
      /FILENAME=*) file="${word#/FILENAME=}" ;;
      /EXPORTFORMAT=*) wanted="${word#/EXPORTFORMAT=}" ;;
    esac
    arguments+=("$word")
  done
  [ -n "$file" ] || fail "the example names no file: $line"
  case "$file" in /*) fail "the example writes outside its folder: $line" ;; esac
  examples=$((examples + 1))

  new_user
  mkdir -p "$home/run$examples"
  (cd "$home/run$examples" && program "${arguments[@]}")
  status=$?
  [ "$status" -eq 0 ] || fail "exit status $status for the example: $line"
  written="$home/run$examples/$file"
  [ -s "$written" ] || fail "no $file was written by the example: $line"
  [ "$(wc -l <"$written")" -ge 2 ] || [ "$(head -c 2 "$written")" = "PK" ] ||
    fail "$file holds no record: $line"

  found="$(format_of "$written")"
  [ -z "$wanted" ] || [ "$found" = "${wanted^^}" ] || fail "$file is $found, not $wanted: $line"
  case "${file,,}" in
    *.csv) [ "$found" = CSV ] || fail "$file is $found, not comma-separated: $line" ;;
    *.xlsx) [ "$found" = EXCEL ] || fail "$file is $found, not a workbook: $line" ;;
    *.txt | *.tab | *.tsv) [ "$found" = TAB ] || [ "$found" = PIPE ] || fail "$file is $found: $line" ;;
    *) fail "$file has an extension that names no format: $line" ;;
  esac
done < <(grep -E '^    \./run .*/AUTORUN' "$readme")

[ "$examples" -gt 0 ] || fail "no unattended example was found in $readme"
ok
