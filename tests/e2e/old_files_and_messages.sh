#!/usr/bin/env bash
# Files an earlier version or another system left, and the messages of a
# start that cannot go on, on the real program: a saved filter in the
# Windows code page, in UTF-16 or partly rewritten, a user folder in other
# letter case, a stored setting that does not read, a settings file edited
# by hand, an export target that is no file, a switch of any length, and a
# start without a display that is not unattended (also where a path holds
# "/autorun").
# $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin old_files_and_messages "$1"

invoices=(/TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=CSV)
folder="01 Varnley Exporter 7.0"
cafe=$'Caf\xc3\xa9 Zo\xc3\xab'

# rows_of <file>: the data rows (the caption row left out), and whether
# every one is the customer Café Zoë's.
rows_of() { tail -n +2 "$1" | wc -l | tr -d ' '; }
only_cafe() { ! tail -n +2 "$1" | grep -v -q "^[^,]*,$cafe,"; }

# --- the saved filter of an earlier version, in Windows-1252 ------------------
before_run() {
  mkdir -p "$user/Documents/$folder"
  printf '[VXE 5.0 Filter]\r\nName\tCaf\xe9 Zo\xeb [C]\r\n' >"$user/Documents/$folder/VXE Filter.txt"
}
export_to "$home/cp1252.csv" "${invoices[@]}"
[ "$(rows_of "$home/cp1252.csv")" = 3 ] || fail "the Windows-1252 filter gave $(rows_of "$home/cp1252.csv") rows, not 3"
only_cafe "$home/cp1252.csv" || fail "the Windows-1252 filter let other customers through"

# The same filter saved by Notepad as "Unicode": UTF-16 after its byte-order mark.
before_run() {
  mkdir -p "$user/Documents/$folder"
  { printf '\xff\xfe'; printf '[VXE 5.0 Filter]\r\nName\t%s [C]\r\n' "$cafe" | iconv -f UTF-8 -t UTF-16LE; } \
    >"$user/Documents/$folder/VXE Filter.txt"
}
export_to "$home/utf16.csv" "${invoices[@]}"
[ "$(rows_of "$home/utf16.csv")" = 3 ] || fail "the UTF-16 filter gave $(rows_of "$home/utf16.csv") rows, not 3"
only_cafe "$home/utf16.csv" || fail "the UTF-16 filter let other customers through"

# customers_of <file>: how many records each customer has, one "<count> <name>"
# a line, the names sorted (a value may hold a line end, so rows are read as CSV).
customers_of() {
  python3 -c 'import csv, collections, sys
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))[1:]
for name, count in sorted(collections.Counter(row[1] for row in rows).items()): print(count, name)' "$1"
}
mueller=$'M\xc3\xbcller & S\xc3\xb6hne GmbH'

# A file partly rewritten by another program: one line in UTF-8, one still
# in Windows-1252, the list's word in other letter case and with a blank.
before_run() {
  mkdir -p "$user/Documents/$folder"
  printf '[VXE 5.0 Filter]\r\nNAME \t%s [C]\r\nname\tM\xfcller & S\xf6hne GmbH [C]\r\n' "$cafe" \
    >"$user/Documents/$folder/VXE Filter.txt"
}
export_to "$home/mixed.csv" "${invoices[@]}"
[ "$(customers_of "$home/mixed.csv")" = "3 $cafe"$'\n'"2 $mueller" ] ||
  fail "the mixed filter file exported $(customers_of "$home/mixed.csv")"

# A line that names no list is named; the entries beside it still filter.
before_run() {
  mkdir -p "$user/Documents/$folder"
  printf '[VXE 5.0 Filter]\r\nName\t%s [C]\r\nCustomer\tHarbor Marine\r\n' "$cafe" \
    >"$user/Documents/$folder/VXE Filter.txt"
}
attempt "${invoices[@]}" "/FILENAME=$home/unplaced.csv"
[ "$status" -eq 0 ] || fail "a filter beside a line not read ended with status $status"
[ "$(customers_of "$home/unplaced.csv")" = "3 $cafe" ] ||
  fail "a filter beside a line not read exported $(customers_of "$home/unplaced.csv")"
grep -qF "line 3, \"Customer"$'\t'"Harbor Marine\", is not read" "$home/stderr.txt" ||
  fail "the line not read was not named"

# A saved entry that matches nothing is named, and nothing is exported
# rather than every customer's invoices.
before_run() {
  mkdir -p "$user/Documents/$folder"
  printf '[VXE 5.0 Filter]\r\nName\tNobody Here [C]\r\n' >"$user/Documents/$folder/VXE Filter.txt"
}
attempt "${invoices[@]}" "/FILENAME=$home/unmatched.csv"
[ "$status" -ne 0 ] || fail "a saved filter that matches nothing ended with status 0"
[ ! -e "$home/unmatched.csv" ] || fail "a saved filter that matches nothing exported unfiltered"
grep -q 'Name "Nobody Here \[C\]" matches no entry of the list' "$home/stderr.txt" ||
  fail "the unapplied saved entry was not named"
# No names filter touches the accounts: their list exports as always, and
# the entry is still named.
attempt "/TXN=Account List" /EXPORTFORMAT=CSV "/FILENAME=$home/accounts.csv"
[ "$status" -eq 0 ] || fail "the account list past a stale names entry ended with status $status"
[ "$(rows_of "$home/accounts.csv")" -gt 0 ] || fail "the accounts past a stale names entry were not exported"
grep -q 'Name "Nobody Here \[C\]" matches no entry of the list' "$home/stderr.txt" ||
  fail "the stale names entry was not named beside the account list"

# Café Zoë saved with its accents as combining marks (another system's
# decomposed text) is not the list's entry: it is refused, and quoted with
# the marks written out, so that it does not read as the entry it is not.
before_run() {
  mkdir -p "$user/Documents/$folder"
  printf '[VXE 5.0 Filter]\r\nName\tCafe\xcc\x81 Zoe\xcc\x88 [C]\r\n' >"$user/Documents/$folder/VXE Filter.txt"
}
attempt "${invoices[@]}" "/FILENAME=$home/decomposed.csv"
[ "$status" -ne 0 ] || fail "a decomposed saved name ended with status 0"
[ ! -e "$home/decomposed.csv" ] || fail "a decomposed saved name exported unfiltered"
grep -qF 'Name "Cafe\u0301 Zoe\u0308 [C]" matches no entry of the list' "$home/stderr.txt" ||
  fail "the decomposed saved name was not quoted with its marks written out"

# --- the user folder in other letter case -------------------------------------
shouted="01 VARNLEY EXPORTER 7.0"
before_run() {
  mkdir -p "$user/Documents/$shouted"
  printf '[VXE 5.0 Filter]\r\nName\t%s [C]\r\n' "$cafe" >"$user/Documents/$shouted/VXE Filter.txt"
}
export_to "$home/shouted.csv" "${invoices[@]}"
[ "$(rows_of "$home/shouted.csv")" = 3 ] || fail "the filter in the folder found was not applied"
only_cafe "$home/shouted.csv" || fail "the filter in the folder found let other customers through"
[ -f "$user/Documents/$shouted/settings.txt" ] || fail "no settings.txt in the folder found"
[ ! -e "$user/Documents/$folder" ] || fail "a second user folder was made beside the one found"
grep -q "Path not found" "$home/stderr.txt" && fail "a path was not found"

# --- a stored setting that does not read ----------------------------------------
before_run() {
  mkdir -p "$user/.config/KWT_VXE7"
  printf '[settings]\ndatefrom=garbage\n' >"$user/.config/KWT_VXE7/KWT_VXE7.ini"
}
attempt /TXN=Invoice /FILTER=DATE /RANGETO=12/31/2030 /EXPORTFORMAT=CSV "/FILENAME=$home/garbage.csv"
[ "$status" -ne 0 ] || fail "a stored date that does not read ended with status 0"
[ ! -e "$home/garbage.csv" ] || fail "a stored date that does not read let the run export"
grep -q "the setting \"DateFrom\" in section \"Settings\" holds \"garbage\"" "$home/stderr.txt" ||
  fail "the message does not name the setting"
grep -qF "$user/.config/KWT_VXE7/KWT_VXE7.ini" "$home/stderr.txt" || fail "the message does not name the settings file"
# Given both dates, the run needs neither stored one.
export_to "$home/both-dates.csv" "${invoices[@]}"

# --- a settings file edited by hand -----------------------------------------------
# Its names spelt as a person writes them: the stored end of the search
# bounds the run (12/10/2023: invoices 1001 to 1003, not 1004 of 12/12/2023
# nor 1005 of 1/3/2024), and the run saves into the section and key as they
# stand rather than beside them.
refs_of() {
  python3 -c 'import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))[1:]
print(" ".join(sorted({row[4] for row in rows})))' "$1"
}
settings="$user/.config/KWT_VXE7/KWT_VXE7.ini"
before_run() {
  mkdir -p "$user/.config/KWT_VXE7"
  printf '[Settings]\nDateTo=12/10/2023\n' >"$settings"
}
export_to "$home/hand-edited.csv" /TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /EXPORTFORMAT=CSV
[ "$(refs_of "$home/hand-edited.csv")" = "1001 1002 1003" ] ||
  fail "the hand-edited DateTo was not honoured: invoices $(refs_of "$home/hand-edited.csv")"
grep -q '^DateTo=12/10/2023$' "$settings" || fail "the hand-edited DateTo was not kept: $(cat "$settings")"
[ "$(grep -ci '^\[settings\]$' "$settings")" = 1 ] || fail "a second settings section was written: $(cat "$settings")"
unset -f before_run

# --- an export target that is no file ------------------------------------------
mkfifo "$home/pipe.csv"
attempt "${invoices[@]}" "/FILENAME=$home/pipe.csv"
[ "$status" -ne 0 ] || fail "an export to a FIFO ended with status 0"
[ -p "$home/pipe.csv" ] || fail "the FIFO was replaced"
grep -qF "Path/File access error: $home/pipe.csv (is a FIFO)" "$home/stderr.txt" ||
  fail "the refusal does not say the target is a FIFO"
grep -qF "(Error #75)" "$home/stderr.txt" || fail "the refusal lost its error number"

# --- a switch of a hundred kilobytes --------------------------------------------
long="$(head -c 100000 /dev/zero | tr '\0' x)"
attempt "/TXN=$long" "/FILENAME=$home/long.csv"
[ "$status" -ne 0 ] || fail "a switch of 100 KB ended with status 0"
[ "$(wc -c <"$home/stderr.txt")" -lt 4000 ] || fail "the refusal echoed the whole switch"
grep -q "The switch \"/TXN=x*"$'\xe2\x80\xa6'"\" is not understood" "$home/stderr.txt" ||
  fail "the refusal does not quote the switch in part"

# --- a start without a display that is not unattended ---------------------------
new_user
program_env=(-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen)
program
status=$?
[ "$status" -ne 0 ] || fail "a start without a display or /AUTORUN ended with status 0"
grep -q "the window needs a display" "$home/stderr.txt" || fail "a start without a display said nothing"
grep -q "An unattended run needs /AUTORUN" "$home/stderr.txt" || fail "the message does not point to /AUTORUN"

# "/autorun" inside a path is no /AUTORUN: the start stays interactive.
mkdir -p "$home/autorun"
cp "$bin/sample-company.qbxml" "$home/autorun/company.qbxml"
for path_switch in "/FILENAME=$home/autorun/out.csv" "/QB_COMPANY_PATH=$home/autorun/company.qbxml"; do
  program "$path_switch" "${invoices[@]}" "/FILENAME=$home/autorun/out.csv"
  status=$?
  [ "$status" -eq 2 ] || fail "$path_switch without /AUTORUN ended with status $status, not 2"
  grep -q "the window needs a display" "$home/stderr.txt" || fail "$path_switch was taken for /AUTORUN"
  [ ! -e "$home/autorun/out.csv" ] || fail "$path_switch without /AUTORUN exported"
done

program -AUTORUN -TXN=Invoice "-FILENAME=$home/dash.csv"
status=$?
[ "$status" -ne 0 ] || fail "-AUTORUN ended with status 0"
grep -qF 'not "-": "-AUTORUN", "-TXN=Invoice"' "$home/stderr.txt" || fail "the switches given with \"-\" were not named"
[ ! -e "$home/dash.csv" ] || fail "-AUTORUN exported"
ok
