#!/usr/bin/env bash
# Two unattended runs of one export type never overlap: while another
# process holds the type's lock in the settings folder, a run of that type
# writes nothing, stores no time, says why and ends non-zero, and a run of
# another type goes on; once the holder lets go, or is killed, the type
# exports again. A FIFO in the lock file's place is refused at once.
# Nothing waits for time to pass: the test takes the lock itself before it
# starts the program. $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin run_lock "$1"
command -v flock >/dev/null || fail "flock (util-linux) is not installed"
settings="$user/.config/KWT_VXE7"
lock="$settings/export-Invoice.lock"
dates=(/FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030)

# export_type <type> <file>: an unattended CSV export of the type by dates on
# the current user; the program gets none of the test's descriptors (fd 9
# holds the lock), so the lock it finds taken is another process's.
export_type() {
  rm -f "$2"
  program /AUTORUN /NOEXCEL "/TXN=$1" "${dates[@]}" /EXPORTFORMAT=CSV "/FILENAME=$2" 9>&-
}

# The stored export times of Invoice, whatever form they are kept in.
invoice_times() { grep -i '^invoice' "$settings/KWT_VXE7.ini" 2>/dev/null; }

# refused <file>: the run just made was turned away by the held lock.
refused() {
  [ "$status" -ne 0 ] || fail "a run of a locked type ended with status 0"
  [ ! -e "$1" ] || fail "a run of a locked type wrote $1"
  grep -qF "AutoRun - An export of Invoice is running (lock file: $lock). Nothing was exported." "$home/stderr.txt" ||
    fail "the refused run did not say that an export of Invoice is running"
}

# exported <file>: the run just made ended 0 and wrote the file.
exported() {
  [ "$status" -eq 0 ] || fail "exit status $status writing $1"
  [ -s "$1" ] || fail "no file was written at $1"
}

# The test holds the lock of Invoice on a first run's user.
new_user
mkdir -p "$settings"
exec 9>"$lock"
flock -n 9 || fail "the test could not take the lock $lock"

export_type Invoice "$home/invoice.csv"
status=$?
refused "$home/invoice.csv"
[ -z "$(invoice_times)" ] || fail "a refused run stored a time: $(invoice_times)"

# Another type runs while Invoice is held.
export_type Check "$home/check.csv"
status=$?
exported "$home/check.csv"

# Let go: Invoice exports and stores its time.
exec 9>&-
export_type Invoice "$home/invoice.csv"
status=$?
exported "$home/invoice.csv"
stored="$(invoice_times)"
[ -n "$stored" ] || fail "the export stored no time for Invoice"

# A holder killed while it holds the lock leaves the type free. It says
# once it holds the lock, then waits until it is killed.
mkfifo "$home/holding"
(
  exec 9>"$lock"
  if flock -n 9; then echo held; else echo busy; fi >"$home/holding"
  exec sleep infinity
) >/dev/null 2>&1 &
holder=$!
trap 'kill -9 "$holder" 2>/dev/null; rm -rf "$home"' EXIT
read -r holding <"$home/holding"
[ "$holding" = held ] || fail "the holder could not take the lock $lock"
export_type Invoice "$home/invoice.csv"
status=$?
refused "$home/invoice.csv"
[ "$(invoice_times)" = "$stored" ] || fail "a refused run moved the stored time: $(invoice_times)"
kill -9 "$holder"
wait "$holder" 2>/dev/null
export_type Invoice "$home/invoice.csv"
status=$?
exported "$home/invoice.csv"

# A FIFO in the lock file's place is refused at once, with its path: opened
# to read, it would wait for a writer for ever.
rm -f "$lock"
mkfifo "$lock"
program_runner=(timeout 60)
export_type Invoice "$home/invoice.csv"
status=$?
program_runner=()
[ "$status" -ne 124 ] || fail "a FIFO at the lock path made the run wait"
[ "$status" -ne 0 ] || fail "a FIFO at the lock path ended with status 0"
[ ! -e "$home/invoice.csv" ] || fail "a FIFO at the lock path let the run export"
grep -qF "AutoRun - The lock of the Invoice exports could not be taken (lock file: $lock: it is a FIFO, not a regular file). Nothing was exported." \
  "$home/stderr.txt" || fail "the refusal does not say that the lock file is a FIFO"
[ -p "$lock" ] || fail "the FIFO at the lock path was not left as it was"
ok
