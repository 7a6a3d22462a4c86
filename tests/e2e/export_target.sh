#!/usr/bin/env bash
# Where an unattended export may write. A target that is a file the run
# reads (the company, the settings file), by the same path, a link, a hard
# link or another spelling, ends the run with status 1, names both paths and
# leaves the file byte for byte. So does one that is a file the run reads,
# locks or keeps beside those, or its place while it is not there (the
# file that names the documents folder, the record of the settings, the
# settings file's lock, the export type's lock, the connection log without
# /LOG_ERROR): nothing is written there. A path switch whose bytes are not UTF-8
# (Latin-1 "café") is refused naming the switch, and nothing is written. A
# target name of 255 bytes, the file system's limit, is written, as text and
# as a workbook, with no temporary file left beside it. A target that cannot
# be written says why: a link into a missing folder leads nowhere, a name of
# 256 bytes is too long, and a folder the user may not write refuses the
# temporary file that replaces a file he may write. $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin export_target "$1"

# A private copy of the program: the connection log lives in its folder.
shared_bin="$bin"
bin="$home/program"
mkdir -p "$bin"
cp "$shared_bin/varnley-exporter" "$shared_bin/fields.vxe" "$shared_bin/sample-company.qbxml" "$bin/"

invoices=(/TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030)
company="$home/company.qbxml"
cp "$bin/sample-company.qbxml" "$company"
settings="$user/.config/KWT_VXE7/KWT_VXE7.ini"

# ---- a file the run reads as the target ----------------------------------
# <what the message calls it> | <the file> | <the target leading to it>
cases=(
  "the company being read|$company|$company"
  "the company being read|$company|$home/link.csv"
  "the company being read|$company|$home/hard.csv"
  "the company being read|$company|$home/sub/../company.qbxml"
  "the settings file|$settings|$user/.config/KWT_VXE7/../KWT_VXE7/KWT_VXE7.ini"
)
mkdir -p "$home/sub"
ln -s company.qbxml "$home/link.csv"
ln "$company" "$home/hard.csv"
cp "$company" "$home/company.before"
for entry in "${cases[@]}"; do
  IFS='|' read -r what file target <<<"$entry"
  attempt "${invoices[@]}" /EXPORTFORMAT=CSV "/QB_COMPANY_PATH=$company" "/FILENAME=$target"
  [ "$status" -eq 1 ] || fail "a target that is $what ($target) ended with status $status"
  grep -qF "$target (the same file as $what, $file; nothing was written)" "$home/stderr.txt" ||
    fail "the refusal of $target does not name both files"
  cmp -s "$company" "$home/company.before" || fail "the company was changed by the export to $target"
  [ -L "$home/link.csv" ] || fail "the link to the company was replaced"
done
[ "$(ls -A "$home/sub")" = "" ] || fail "a file was written beside a refused target"

# ---- a file the run reads, locks or keeps beside those -------------------
documents="$user/Documents/01 Varnley Exporter 7.0"
config="$user/.config"
# <what the message calls it> | <the file> | <the target leading to it> | <made before the run: "" or "names">
cases=(
  "the file that names the documents folder|$config/user-dirs.dirs|$config/user-dirs.dirs|names"
  "the file that names the documents folder|$config/user-dirs.dirs|$config/KWT_VXE7/../user-dirs.dirs|"
  "the record of the settings|$documents/settings.txt|$documents/settings.txt|"
  "the settings file's lock|$config/KWT_VXE7/KWT_VXE7.ini.lock|$config/KWT_VXE7/KWT_VXE7.ini.lock|"
  "the lock of the Invoice exports|$config/KWT_VXE7/export-Invoice.lock|$config/KWT_VXE7/export-Invoice.lock|"
  "the lock of the Check exports|$config/KWT_VXE7/export-Check.lock|$config/./KWT_VXE7/export-Check.lock|"
  "the connection log|$bin/debuglog.txt|$bin/debuglog.txt|"
)
before_run() {
  # The documents folder where it would be without the file.
  if [ "$made" = names ]; then
    mkdir -p "$config"
    echo 'XDG_DOCUMENTS_DIR="$HOME/Documents"' >"$config/user-dirs.dirs"
  fi
}
for entry in "${cases[@]}"; do
  IFS='|' read -r what file target made <<<"$entry"
  rm -f "$bin/debuglog.txt"
  attempt "${invoices[@]}" /EXPORTFORMAT=CSV "/QB_COMPANY_PATH=$company" "/FILENAME=$target"
  [ "$status" -eq 1 ] || fail "a target that is $what ($target) ended with status $status"
  grep -qF "$target (the same file as $what, $file; nothing was written)" "$home/stderr.txt" ||
    fail "the refusal of $target does not name both files"
  ! grep -qs "^TxnId," "$file" || fail "the export was written over $what"
done
unset -f before_run

# ---- paths that are not UTF-8 --------------------------------------------
latin1=$'caf\xe9.csv'
for part in "/FILENAME=$home/$latin1" "/QB_COMPANY_PATH=$home/$latin1" "/MAP_FILE=$home/$latin1"; do
  shown="${part//$'\xe9'/\\xE9}"
  attempt "${invoices[@]}" /EXPORTFORMAT=CSV "/FILENAME=$home/out.csv" "$part"
  [ "$status" -eq 1 ] || fail "$shown ended with status $status"
  grep -qF "AutoRun - The switch \"$shown\" is not UTF-8 text (\\xE9 is none)" "$home/stderr.txt" ||
    fail "the refusal does not name $shown"
  [ -z "$(find "$home" -maxdepth 1 -name 'caf*')" ] || fail "$shown wrote a file"
  [ ! -e "$home/out.csv" ] || fail "the run with $shown exported"
done

# ---- a name at the file system's limit -----------------------------------
long="$(printf 'n%.0s' $(seq 1 250))"
for format in CSV EXCEL; do
  name="$long.$([ "$format" = CSV ] && echo csv || echo xls)"
  mkdir -p "$home/long"
  attempt "${invoices[@]}" "/EXPORTFORMAT=$format" "/FILENAME=$home/long/$name"
  [ "$status" -eq 0 ] || fail "a $format target of ${#name} bytes ended with status $status"
  [ -s "$home/long/$name" ] || fail "no $format file of ${#name} bytes was written"
  [ "$(ls -A "$home/long")" = "$name" ] || fail "files beside the $format target: $(ls -A "$home/long")"
  rm -rf "$home/long"
done

# ---- targets that cannot be written say why ------------------------------
# refused <status> <error number> <what stderr says> <target>: the run ends
# with that status and says it, nothing is written.
refused() {
  local expected="$1" number="$2" says="$3" target="$4"
  attempt "${invoices[@]}" /EXPORTFORMAT=CSV "/FILENAME=$target"
  [ "$status" -eq "$expected" ] || fail "the export to $target ended with status $status"
  grep -qF "$says" "$home/stderr.txt" || fail "the refusal of $target does not say: $says"
  grep -qF "(Error #$number)" "$home/stderr.txt" || fail "the refusal of $target lost its error number"
}
ln -s "$home/gone/feed.csv" "$home/dangling.csv"
refused 1 76 "Path not found: $home/dangling.csv (is a link that leads nowhere (to \"$home/gone/feed.csv\"))" \
  "$home/dangling.csv"
[ -L "$home/dangling.csv" ] && [ ! -e "$home/gone" ] || fail "the link into a missing folder was changed"
mkdir "$home/long"
name="$(printf 'n%.0s' $(seq 1 252)).csv"
refused 1 75 "Path/File access error: $home/long/$name (the name is too long: 256 bytes, where the folder takes at most 255)" \
  "$home/long/$name"
[ "$(ls -A "$home/long")" = "" ] || fail "files beside the target of 256 bytes: $(ls -A "$home/long")"

# A file the user may write, in a folder he may not: the folder refuses the
# temporary file written beside the file to replace it. Permissions do not
# hold for root, whose run is then made as nobody.
folder_refuses() {  # [runner...]
  new_user
  if [ "$#" -gt 0 ]; then chown -R nobody "$user"; fi
  program_runner=("$@")
  program /AUTORUN /NOEXCEL "${invoices[@]}" /EXPORTFORMAT=CSV "/FILENAME=$home/locked/feed.csv"
  status=$?
  program_runner=()
  [ "$status" -eq 1 ] || fail "the export into a folder that refuses it ended with status $status"
  grep -qF "Permission denied: $home/locked/feed.csv (the folder \"$home/locked\" refuses the temporary file that replaces it)" \
    "$home/stderr.txt" || fail "the refusal does not say that the folder refuses the temporary file"
  grep -qF "(Error #70)" "$home/stderr.txt" || fail "the folder's refusal lost its error number"
  [ "$(cat "$home/locked/feed.csv")" = "old" ] || fail "the file in the folder that refuses was changed"
  [ "$(ls -A "$home/locked")" = "feed.csv" ] || fail "files beside it: $(ls -A "$home/locked")"
}
mkdir "$home/locked"
echo old >"$home/locked/feed.csv"
chmod 666 "$home/locked/feed.csv"
chmod 555 "$home/locked"
if [ "$(id -u)" -ne 0 ]; then
  folder_refuses
elif command -v setpriv >/dev/null &&
  setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$bin/varnley-exporter" -a -r "$bin/fields.vxe"; then
  chmod 755 "$home"
  folder_refuses setpriv --reuid=nobody --regid=nogroup --clear-groups
fi
chmod 755 "$home/locked"
ok
