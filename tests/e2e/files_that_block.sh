#!/usr/bin/env bash
# Something other than a regular file in the place of any file the program
# opens or locks on its way (the company, a field map, the saved filter
# selections, the field-type file, the settings file and its lock, the
# connection log, the export target, the user-dirs.dirs that names the
# documents folder): a FIFO, a link that leads nowhere, a link to a FIFO,
# a folder. None is waited on: the run ends at once, names the file, leaves
# what stands there as it was, and holds no lock afterwards, so the next run
# of the same type goes on. The connection log is only reported: the export
# goes on and ends 0. $1: the binary folder.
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
# Where a link that leads nowhere points: into a folder that is not there,
# so that nothing can be made through it.
nowhere="$home/gone/nothing"

# <what> | <its path> | <the AUTORUN part> | <switch> | <status for: a FIFO, a link that leads nowhere,
# a link to a FIFO, a folder ("0" or "x": non-zero)>
cases=(
  "the company|$home/company.qbxml||/QB_COMPANY_PATH=$home/company.qbxml|x x x x"
  "a field map|$home/Invoice map.dat|1|/MAP_FILE=$home/Invoice map.dat|x x x x"
  "the filter selections|$documents/VXE Filter.txt|||x x x x"
  "the field-type file|$bin/fields.vxe|||x x x x"
  "the settings file|$settings/KWT_VXE7.ini|||x x x x"
  "the settings file's lock|$settings/KWT_VXE7.ini.lock|||x x x x"
  "the connection log|$bin/debuglog.txt||/LOG_ERROR|0 0 0 0"
  "the export target|$out|||x x x x"
  "the folder names|$user/.config/user-dirs.dirs|||x x x x"
)
kinds=("a FIFO" "a link that leads nowhere" "a link to a FIFO" "a folder")

# unattended <AUTORUN part> <switch>...: an Invoice export to $out on the
# current user, given at most 10 seconds; its status is left in $status.
unattended() {
  local part="$1"
  shift
  program_runner=(timeout 10)
  # shellcheck disable=SC2086 # an empty part is no argument
  program /AUTORUN $part "${invoices[@]}" "/FILENAME=$out" "$@"
  status=$?
  program_runner=()
}

# put <kind> <path>: that kind of thing in the file's place.
put() {
  case "$1" in
    "a FIFO") mkfifo "$2" ;;
    "a link that leads nowhere") ln -s "$nowhere" "$2" ;;
    "a link to a FIFO")
      mkfifo "$home/fifo"
      ln -s "$home/fifo" "$2"
      ;;
    "a folder") mkdir "$2" ;;
  esac
}

# still_there <kind> <path>: what was put there stands as it was.
still_there() {
  case "$1" in
    "a FIFO") [ -p "$2" ] && [ ! -L "$2" ] ;;
    "a link that leads nowhere") [ "$(readlink "$2")" = "$nowhere" ] ;;
    "a link to a FIFO") [ "$(readlink "$2")" = "$home/fifo" ] && [ -p "$home/fifo" ] ;;
    "a folder") [ -d "$2" ] && [ ! -L "$2" ] ;;
  esac
}

for entry in "${cases[@]}"; do
  IFS='|' read -r what path part switch statuses <<<"$entry"
  read -r -a expected <<<"$statuses"
  switches=()
  [ -n "$switch" ] && switches=("$switch")
  for k in "${!kinds[@]}"; do
    kind="${kinds[$k]}"
    case_name="$kind as $what"
    new_user
    mkdir -p "$documents" "$settings"
    rm -rf "$out" "$bin/debuglog.txt" "$home/fifo" "$home/gone"
    cp "$shared_bin/fields.vxe" "$bin/"
    rm -f "$path"
    put "$kind" "$path"

    unattended "$part" "${switches[@]}"
    [ "$status" -ne 124 ] || fail "$case_name made the run wait"
    if [ "${expected[$k]}" = 0 ]; then
      [ "$status" -eq 0 ] || fail "$case_name ended the run with status $status"
      [ -s "$out" ] || fail "$case_name stopped the export"
    else
      [ "$status" -ne 0 ] || fail "$case_name ended the run with status 0"
    fi
    grep -qF "$path" "$home/stderr.txt" || fail "the run with $case_name did not name $path"
    # What stands there is said, and for a file the user keeps also where
    # its link leads. (The company and the export target have words of
    # their own.)
    said="$kind"
    case "$what:$kind" in
      "the company:"* | "the export target:"*) said="" ;;
      "the connection log:a link to a FIFO") said="a FIFO" ;;
      "the connection log:"*) ;;
      *"a link to a FIFO") said="a link to a FIFO (\"$home/fifo\")" ;;
      *"a link that leads nowhere") said="a link that leads nowhere (to \"$nowhere\")" ;;
    esac
    [ -z "$said" ] || grep -qF "$said" "$home/stderr.txt" || fail "the run with $case_name did not say \"$said\""
    still_there "$kind" "$path" || fail "$case_name was not left as it was"
    if [ "$what" = "the connection log" ]; then
      [ "$(grep -c "The connection log \"$path\" could not be written" "$home/stderr.txt")" -eq 1 ] ||
        fail "$case_name was not told in one line"
    fi

    # The next run of the type is not kept out by a lock of the first one.
    rm -rf "$path" "$out"
    [ "$what" = "the field-type file" ] && cp "$shared_bin/fields.vxe" "$bin/"
    unattended ""
    grep -q "is running" "$home/stderr.txt" && fail "the run after $case_name found the type running"
    [ "$status" -eq 0 ] || fail "the run after $case_name ended with status $status"
    [ -s "$out" ] || fail "the run after $case_name wrote no file"
  done
done
ok
