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
# as a workbook, with no temporary file left beside it. $1: the binary
# folder.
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
ok
