#!/usr/bin/env bash
# What an unattended run takes from the window's saved choices, said where a
# script sees it: the saved filter checks that narrowed its export are named
# on standard error with the rows they removed; a report run leaves the
# saved "Suppress Transaction Lines" as it found it; and the README's way to
# run apart from the window (settings and documents of the script's own)
# keeps the window's checks and choices out of the run. A home or documents
# folder named in bytes that are not UTF-8 stops the program before it
# reads or writes anything.
# $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin saved_choices "$1"
readme="$(cd "$(dirname "$0")/../.." && pwd)/README.md"
folder="01 Varnley Exporter 7.0"
all_dates=(/FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=CSV /NOEXCEL)
rows_of() { python3 -c 'import csv, sys; print(len(list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))) - 1)' "$1"; }
# save_checks [<line end>]: the window's checks, saved with CR LF ends or,
# as an editor of another system writes them, with the end given.
save_checks() {
  local end="${1:-\r\n}"
  mkdir -p "$user/Documents/$folder"
  printf "[VXE 5.0 Filter]${end}Name\tHarbor Marine [C]${end}Class\tRetail${end}" >"$user/Documents/$folder/VXE Filter.txt"
}
last_line() { tail -n 1 "$home/stderr.txt" | tr -d '\r'; }

# --- the saved checks, named with the rows they removed ---------------------
new_user
program /AUTORUN /TXN=Invoice "${all_dates[@]}" /SUPPRESSLINES=0 "/FILENAME=$home/all.csv" ||
  fail "the unfiltered invoices ended with status $?"
grep -q "Saved filter checks" "$home/stderr.txt" && fail "a run without saved checks spoke of them"
all="$(rows_of "$home/all.csv")"

save_checks
program /AUTORUN /TXN=Invoice "${all_dates[@]}" /SUPPRESSLINES=0 "/FILENAME=$home/checked.csv"
status=$?
[ "$status" -eq 0 ] || fail "the run under saved checks ended with status $status"
checked="$(rows_of "$home/checked.csv")"
[ "$checked" -lt "$all" ] || fail "the saved checks kept $checked of $all rows"
expected_notice="AutoRun - Saved filter checks narrowed this export (the window's Clear Filters removes them):
  Names, 1 checked: \"Harbor Marine [C]\"; 7 rows removed
  Classes, 1 checked: \"Retail\"; 4 rows removed
AutoRun - Records Exported"
[ "$(tr -d '\r' <"$home/stderr.txt")" = "$expected_notice" ] ||
  fail "the run under saved checks said: $(cat "$home/stderr.txt")"
[ $((all - 7 - 4)) -eq "$checked" ] || fail "the rows removed do not add up: $all - 11 is not $checked"

# The same checks saved by hand with LF or CR line ends apply alike.
for end in '\n' '\r'; do
  save_checks "$end"
  program /AUTORUN /TXN=Invoice "${all_dates[@]}" /SUPPRESSLINES=0 "/FILENAME=$home/ends.csv" ||
    fail "the run under checks saved with $end ends ended with status $?"
  [ "$(tr -d '\r' <"$home/stderr.txt")" = "$expected_notice" ] ||
    fail "the run under checks saved with $end ends said: $(cat "$home/stderr.txt")"
  cmp -s "$home/checked.csv" "$home/ends.csv" || fail "checks saved with $end ends exported $(rows_of "$home/ends.csv") rows"
done
save_checks

# A name the company holds with a line break in it (a line feed or a
# carriage return) is saved with the break inside its entry: the file's
# lines end at CR LF, so the entry stays one and its check applies.
for break in '&#10;' '&#13;'; do
  sed "s/Harbor Marine/Harbor\\${break}Marine/g" "$bin/sample-company.qbxml" >"$home/break.qbxml"
  code="$( [ "$break" = '&#10;' ] && echo 000A || echo 000D)"
  byte="$( [ "$break" = '&#10;' ] && echo '\n' || echo '\r')"
  mkdir -p "$user/Documents/$folder"
  rm -f "$user/Documents/$folder/VXE Filter.txt"
  program /AUTORUN "/QB_COMPANY_PATH=$home/break.qbxml" /TXN=Invoice "${all_dates[@]}" /SUPPRESSLINES=0 \
    "/FILENAME=$home/break-all.csv" || fail "the company with $break in a name ended with status $?"
  printf "[VXE 5.0 Filter]\r\nName\tHarbor${byte}Marine [C]\r\n" >"$user/Documents/$folder/VXE Filter.txt"
  program /AUTORUN "/QB_COMPANY_PATH=$home/break.qbxml" /TXN=Invoice "${all_dates[@]}" /SUPPRESSLINES=0 \
    "/FILENAME=$home/break.csv" || fail "the check of a name holding $break ended with status $?"
  [ "$(tr -d '\r' <"$home/stderr.txt")" = "AutoRun - Saved filter checks narrowed this export (the window's Clear Filters removes them):
  Names, 1 checked: \"Harbor\\u${code}Marine [C]\"; 7 rows removed
AutoRun - Records Exported" ] || fail "the check of a name holding $break said: $(cat "$home/stderr.txt")"
  [ $(($(rows_of "$home/break-all.csv") - 7)) -eq "$(rows_of "$home/break.csv")" ] ||
    fail "the check of a name holding $break kept $(rows_of "$home/break.csv") rows"
done
save_checks

# The same checks narrow nothing of a list: nothing is said of them.
program /AUTORUN "/TXN=Vendor List" /FILTER=REFNO /RANGEFROM=A /RANGETO=ZZZZ /EXPORTFORMAT=CSV /NOEXCEL \
  "/FILENAME=$home/vendors.csv" || fail "the vendor list under saved checks ended with status $?"
[ "$(last_line)" = "AutoRun - Records Exported" ] && ! grep -q "Saved filter checks" "$home/stderr.txt" ||
  fail "the vendor list spoke of checks that narrow nothing of it: $(cat "$home/stderr.txt")"

# The journal report asks the company for the checked names and classes.
program /AUTORUN "/TXN=Journal Report" "${all_dates[@]}" "/FILENAME=$home/journal.csv" ||
  fail "the journal report under saved checks ended with status $?"
grep -qF '  Names, 1 checked: "Harbor Marine [C]"; asked of the company' "$home/stderr.txt" ||
  fail "the journal report did not say the checks were asked of the company"

# --- a report run leaves "Suppress Transaction Lines" as it found it ---------
new_user
program /AUTORUN /TXN=Invoice "${all_dates[@]}" /SUPPRESSLINES=0 "/FILENAME=$home/lines.csv" ||
  fail "the invoice lines ended with status $?"
program /AUTORUN "/TXN=Journal Report" "${all_dates[@]}" "/FILENAME=$home/journal.csv" ||
  fail "the journal report ended with status $?"
program /AUTORUN /TXN=Invoice "${all_dates[@]}" "/FILENAME=$home/after.csv" ||
  fail "the invoices after the report ended with status $?"
cmp -s "$home/lines.csv" "$home/after.csv" ||
  fail "the invoices after a report run wrote $(rows_of "$home/after.csv") rows, not $(rows_of "$home/lines.csv")"
[ "$(rows_of "$home/after.csv")" -eq "$all" ] || fail "the invoice lines were $(rows_of "$home/after.csv") rows, not $all"

# --- the README's run apart from the window ---------------------------------
# The window's user has checks and a search of its own; the README's lines
# run as written (./run being the program) in the same home.
new_user
save_checks
program /AUTORUN /TXN=Invoice /FILTER=DATE /RANGEFROM=12/1/2023 /RANGETO=12/1/2023 /EXPORTFORMAT=EXCEL /NOEXCEL \
  "/FILENAME=$home/window.xlsx" >/dev/null
mapfile -t lines < <(grep -E '^    (mkdir|echo|XDG_CONFIG_HOME=).*nightly' "$readme" | sed 's/^    //')
[ "${#lines[@]}" -eq 3 ] || fail "the README's run apart has ${#lines[@]} lines, not 3"
mkdir -p "$home/apart"
script="$(printf '%s\n' "${lines[@]}" | sed "s|\./run |\"$bin/varnley-exporter\" |")"
(cd "$home/apart" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME QT_QPA_PLATFORM=offscreen HOME="$user" \
  XDG_RUNTIME_DIR="$user/runtime" bash -euc "$script" 2>"$home/stderr.txt") ||
  fail "the README's run apart ended with status $?"
cmp -s "$home/apart/nightly-invoices.csv" "$home/all.csv" ||
  fail "the run apart wrote $(rows_of "$home/apart/nightly-invoices.csv") rows, not the $all of every invoice"
grep -q "Saved filter checks" "$home/stderr.txt" && fail "the run apart took the window's checks"
[ -f "$user/nightly/config/KWT_VXE7/KWT_VXE7.ini" ] || fail "the run apart kept no settings of its own"
[ -d "$user/nightly/documents/$folder" ] || fail "the run apart made no documents folder of its own"
grep -qi '^TxnType=Invoice' "$user/.config/KWT_VXE7/KWT_VXE7.ini" &&
  grep -qi '^ExportFormat=2' "$user/.config/KWT_VXE7/KWT_VXE7.ini" ||
  fail "the run apart changed the window's settings"

# --- folders named in bytes that are not UTF-8 ------------------------------
# The home, configuration, data or documents folder named in Latin-1, the
# checks saved in the documents folder: the run stops at once naming the
# variable or the file and the byte, status 1; nothing is exported, and no
# folder is made (none named with U+FFFD beside the real one), nothing
# written. The window says so in a box before it opens (here offscreen,
# where the box goes to standard error and the window would be
# photographed). A home named in UTF-8 is the home used.
new_user
latin="$home/h"$'\xe9'
# <HOME> | <XDG_CONFIG_HOME> | <XDG_DATA_HOME> | <the documents folder user-dirs.dirs names> | <what the refusal names>
folder_cases=(
  "$latin||||HOME"
  "$user|$user/c"$'\xe9'"|||XDG_CONFIG_HOME"
  "$user||$user/d"$'\xe9'"||XDG_DATA_HOME"
  "$user|||\$HOME/Dok"$'\xe9'"|The documents folder that \"$user/.config/user-dirs.dirs\" names"
)
# folders_run <HOME> <XDG_CONFIG_HOME> <XDG_DATA_HOME> <argument>...: the
# program with only the folder variables given; its status is returned.
folders_run() {
  local vars=("HOME=$1")
  [ -z "$2" ] || vars+=("XDG_CONFIG_HOME=$2")
  [ -z "$3" ] || vars+=("XDG_DATA_HOME=$3")
  shift 3
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$user/runtime" "${vars[@]}" \
    timeout 120 "$bin/varnley-exporter" "$@" 2>"$home/stderr.txt"
}
everything() { (cd "$home" && find . ! -path ./stderr.txt ! -path './user/runtime*' | LC_ALL=C sort); }
for entry in "${folder_cases[@]}"; do
  IFS='|' read -r folder_home config data documents named <<<"$entry"
  new_user
  rm -rf "$latin"
  mkdir -p "$folder_home/.config"
  if [ -n "$documents" ]; then
    printf 'XDG_DOCUMENTS_DIR="%s"\n' "$documents" >"$user/.config/user-dirs.dirs"
    checks="${documents/\$HOME/$folder_home}/$folder"
    value="$documents"
  else
    checks="$folder_home/Documents/$folder"
    value="$folder_home"
    [ -z "$config" ] || value="$config"
    [ -z "$data" ] || value="$data"
  fi
  mkdir -p "$checks"
  printf '[VXE 5.0 Filter]\r\nName\tHarbor Marine [C]\r\n' >"$checks/VXE Filter.txt"
  said="$named (\"${value//$'\xe9'/\\xE9}\") holds the byte 0xE9, which is not UTF-8"
  before="$(everything)"

  folders_run "$folder_home" "$config" "$data" /AUTORUN /TXN=Invoice "${all_dates[@]}" "/FILENAME=$home/bytes.csv"
  status=$?
  [ "$status" -eq 1 ] || fail "the run with $named in Latin-1 ended with status $status"
  grep -qF "$said" "$home/stderr.txt" || fail "the run with $named in Latin-1 did not say: $said"
  [ ! -e "$home/bytes.csv" ] || fail "the run with $named in Latin-1 exported"
  [ "$(everything)" = "$before" ] ||
    fail "the run with $named in Latin-1 made: $(diff <(echo "$before") <(everything) | grep '^>' | cat -v)"

  VXE_ALLOW_OFFSCREEN_WINDOW=1 VXE_SCREENSHOT="$home/window.png" folders_run "$folder_home" "$config" "$data"
  status=$?
  [ "$status" -eq 1 ] || fail "the window with $named in Latin-1 ended with status $status"
  grep -qF "$said" "$home/stderr.txt" || fail "the window with $named in Latin-1 did not say: $said"
  [ ! -e "$home/window.png" ] || fail "the window opened with $named in Latin-1"
  [ "$(everything)" = "$before" ] || fail "the window with $named in Latin-1 made something"
done
rm -rf "$latin"

# The same home and documents folder named in UTF-8 are the ones used:
# the checks saved there narrow the export.
new_user
utf8_home="$home/h"$'\xc3\xa9'
mkdir -p "$utf8_home/.config" "$utf8_home/Dok"$'\xc3\xa9'"/$folder"
printf 'XDG_DOCUMENTS_DIR="$HOME/Dok\xc3\xa9"\n' >"$utf8_home/.config/user-dirs.dirs"
printf '[VXE 5.0 Filter]\r\nName\tHarbor Marine [C]\r\n' >"$utf8_home/Dok"$'\xc3\xa9'"/$folder/VXE Filter.txt"
folders_run "$utf8_home" "" "" /AUTORUN /TXN=Invoice "${all_dates[@]}" /SUPPRESSLINES=0 "/FILENAME=$home/utf8.csv" ||
  fail "the run with a home named in UTF-8 ended with status $?"
grep -qF 'Names, 1 checked: "Harbor Marine [C]"; 7 rows removed' "$home/stderr.txt" ||
  fail "the checks saved in the documents folder named in UTF-8 were not applied"
[ -z "$(find "$home" -name "*"$'\xef\xbf\xbd'"*")" ] || fail "a folder named with U+FFFD was made"
rm -rf "$utf8_home"
ok
