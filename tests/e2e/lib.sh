# The runner the end-to-end scripts share; each script sources it and lists
# its cases. Not a test by itself (the build leaves it out of the tests).
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_begin banking_export "$1" banking   # name, binary folder, golden folder
#   switches=(/FILTER=DATE)                  # what every run of the script adds
#   golden check.csv /TXN=Check ...          # one case: export, compare
#
# Every run is the real program, unattended and without a display, on the
# user $user (its home, settings and documents under the scratch folder
# $home); `run` and `golden` start each on a fresh user, so no stored
# setting leaks from one case into the next. The program's standard error
# is kept in $home/stderr.txt and shown when the script fails.
set -uo pipefail

e2e_data="$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/e2e" && pwd)"

# e2e_begin <script name> <binary folder> [<golden folder under tests/data/e2e>]
e2e_begin() {
  e2e_name="$1"
  bin="$(cd "$2" && pwd)"
  expected="$e2e_data${3:+/$3}"
  home="$(mktemp -d)"
  trap 'rm -rf "$home"' EXIT
  user="$home/user"
  switches=()
  # What the program's environment gets besides the user's folders, and
  # whether it runs in a desktop session (with a runtime folder).
  program_env=(QT_QPA_PLATFORM=offscreen)
  desktop_session=1
  # A command the program runs under (setpriv ...), where a script needs one.
  program_runner=()
}

fail() {
  echo "$e2e_name: $*" >&2
  [ -s "$home/stderr.txt" ] && cat "$home/stderr.txt" >&2
  exit 1
}

ok() { echo "$e2e_name: ok"; }

# new_user: an empty user, as on a machine the program never ran on.
new_user() {
  rm -rf "$user"
  mkdir -p "$user/runtime"
  chmod 700 "$user/runtime"
}

# program <argument>...: the program on the current user; its status is returned.
program() {
  local session=(XDG_RUNTIME_DIR="$user/runtime")
  [ "$desktop_session" -eq 1 ] || session=()
  "${program_runner[@]}" env "${program_env[@]}" HOME="$user" XDG_CONFIG_HOME="$user/.config" XDG_DATA_HOME="$user/.local/share" \
    "${session[@]}" timeout 120 "$bin/varnley-exporter" "$@" 2>"$home/stderr.txt"
}

# attempt <switch>...: one unattended run with the script's switches on a
# fresh user (prepared by the script's before_run, when it has one); the
# status is left in $status, the boxes it showed in $home/stderr.txt.
attempt() {
  new_user
  if declare -F before_run >/dev/null; then before_run; fi
  program /AUTORUN /NOEXCEL "${switches[@]}" "$@"
  status=$?
  return 0
}

# run <switch>...: an attempt that must show no error box.
run() {
  attempt "$@"
  if grep -q "^--- Error in" "$home/stderr.txt"; then fail "an error was reported for $*"; fi
  return 0
}

# export_to <file> <switch>...: a run that must end 0 and write the file.
export_to() {
  local out="$1"
  shift
  run "$@" "/FILENAME=$out"
  [ "$status" -eq 0 ] || fail "exit status $status for $*"
  [ -s "$out" ] || fail "no file was written for $*"
}

# same <file> <golden file>: the file is the golden one, byte for byte.
same() {
  cmp -s "$1" "$expected/$2" && return 0
  diff <(tr -d '\r' <"$expected/$2" 2>/dev/null) <(tr -d '\r' <"$1") | head -20 >&2
  cmp "$1" "$expected/$2" >&2
  rm -f "$home/stderr.txt"
  fail "$(basename "$1") differs from $2"
}

# golden <golden file> <switch>...: one case: the export written under the
# golden file's name, compared with it.
golden() {
  local name="$1"
  shift
  export_to "$home/$name" "$@"
  same "$home/$name" "$name"
}

# file_name <text>: "Credit Card Charge" -> "credit_card_charge".
file_name() { echo "$1" | tr 'A-Z ' 'a-z_'; }
