#!/usr/bin/env bash
# The unattended run of the real program takes its switches (each range in
# the boxes of the /FILTER it follows, or of the last one) and
# uses every value it is given, or refuses the run before it retrieves
# anything: a refused run exits non-zero, writes no file, stores no export
# time, names the switch and says why, and ends standard error with its
# final status line. The valid forms beside the refused ones run to the end.
# $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin autorun_switches "$1"
# A folder below is made unreadable: it is opened again before it goes.
trap 'chmod -R u+rwx "$home" 2>/dev/null; rm -rf "$home"' EXIT
chmod 755 "$home"

# run_switches <switch>...: one unattended run with exactly these switches;
# the exit status is returned. The user is fresh unless KEEP_USER is set.
run_switches() {
  [ -n "${KEEP_USER:-}" ] || new_user
  rm -f "$home/out.csv"
  program /AUTORUN "$@"
}
stamps() { sed -n '/^\[filterlastdate\]/,/^\[/p' "$user/.config/KWT_VXE7/KWT_VXE7.ini" 2>/dev/null; }
last_line() { tail -n 1 "$home/stderr.txt" | tr -d '\r'; }

# refused <message> <switch>...: the run ends refused with that message.
refused() {
  local message="$1" before=""
  shift
  [ -z "${KEEP_USER:-}" ] || before="$(stamps)"
  run_switches "$@" "/FILENAME=$home/out.csv"
  local status=$?
  [ "$status" -ne 0 ] || fail "exit status 0 for $*"
  [ ! -e "$home/out.csv" ] || fail "a file was written for $*"
  [ "$(stamps)" = "$before" ] || fail "an export time was stored for $*"
  grep -qF "$message" "$home/stderr.txt" || fail "no \"$message\" for $*"
  grep -q "Error #" "$home/stderr.txt" && fail "an error box for $*"
  [ "$(last_line)" = "AutoRun - Start-up failed" ] || fail "last line \"$(last_line)\" for $*"
}

# accepted <switch>...: the run writes its file and ends "OK".
accepted() {
  run_switches "$@" "/FILENAME=$home/out.csv"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit status $status for $*"
  [ -s "$home/out.csv" ] || fail "no file for $*"
  [ "$(last_line)" = "AutoRun - Records Exported" ] || fail "last line \"$(last_line)\" for $*"
}

switch() { echo "AutoRun - The switch \"$1\" $2. Nothing was exported."; }
dates=(/FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030)


refused "$(switch /FILTER=REFNO "applies nowhere: Statement Charge has no Ref No search")" \
  "/TXN=Statement Charge" /FILTER=DATE /FILTER=REFNO /RANGEFROM=A /RANGETO=B
refused "$(switch /FILTER=SINCELASTEXPORT "applies nowhere: no last export of Invoice is stored")" \
  /TXN=Invoice /FILTER=SINCELASTEXPORT

# Ranges given before the first /FILTER fill the boxes of the search the
# last /FILTER chooses: in a fresh settings folder (the saved search is Ref
# No) a date range before /FILTER=DATE finds invoice 1003; once Date is
# saved, a Ref No range before /FILTER=REFNO finds its invoices.
refs() {
  python3 -c 'import csv, sys
print(" ".join(row[4] for row in list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))[1:]))' "$1"
}
headers=(/TXN=Invoice /SUPPRESSLINES=1 /EXPORTFORMAT=CSV /NOEXCEL)
accepted "${headers[@]}" /RANGEFROM=12/1/2023 /RANGETO=12/10/2023 /FILTER=DATE
[ "$(refs "$home/out.csv")" = "1003" ] || fail "a date range before /FILTER=DATE exported $(refs "$home/out.csv")"
# Dates that follow /FILTER=REFNO fill its boxes, and the last /FILTER
# decides: the run searches by the Date range saved above and says so, and
# where the dates went.
KEEP_USER=1 accepted "${headers[@]}" /FILTER=REFNO /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /FILTER=DATE
[ "$(refs "$home/out.csv")" = "1003" ] || fail "the saved Date range exported $(refs "$home/out.csv")"
grep -qxF "AutoRun - The Date search runs on its saved range, 12/1/2023 to 12/10/2023: no range given on the \
command line fills its boxes. /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 filled the boxes of the Ref No search (a range \
fills the boxes of the /FILTER it follows, and the last /FILTER decides the search)." "$home/stderr.txt" ||
  fail "the run on the saved Date range did not say which range it used"
KEEP_USER=1 accepted "${headers[@]}" /RANGEFROM=1001 /RANGETO=1002 /FILTER=REFNO
[ "$(refs "$home/out.csv")" = "1001 1002" ] || fail "a Ref No range before /FILTER=REFNO exported $(refs "$home/out.csv")"
grep -q "search runs on" "$home/stderr.txt" && fail "a run given its own range spoke of another"

# A range that follows a /FILTER fills that search's boxes, and the last
# /FILTER decides the search: this line exports by date, every invoice of
# the sample company (no Ref No lies between 0999 and 1000).
accepted "${headers[@]}" /FILTER=REFNO /RANGEFROM=0999 /RANGETO=1000 "${dates[@]}"
[ "$(refs "$home/out.csv")" = "1001 1002 1003 1004 INV-A7 1005" ] || fail "two filters with their ranges exported $(refs "$home/out.csv")"

# Since Last Export has no boxes: a range under it, after that filter or
# alone over a saved Since Last Export search, is refused (no file, the
# stored time not moved), not exported since the stored time.
accepted "${headers[@]}" "${dates[@]}"
KEEP_USER=1 refused "$(switch /RANGEFROM=12/1/2023 "applies nowhere: the Since Last Export search takes no range")" \
  "${headers[@]}" /FILTER=SINCELASTEXPORT /RANGEFROM=12/1/2023 /RANGETO=12/10/2023
# Nothing changed since that export: nothing found, the search saved.
KEEP_USER=1 run_switches "${headers[@]}" /FILTER=SINCELASTEXPORT "/FILENAME=$home/out.csv" ||
  fail "a run since the last export ended $?"
grep -qix "FilterBy=2" "$user/.config/KWT_VXE7/KWT_VXE7.ini" || fail "Since Last Export was not saved"
KEEP_USER=1 refused "$(switch /RANGETO=12/10/2023 "applies nowhere: the Since Last Export search takes no range")" \
  "${headers[@]}" /RANGETO=12/10/2023
# Every value is used, or the run is refused naming its part. Each row:
# switches before the part | the part | why it is refused.
while IFS='|' read -r before part why; do
  # shellcheck disable=SC2086
  refused "$(switch "$part" "$why")" $before $part
done <<'ROWS'
|/TXN=|has no value
|/RANGEFROM=|has no value
|/FILTER=|has no value
|/EXPORTFORMAT=|has no value
|/TXN Invoice|has no "=" before its value
|/FILTR=|names no switch
|/RANGEFORM=|names no switch
|/EXPORTFORMT=EXCEL|names no switch
|/FOO=|names no switch
|/PAIDSTATUS=maybe|is not understood: PAIDSTATUS takes PAID, UNPAID or ALL
|/INCLUDE_INACTIVE=no|takes no value
|/SUPPRESSHEADER=2|is not understood: SUPPRESSHEADER takes 1 or 0
|/USEDATEMODIFIED=maybe|is not understood: USEDATEMODIFIED takes 1 or 0
|/NOEXCELX|names no switch
|/SHOW_EMAILS|names no switch
|/USER_FIELDS=-5|is not understood: USER_FIELDS takes a number of columns, 0 or more
/TXN=Invoice /FILTER=DATE /RANGETO=1/1/2000|/RANGEFROM=12/31/2030|gives a date range whose From is after its To (1/1/2000)
ROWS

# A value that is not UTF-8 (Latin-1 "Café") is refused naming its switch,
# and nothing is saved: the settings and their record stay byte for byte.
accepted "/TXN=Customer List" /FILTER=REFNO /RANGEFROM=A /RANGETO=Z /EXPORTFORMAT=CSV /NOEXCEL
record="$user/Documents/01 Varnley Exporter 7.0/settings.txt"
cp "$user/.config/KWT_VXE7/KWT_VXE7.ini" "$home/ini.before"
cp "$record" "$home/record.before"
KEEP_USER=1 refused "$(switch '/RANGEFROM=Caf\xE9' "is not UTF-8 text (\\xE9 is none): give it in UTF-8")" \
  "/TXN=Customer List" /FILTER=REFNO "/RANGEFROM=Caf"$'\xe9' /RANGETO=Z /EXPORTFORMAT=CSV /NOEXCEL
cmp -s "$user/.config/KWT_VXE7/KWT_VXE7.ini" "$home/ini.before" || fail "the refused Latin-1 range changed the settings"
cmp -s "$record" "$home/record.before" || fail "the refused Latin-1 range changed $record"

# The unattended run with the field map, and no map saved for the type.
run_switches 1 /TXN=Invoice "${dates[@]}" "/FILENAME=$home/out.csv"
[ $? -ne 0 ] || fail "/AUTORUN 1 without a map ended with status 0"
[ ! -e "$home/out.csv" ] || fail "/AUTORUN 1 without a map wrote a file"
grep -qF "AutoRun - The switch \"/AUTORUN 1\" has no field map to apply: \"" "$home/stderr.txt" ||
  fail "/AUTORUN 1 without a map did not say so"
[ "$(last_line)" = "AutoRun - Field map refused" ] || fail "last line \"$(last_line)\" without a map"

# The valid forms beside them.
accepted /TXN=Invoice "${dates[@]}" /EXPORTFORMAT=EXCEL /USEDATEMODIFIED /PAIDSTATUS=unpaid /SUPPRESSHEADER=0 \
  /USER_FIELDS=5 /NOEXCEL
accepted /TXN=Customer List /INCLUDE_INACTIVE /FILTER=REFNO /RANGEFROM=A /RANGETO=ZZZZ /EXPORTFORMAT=CSV /NOEXCEL

# A switch undoes what the saved choices of an earlier run narrowed. After a
# run of the unpaid invoices by modified date, /PAIDSTATUS=ALL widens the
# paid status (November by modified date: 1002 alone, 1001 was changed in
# December), /USEDATEMODIFIED=0 the dates (November by date: 1001 and 1002),
# and a later run without either exports all six invoices of the sample
# company.
november=(/FILTER=DATE /RANGEFROM=11/1/2023 /RANGETO=11/30/2023)
accepted "${headers[@]}" "${dates[@]}" /PAIDSTATUS=UNPAID /USEDATEMODIFIED
[ "$(refs "$home/out.csv")" = "1002 1004 INV-A7 1005" ] || fail "the unpaid invoices were $(refs "$home/out.csv")"
KEEP_USER=1 accepted "${headers[@]}" "${november[@]}" /PAIDSTATUS=ALL
[ "$(refs "$home/out.csv")" = "1002" ] || fail "/PAIDSTATUS=ALL by modified date exported $(refs "$home/out.csv")"
KEEP_USER=1 accepted "${headers[@]}" "${november[@]}" /USEDATEMODIFIED=0
[ "$(refs "$home/out.csv")" = "1001 1002" ] || fail "/USEDATEMODIFIED=0 exported $(refs "$home/out.csv")"
KEEP_USER=1 accepted "${headers[@]}" "${dates[@]}"
[ "$(refs "$home/out.csv")" = "1001 1002 1003 1004 INV-A7 1005" ] ||
  fail "the run after the saved choices were widened exported $(refs "$home/out.csv")"

# A refused run writes no connection log either: not for a log switch
# misspelt, nor for /LOG_ERROR beside a switch refused. A run that goes on
# writes the exchanges of its start-up. The log goes to the program's folder:
# a private copy of the program keeps it apart from any other test's.
shared_bin="$bin"
bin="$home/program"
mkdir -p "$bin"
cp "$shared_bin/varnley-exporter" "$shared_bin/fields.vxe" "$shared_bin/sample-company.qbxml" "$bin/"
log="$bin/debuglog.txt"
refused "$(switch /LOG_ERRORS "names no switch")" /LOG_ERRORS /TXN=Invoice "${dates[@]}"
[ ! -e "$log" ] || fail "the refused /LOG_ERRORS wrote $log"
refused "$(switch /FILTR=DATE "names no switch")" /LOG_ERROR /TXN=Invoice /FILTR=DATE
[ ! -e "$log" ] || fail "a refused run with /LOG_ERROR wrote $log"
accepted /LOG_ERROR /TXN=Invoice "${dates[@]}" /NOEXCEL
grep -q "<HostQueryRq" "$log" || fail "a run with /LOG_ERROR that went on wrote no log"
# The next run adds its exchanges after the first run's.
accepted /LOG_ERROR /TXN=Invoice "${dates[@]}" /NOEXCEL
[ "$(grep -c "<HostQueryRq" "$log")" -eq 2 ] || fail "a second run with /LOG_ERROR did not append to the log"
# A log that cannot be written (here a folder in its place, which nobody can
# write, root included) is told on standard error; the export goes on.
rm -f "$log"
mkdir "$log"
accepted /LOG_ERROR /TXN=Invoice "${dates[@]}" /NOEXCEL
grep -qF "The connection log \"$log\" could not be written: it is a folder, not a regular file." "$home/stderr.txt" ||
  fail "a log that could not be written was not told"
bin="$shared_bin"

# A start that cannot open its company still ends with its status line, and
# says why: a company that is missing, a folder, or one in a folder the user
# may not search (which is there, so "does not exist" would mislead).
startup_refused() {  # <what the message says> <company path> [runner...]
  local says="$1" company="$2"
  shift 2
  program_runner=("$@")
  user="$home/other" program /AUTORUN "/QB_COMPANY_PATH=$company" /TXN=Invoice "/FILENAME=$home/other/out.csv"
  local status=$?
  program_runner=()
  [ "$status" -ne 0 ] || fail "$company opened with status 0"
  grep -qF "The company \"$company\" $says" "$home/stderr.txt" || fail "no \"$says\" for $company"
  [ "$(last_line)" = "AutoRun - Start-up failed" ] || fail "last line \"$(last_line)\" for $company"
}
mkdir -p "$home/other/runtime" "$home/locked"
chmod 700 "$home/other/runtime"
cp "$bin/sample-company.qbxml" "$home/locked/company.qbxml"
chmod 000 "$home/locked"
startup_refused "does not exist." "$home/missing.qbxml"
startup_refused "is a folder, not a company." "$home/other"
if [ "$(id -u)" -ne 0 ]; then
  startup_refused "cannot be reached: Permission denied." "$home/locked/company.qbxml"
elif command -v setpriv >/dev/null &&
  setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$bin/varnley-exporter" -a -r "$bin/fields.vxe"; then
  # Permissions do not hold for root: the run is made as nobody.
  chown -R nobody "$home/other"
  startup_refused "cannot be reached: Permission denied." "$home/locked/company.qbxml" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups
fi
ok
