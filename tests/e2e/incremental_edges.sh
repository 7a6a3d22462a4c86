#!/usr/bin/env bash
# The edges of incremental exports, on the real program and a copy of the
# sample company:
#  - a change of time zone or of regional settings between two runs
#    neither loses a change nor exports one again;
#  - a stored time that names no day is refused, naming the setting and the
#    settings file, and quoting it at a readable length;
#  - a stored time later than the present stops the run, naming both times,
#    the setting, the settings file and the way on, and moves nothing;
#  - a last-export time the settings file cannot take is no success, but the
#    written file stays;
#  - the written file and its folder reach the disk before the time is
#    stored (seen with strace, where the machine lets it trace).
# $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin incremental_edges "$1"
company="$home/company.qbxml"
out="$home/out.csv"
settings="$user/.config/KWT_VXE7/KWT_VXE7.ini"
# Zones as POSIX rules, which need no zone database.
berlin="CET-1CEST,M3.5.0,M10.5.0/3"
los_angeles="PST8PDT,M3.2.0,M11.1.0"

last_line() { tail -n 1 "$home/stderr.txt" | tr -d '\r'; }

export_company() {
  rm -f "$out"
  program /AUTORUN /NOEXCEL "/QB_COMPANY_PATH=$company" /EXPORTFORMAT=CSV "/FILENAME=$out" /TXN=Invoice "$@"
}

# exported <switch>...: the run ends 0 with "Records Exported".
exported() {
  export_company "$@"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit status $status for $* (${program_env[*]})"
  [ "$(last_line)" = "AutoRun - Records Exported" ] || fail "last line \"$(last_line)\" for $*"
}

exported_ids() { tail -n +2 "$out" | cut -d, -f1 | sort -u | tr '\n' ' '; }

# changed <TxnID> <seconds from now>: the invoice's TimeModified set to that
# moment, written in UTC.
changed() {
  local written
  written="$(TZ=UTC date -d "@$(($(date +%s) + $2))" +%Y-%m-%dT%H:%M:%S)+00:00"
  sed -i "/<TxnID>$1<\/TxnID>/,/<\/TimeModified>/ s|<TimeModified>[^<]*</TimeModified>|<TimeModified>$written</TimeModified>|" \
    "$company"
  grep -q "<TimeModified>$written</TimeModified>" "$company" || fail "could not change $1"
}

# across <environment of the first run> <its date switches> <environment of
# the next run>: an invoice changed an hour before the first export (by
# date), another a moment after it; Since Last Export on the next machine
# gives the second alone.
across() {
  local first="$1" from="$2" to="$3" next="$4"
  cp "$bin/sample-company.qbxml" "$company"
  new_user
  changed 1A2-1699900000 -3600
  read -ra program_env <<<"QT_QPA_PLATFORM=offscreen $first"
  exported /FILTER=DATE "/RANGEFROM=$from" "/RANGETO=$to"
  sleep 2
  changed 1B0-1701100000 0
  read -ra program_env <<<"QT_QPA_PLATFORM=offscreen $next"
  exported /FILTER=SINCELASTEXPORT
  [ "$(exported_ids)" = "1B0-1701100000 " ] ||
    fail "from \"$first\" to \"$next\": since the last export gave \"$(exported_ids)\""
}

# --- a change of time zone, west and east --------------------------------------
us="LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8"
across "TZ=$berlin $us" 1/1/2000 12/31/2030 "TZ=$los_angeles $us"
across "TZ=$los_angeles $us" 1/1/2000 12/31/2030 "TZ=$berlin $us"

# --- a change of regional settings -----------------------------------------------
# The stored dates of the search too: under de_DE they are written
# "01.01.2000", which en-US does not read.
across "TZ=$berlin $us" 1/1/2000 12/31/2030 "TZ=$berlin LANG=en_GB.UTF-8 LC_ALL=en_GB.UTF-8"
across "TZ=$berlin LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8" 01.01.2000 31.12.2030 "TZ=$berlin $us"
program_env=(QT_QPA_PLATFORM=offscreen)

# --- a stored time that names no day ---------------------------------------------
cp "$bin/sample-company.qbxml" "$company"
long="$(head -c 20000 /dev/zero | tr '\0' x)"
for stored in "10:00:00 AM" "$long"; do
  new_user
  mkdir -p "$(dirname "$settings")"
  printf '[filterlastdate]\ninvoice=%s\n' "$stored" >"$settings"
  export_company /FILTER=SINCELASTEXPORT
  status=$?
  [ "$status" -ne 0 ] || fail "a stored time \"${stored:0:20}\" ended with status 0"
  [ ! -e "$out" ] || fail "a stored time \"${stored:0:20}\" let the run export"
  grep -qF "the setting \"Invoice\" in section \"FilterLastDate\" holds \"${stored:0:20}" "$home/stderr.txt" ||
    fail "the refusal does not name the setting"
  grep -qF "(settings file: $settings)" "$home/stderr.txt" || fail "the refusal does not name the settings file"
  [ "$(wc -c <"$home/stderr.txt")" -lt 4000 ] || fail "the refusal echoed the whole stored value"
done

# --- a stored time later than the present ---------------------------------------
# As a clock an hour ahead at the last export left it, written by hand: the
# text alone, and with its instant. The run exports nothing, keeps the time,
# says why and the way on, and ends non-zero.
cp "$bin/sample-company.qbxml" "$company"
program_env=(QT_QPA_PLATFORM=offscreen TZ=UTC LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8)
ahead=$(($(date +%s) + 3600))
ahead_text="$(TZ=UTC date -d "@$ahead" '+%-m/%-d/%Y %-I:%M:%S %p')"
ahead_instant="$(TZ=UTC date -d "@$ahead" +%Y-%m-%dT%H:%M:%S)+00:00 $ahead_text"
for instant in "" "$ahead_instant"; do
  new_user
  mkdir -p "$(dirname "$settings")"
  printf '[filterlastdate]\ninvoice=%s\n' "$ahead_text" >"$settings"
  [ -z "$instant" ] || printf '[filterlastinstant]\ninvoice=%s\n' "$instant" >>"$settings"
  stored="$(grep -i '^invoice=' "$settings")"
  export_company /FILTER=SINCELASTEXPORT
  status=$?
  [ "$status" -ne 0 ] || fail "a stored time ahead of the present ended with status 0 (instant: \"$instant\")"
  [ ! -e "$out" ] || fail "a stored time ahead of the present let the run export"
  grep -qF "The last export time $ahead_text is later than the present time " "$home/stderr.txt" ||
    fail "the refusal does not name the stored time"
  grep -qF "in section \"FilterLastDate\", settings file: $settings)" "$home/stderr.txt" ||
    fail "the refusal does not name the settings file"
  grep -qF "Export the days since that export with the Date search instead" "$home/stderr.txt" ||
    fail "the refusal does not show the way on"
  [ "$(grep -i '^invoice=' "$settings")" = "$stored" ] || fail "the stored time moved: $(grep -i '^invoice=' "$settings")"
done
program_env=(QT_QPA_PLATFORM=offscreen)

# --- a settings file that cannot be written --------------------------------------
# Its name taken by a folder: neither permissions nor the user's rights (root
# included) make that writable.
new_user
mkdir -p "$settings"
export_company /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030
status=$?
[ "$status" -ne 0 ] || fail "a time that could not be stored ended with status 0"
[ -s "$out" ] || fail "the written file was not kept"
grep -qF "The file was written, but the last export time (" "$home/stderr.txt" ||
  fail "the run did not say the time could not be stored"
grep -qF "could not be stored: the settings file's name is taken by a folder. Settings file: $settings." \
  "$home/stderr.txt" || fail "the run did not say why, and where"
grep -qF "No last export time of Invoice is stored, so \"Since Last Export\" stays unavailable until one can be." \
  "$home/stderr.txt" || fail "the run did not say what the next Since Last Export does"

# --- the file and its folder on the disk before the time -------------------------
if command -v strace >/dev/null && strace -f -o /dev/null true 2>/dev/null; then
  new_user
  program_runner=(strace -f -qq -e trace=fsync,fdatasync,rename,renameat,renameat2,openat -o "$home/trace")
  # LeakSanitizer cannot run under a tracer; the other runs check leaks.
  program_env=(QT_QPA_PLATFORM=offscreen "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
  exported /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030
  program_runner=()
  program_env=(QT_QPA_PLATFORM=offscreen)
  # The steps in the order they were made: the export's data synced and
  # renamed into place, its folder opened and synced, then the last write
  # of the settings file (the one that holds the time).
    python3 - "$home/trace" "$out" "$settings" <<'PY' || fail "the export reached the disk out of order"
import re, sys
trace, out, settings = sys.argv[1:]
lines = open(trace).read().splitlines()
def first(pred, start=0):
    for i in range(start, len(lines)):
        if pred(lines[i]):
            return i
    sys.exit("a step is missing after line %d of the trace" % start)
renamed = first(lambda l: 'rename' in l and '"%s")' % out in l)
if not any(re.search(r'\bfsync\(\d+\)\s+= 0', l) for l in lines[:renamed]):
    sys.exit("the data was not synced before the rename")
folder = first(lambda l: 'O_DIRECTORY' in l and '"%s"' % out.rsplit('/', 1)[0] in l, renamed)
fd = re.search(r'= (\d+)$', lines[folder]).group(1)
synced = first(lambda l: re.search(r'\bfsync\(%s\)\s+= 0' % fd, l), folder)
stored = first(lambda l: 'rename' in l and '"%s")' % settings in l, renamed)
if stored < synced:
    sys.exit("the time was stored before the folder was synced")
PY
else
  echo "$e2e_name: strace cannot trace here; the order of the writes is not checked" >&2
fi
ok
