#!/usr/bin/env bash
# The settings file's lock (KWT_VXE7.ini.lock beside it, taken for each
# write of the settings) never holds a run up for long, and nothing there
# is deleted that the program did not write as its lock. A lock left by a
# killed run on this machine is taken over: the run stores its time, ends 0
# and leaves no lock. A lock of a run that is alive is waited on for a few
# seconds, then named with its holder; a file there that cannot be read, or
# one of other text, is named at once. Each refusal leaves the file byte
# for byte, writes the export all the same, stores no time and ends 1.
# $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin settings_lock "$1"

settings="$user/.config/KWT_VXE7"
lock="$settings/KWT_VXE7.ini.lock"
out="$user/invoice.csv"
host="$(uname -n)"

# Permissions do not hold for root: the runs are then made as nobody, on a
# user of its own; a lock file that nobody may read stays root's.
runner=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || fail "setpriv (util-linux) is not installed"
  runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod 711 "$home"
  "${runner[@]}" test -x "$bin/varnley-exporter" -a -r "$bin/fields.vxe" ||
    fail "nobody cannot run the program in $bin"
fi

# A stand-in for a run of the program by the same user: a process whose
# executable bears the program's name, as the lock's holder is told by it.
mkdir -p "$home/holder"
cp "$(command -v sleep)" "$home/holder/varnley-exporter"
holders=()
trap 'for h in "${holders[@]}"; do kill -9 "$h" 2>/dev/null; wait "$h" 2>/dev/null; done; rm -rf "$home"' EXIT
start_holder() {
  "${runner[@]}" "$home/holder/varnley-exporter" 600 &
  holder=$!
  holders+=("$holder")
}
start_holder
killed=$holder
kill -9 "$killed"
wait "$killed" 2>/dev/null
start_holder
alive=$holder

# The stored export times of Invoice, whatever form they are kept in.
invoice_times() { grep -i '^invoice' "$settings/KWT_VXE7.ini" 2>/dev/null; }

# <what> | <what the lock file holds ("" for none)> | <its mode> | <what the refusal says after the
# lock's path ("" when the run goes through)>
cases=(
  "no lock||644|"
  "the lock of a killed run|$killed\nvarnley-exporter\n$host\n|644|"
  "the lock of a run that is alive|$alive\nvarnley-exporter\n$host\n|644| is held by process $alive (varnley-exporter) on host \"$host\", which still runs"
  "a file of other text|Invoice,1001,Acme\r\n|640| holds no lock of this program's (other text); it was left as it is"
  "a file the user cannot read|$killed\nvarnley-exporter\n$host\n|000| cannot be read (Permission denied), so whether a run holds it cannot be told; it was left as it is"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r what content mode says <<<"$entry"
  new_user
  mkdir -p "$settings"
  [ "${#runner[@]}" -eq 0 ] || chown -R nobody "$user"
  if [ -n "$content" ]; then
    printf "$content" >"$lock"
    printf "$content" >"$home/lock.before"
    # The user's own, but for the one nobody may read.
    [ "${#runner[@]}" -eq 0 ] || [ "$mode" = 000 ] || chown nobody "$lock"
    chmod "$mode" "$lock"
    kept="$(stat -c %a:%U "$lock")"
  fi

  # Given a minute: a run that waits on the lock for ever ends as 124.
  program_runner=("${runner[@]}" timeout 60)
  program /AUTORUN /NOEXCEL /TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=CSV \
    "/FILENAME=$out"
  status=$?
  program_runner=()

  [ "$status" -ne 124 ] || fail "$what made the run wait"
  [ -s "$out" ] || fail "the run with $what wrote no file"
  if [ -z "$says" ]; then
    [ "$status" -eq 0 ] || fail "the run with $what ended with status $status"
    [ -n "$(invoice_times)" ] || fail "the run with $what stored no time"
    [ ! -e "$lock" ] || fail "the run with $what left a lock behind: $(cat "$lock")"
    continue
  fi
  [ "$status" -eq 1 ] || fail "the run with $what ended with status $status"
  [ -z "$(invoice_times)" ] || fail "the run with $what stored a time: $(invoice_times)"
  grep -qF "could not be stored: its lock file $lock$says." "$home/stderr.txt" ||
    fail "the run with $what did not say: its lock file $lock$says"
  [ "$(stat -c %a:%U "$lock")" = "$kept" ] || fail "$what lost its mode or owner"
  chmod 600 "$lock"
  cmp -s "$lock" "$home/lock.before" || fail "$what was changed"
done
ok
