#!/usr/bin/env bash
# A FIFO in the place of any file the program opens by a path (the company,
# a field map, the saved filter selections, the field-type file, the
# settings file, the connection log, the export target) is never waited
# on: the run ends at once, names the file, and holds no lock afterwards, so
# the next run of the same type goes on. The connection log is only
# reported: the export goes on and ends 0. $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin files_that_block "$1"

# A private copy of the program: the log and the field-type file live in
# its folder.
shared_bin="$bin"
bin="$home/program"
mkdir -p "$bin"
cp "$shared_bin/varnley-exporter" "$shared_bin/fields.vxe" "$shared_bin/sample-company.qbxml" "$bin/"

out="$home/invoice.csv"
invoices=(/TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=CSV /NOEXCEL)
documents="$user/Documents/01 Varnley Exporter 7.0"
settings="$user/.config/KWT_VXE7"

# <what> | <the FIFO's path> | <status: 0 or "non-zero"> | <the AUTORUN part> | <switches, one a line>
cases=(
  "the company|$home/company.qbxml|non-zero||/QB_COMPANY_PATH=$home/company.qbxml"
  "a field map|$home/Invoice map.dat|non-zero|1|/MAP_FILE=$home/Invoice map.dat"
  "the filter selections|$documents/VXE Filter.txt|non-zero||"
  "the field-type file|$bin/fields.vxe|non-zero||"
  "the settings file|$settings/KWT_VXE7.ini|non-zero||"
  "the settings file's lock|$settings/KWT_VXE7.ini.lock|non-zero||"
  "the connection log|$bin/debuglog.txt|0||/LOG_ERROR"
  "the export target|$out|non-zero||"
)

# unattended <AUTORUN part> <switch>...: an Invoice export to $out on the
# current user, given at most 20 seconds; its status is left in $status.
unattended() {
  local part="$1"
  shift
  program_runner=(timeout 20)
  # shellcheck disable=SC2086 # an empty part is no argument
  program /AUTORUN $part "${invoices[@]}" "/FILENAME=$out" "$@"
  status=$?
  program_runner=()
}

for entry in "${cases[@]}"; do
  IFS='|' read -r what fifo expected part switch <<<"$entry"
  switches=()
  [ -n "$switch" ] && switches=("$switch")
  new_user
  mkdir -p "$documents" "$settings"
  rm -f "$out" "$bin/debuglog.txt"
  cp "$shared_bin/fields.vxe" "$bin/"
  rm -f "$fifo"
  mkfifo "$fifo"

  unattended "$part" "${switches[@]}"
  [ "$status" -ne 124 ] || fail "a FIFO as $what made the run wait"
  if [ "$expected" = 0 ]; then
    [ "$status" -eq 0 ] || fail "a FIFO as $what ended the run with status $status"
    [ -s "$out" ] || fail "a FIFO as $what stopped the export"
  else
    [ "$status" -ne 0 ] || fail "a FIFO as $what ended the run with status 0"
  fi
  grep -qF "$fifo" "$home/stderr.txt" || fail "the run with a FIFO as $what did not name $fifo"
  [ -p "$fifo" ] || fail "the FIFO as $what was not left as it was"
  if [ "$what" = "the connection log" ]; then
    [ "$(grep -c "The connection log \"$fifo\" could not be written: it is a FIFO, not a regular file." \
      "$home/stderr.txt")" -eq 1 ] || fail "the connection log's FIFO was not told in one line"
  fi

  # The next run of the type is not kept out by a lock of the first one.
  rm -f "$fifo" "$out"
  [ "$what" = "the field-type file" ] && cp "$shared_bin/fields.vxe" "$bin/"
  unattended ""
  grep -q "is running" "$home/stderr.txt" && fail "the run after a FIFO as $what found the type running"
  [ "$status" -eq 0 ] || fail "the run after a FIFO as $what ended with status $status"
  [ -s "$out" ] || fail "the run after a FIFO as $what wrote no file"
done
ok
