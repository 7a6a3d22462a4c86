#!/usr/bin/env bash
# The unattended run of the real program without a display, on a fresh user:
# it opens the sample company, lays out the export type, runs to the end and
# exits 0; a company that cannot be opened ends it with a message and a
# non-zero status. $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin autorun "$1"
new_user

program /AUTORUN /TXN=Invoice "/FILENAME=$home/out.csv"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
dump="$user/Documents/01 Varnley Exporter 7.0/settings.txt"
[ -f "$dump" ] || fail "no settings dump at $dump"
grep -q $'^TxnType\tInvoice\r$' "$dump" || fail "the run did not lay out Invoice"
grep -q $'^qbXML Version\t' "$dump" || fail "the dump has no qbXML version"

# A dump that cannot be written (a folder in its place) is named once, and
# the export goes on.
rm -f "$dump" && mkdir "$dump"
program /AUTORUN /TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 "/FILENAME=$home/nodump.csv"
status=$?
[ "$status" -eq 0 ] && [ -s "$home/nodump.csv" ] || fail "a dump that cannot be written ended the run with status $status"
[ "$(grep -cF "could not be written: Path/File access error: $dump (is a folder)" "$home/stderr.txt")" -eq 1 ] ||
  fail "the dump that cannot be written was not named once"
grep -q "Error occurred at line" "$home/stderr.txt" && fail "the dump's failure was told as a statement number"
rmdir "$dump"

# The same run against a company that does not exist: the program ends
# before its window, with the connection's message and a failure status.
program /AUTORUN "/QB_COMPANY_PATH=$home/missing.qbxml"
status=$?
[ "$status" -ne 0 ] || fail "a missing company ended with status 0"
grep -q "Please open a QuickBooks company file before continuing." "$home/stderr.txt" ||
  fail "no message for the missing company"
# A DISPLAY that names no X server (a stale one, as cron jobs inherit): the
# run goes on headless and ends as without one.
program_env=(-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:987)
program /AUTORUN /TXN=Invoice "/FILENAME=$home/stale.csv"
status=$?
[ "$status" -eq 0 ] || fail "a stale DISPLAY ended the run with status $status"
[ "$(cat "$home/stderr.txt")" = "AutoRun - Records Exported" ] ||
  fail "a stale DISPLAY put more than the final status line on the console: $(cat "$home/stderr.txt")"
# Without a desktop session (no XDG_RUNTIME_DIR, as under cron) the run
# writes its final status line and nothing else to the console.
program_env=(-u XDG_RUNTIME_DIR TMPDIR="$home" QT_QPA_PLATFORM=offscreen)
desktop_session=0
program /AUTORUN /TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 "/FILENAME=$home/quiet.csv"
status=$?
[ "$status" -eq 0 ] || fail "a run without a runtime folder ended with status $status"
[ "$(cat "$home/stderr.txt")" = "AutoRun - Records Exported" ] || fail "the console holds more than the final status line"
ok
