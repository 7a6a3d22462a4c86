#!/usr/bin/env bash
# The unattended export with the saved field map (/AUTORUN 1) on a fresh
# user: the invoice map in the user folder keeps three columns in a new order
# under new labels and adds one static column; the written CSV holds exactly
# those columns. The map names every other column excluded, the second
# "Class" column as "Class1". $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin autorun_field_map "$1"
new_user

export_invoices() {  # $1: file, $2: the AUTORUN part
  program "/AUTORUN" $2 /TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=CSV \
    /NOEXCEL "/FILENAME=$1"
}

export_invoices "$home/all.csv" "" || fail "the unmapped export failed"
[ -f "$home/all.csv" ] || fail "the unmapped export wrote no file"

# The map: every caption of the unmapped file, excluded unless named below.
folder="$user/Documents/01 Varnley Exporter 7.0"
mkdir -p "$folder"
macron=$'\xc2\xaf'
{
  printf '[VXE 5.0 Map]\r\n'
  head -n 1 "$home/all.csv" | tr -d '\r' | tr ',' '\n' | awk -v m="$macron" '
    BEGIN { order = 5 }
    {
      name = $0
      if (name == "Class" && seenClass++) name = "Class1"
      if (name == "RefNumber")           printf "%s,True,Invoice No,,1\r\n", name
      else if (name == "Customer")       printf "%s,True,Client,,2\r\n", name
      else if (name == "TxnLine Amount") printf "%s,True,Amount,,3\r\n", name
      else if (name == "Other")          printf "%s,True,Source,Nightly%s run,4\r\n", name, m
      else                               printf "%s,False,%s,,%d\r\n", name, name, order++
    }'
} >"$folder/Invoice map.dat"

export_invoices "$home/mapped.csv" "1" || fail "the mapped export failed"
[ -f "$home/mapped.csv" ] || fail "the mapped export wrote no file"
# Standard error holds the program's own lines and nothing of the window
# system's: here, only the final status line.
[ "$(tr -d '\r' <"$home/stderr.txt")" = "AutoRun - Records Exported" ] ||
  fail "standard error holds more than the final status line"

header="$(head -n 1 "$home/mapped.csv" | tr -d '\r')"
[ "$header" = "Invoice No,Client,Amount,Source" ] || fail "mapped captions: $header"
# Records, not lines: memos may hold quoted line breaks.
records() { python3 -c 'import csv,sys; print(sum(1 for _ in csv.reader(open(sys.argv[1], newline="", encoding="utf-8"))) - 1)' "$1"; }
rows_all=$(records "$home/all.csv")
rows_mapped=$(records "$home/mapped.csv")
[ "$rows_mapped" -eq "$rows_all" ] || fail "$rows_mapped mapped rows for $rows_all rows"
# Every data row ends with the static value, its comma quoted.
bad=$(tail -n +2 "$home/mapped.csv" | tr -d '\r' | grep -v ',"Nightly, run"$' | wc -l)
[ "$bad" -eq 0 ] || fail "$bad rows without the static value"
# The first invoice's number and customer moved to the front.
first="$(sed -n 2p "$home/mapped.csv" | tr -d '\r')"
case "$first" in 1001,*) ;; *) fail "first row: $first" ;; esac
# The same map saved as "Unicode" by a Windows editor, UTF-16 after its
# byte-order mark in either order, writes the same file.
cp "$folder/Invoice map.dat" "$home/map-utf8.dat"
for order in le be; do
  python3 -c 'import sys; text = open(sys.argv[1], encoding="utf-8", newline="").read()
open(sys.argv[2], "wb").write(("\ufeff" + text).encode("utf-16-" + sys.argv[3]))' \
    "$home/map-utf8.dat" "$folder/Invoice map.dat" "$order"
  export_invoices "$home/mapped-$order.csv" "1" || fail "the export with the UTF-16 ($order) map failed"
  cmp -s "$home/mapped.csv" "$home/mapped-$order.csv" || fail "the UTF-16 ($order) map wrote another file"
done
cp "$home/map-utf8.dat" "$folder/Invoice map.dat"
# A saved map that OK refuses stops the run: no file, no new export time,
# a failure status and the reason on standard error.
stamps() { cat "$user/.config"/*/*.ini "$user/.config"/*.ini 2>/dev/null | tr -d '\r' | grep -A50 -i 'FilterLastDate' ; }
before="$(stamps)"
[ -n "$before" ] || fail "the mapped export stored no export time"
sed -i 's/^RefNumber,True,Invoice No,,1/RefNumber,True,Invoice No,,first/' "$folder/Invoice map.dat"
export_invoices "$home/refused.csv" "1" && fail "the run with a refused map ended with status 0"
[ ! -e "$home/refused.csv" ] || fail "a file was written with a refused map"
[ "$(stamps)" = "$before" ] || fail "the export time moved with a refused map"
grep -q "The saved field map could not be applied" "$home/stderr.txt" || fail "the refusal was not reported"

# A map no reader can apply whole is refused before anything is exported,
# naming the file and its line, and is kept byte for byte: a line cut short
# by hand, a UTF-16 map that lost a byte (where the header's line feed
# was, or after its last line), a spreadsheet's semicolons.
refused_map() {  # <what> <text the refusal holds> <python writing the map to sys.argv[1]>
  local map="$home/refused map.dat"
  python3 -c "import sys
$3" "$map"
  cp "$map" "$home/refused-copy.dat"
  program /AUTORUN 1 "/MAP_FILE=$map" /TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 \
    /EXPORTFORMAT=CSV /NOEXCEL "/FILENAME=$home/refused.csv"
  [ $? -eq 1 ] || fail "the run with $1 did not end with status 1"
  [ ! -e "$home/refused.csv" ] || fail "a file was written with $1"
  [ "$(stamps)" = "$before" ] || fail "the export time moved with $1"
  cmp -s "$map" "$home/refused-copy.dat" || fail "the map with $1 was changed"
  grep -qF "The Invoice field map \"$map\" cannot be applied: $2" "$home/stderr.txt" || fail "$1 was not named"
  grep -q "The saved field map could not be applied" "$home/stderr.txt" || fail "the refusal of $1 was not reported"
  ! grep -q "Error in\|Subscript" "$home/stderr.txt" || fail "an internal error was shown for $1"
}
refused_map "a short line" "line 3 names RefNumber but has 3 of the 5 fields" \
  'open(sys.argv[1], "wb").write(b"[VXE 5.0 Map]\r\nMemo,True,Note,,2\r\nRefNumber,True,Ref\r\n")'
refused_map "a UTF-16 map that lost byte 31" "this UTF-16 file lost or gained a byte in line 2" '
data = "\ufeff[VXE 5.0 Map]\r\nRefNumber,True,Ref,,1\r\nMemo,True,Note,,2\r\n".encode("utf-16-le")
open(sys.argv[1], "wb").write(data[:31] + data[32:])'
lines=$(grep -c . "$home/map-utf8.dat")
refused_map "a stray byte after UTF-16LE" \
  "this UTF-16 file has an odd number of bytes: a byte was lost or gained in line $lines or after it" \
  "open(sys.argv[1], 'wb').write(('\ufeff' + open('$home/map-utf8.dat', encoding='utf-8', newline='').read()).encode('utf-16-le') + b'\n')"
refused_map "a spreadsheet's semicolons" "no line names a field of this export type" \
  'open(sys.argv[1], "wb").write(b"[VXE 5.0 Map];;;;\r\nRefNumber;True;Ref;;1\r\nMemo;True;Note;;2\r\n")'

# A map whose bytes are no map's text is refused as it is read, naming its
# line: a NUL anywhere (a UTF-16 map that lost a byte of its byte-order mark
# reads as every other character a NUL), and a header that is not the first
# line, which read by position would apply every row one line off.
refused_map "a NUL in a label" "line 2 holds a NUL, which no map's text holds: the file is damaged or is no map" \
  'open(sys.argv[1], "wb").write(b"[VXE 5.0 Map]\r\nRefNumber,True,Re\0f,,1\r\nMemo,True,Note,,2\r\n")'
refused_map "a NUL in a field name" "line 3 holds a NUL" \
  'open(sys.argv[1], "wb").write(b"[VXE 5.0 Map]\r\nMemo,True,Note,,2\r\nRef\0Number,True,Ref,,1\r\n")'
refused_map "a UTF-16 map that lost a byte of its byte-order mark" "line 1 holds a NUL" '
data = "\ufeff[VXE 5.0 Map]\r\nRefNumber,True,Ref,,1\r\nMemo,True,Note,,2\r\n".encode("utf-16-le")
open(sys.argv[1], "wb").write(data[:1] + data[2:])'
refused_map "a blank line before the header" "the header is not the first line: line 2 holds it" \
  'open(sys.argv[1], "wb").write(b"\r\n[VXE 5.0 Map]\r\nRefNumber,True,Ref,,1\r\n")'
refused_map "the header in lower case" \
  'the header is not the first line: line 1 holds it as "[vxe 5.0 map]", not exactly [VXE 5.0 Map]' \
  'open(sys.argv[1], "wb").write(b"[vxe 5.0 map]\r\nRefNumber,True,Ref,,1\r\n")'
refused_map "a second byte-order mark" \
  "the header is not the first line: line 1 holds it after a second byte-order mark" \
  'open(sys.argv[1], "wb").write(b"\xef\xbb\xbf\xef\xbb\xbf[VXE 5.0 Map]\r\nRefNumber,True,Ref,,1\r\n")'

# A map that holds no entry (blank lines after a byte-order mark) is as
# good as none: the run refuses it rather than export every column.
printf '\xef\xbb\xbf\r\n\r\n' >"$folder/Invoice map.dat"
export_invoices "$home/blank.csv" "1" && fail "the run with a blank map ended with status 0"
[ ! -e "$home/blank.csv" ] || fail "a file was written with a blank map"
grep -qF "has no field map to apply: \"$folder/Invoice map.dat\" is empty" "$home/stderr.txt" ||
  fail "the blank map was not refused as empty"
cp "$home/map-utf8.dat" "$folder/Invoice map.dat"

# A map that cannot be written back after it was applied is told once,
# naming the file, and the export goes on as it would have: a read-only
# map file, and (for a user the permissions hold for) a read-only folder,
# which refuses the temporary file that would replace the map.
written_back_fails() {  # <map file> <reason> [runner...]
  local map="$1" reason="$2"
  shift 2
  program_runner=("$@")
  program /AUTORUN 1 "/MAP_FILE=$map" /TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 \
    /EXPORTFORMAT=CSV /NOEXCEL "/FILENAME=$home/kept.csv" || fail "the run whose map could not be saved failed"
  program_runner=()
  [ "$(head -n 1 "$home/kept.csv" | tr -d '\r')" = "Invoice No,Client,Amount,Source" ] ||
    fail "the export with $map did not apply the map"
  [ "$(grep -c "could not be saved" "$home/stderr.txt")" -eq 1 ] || fail "not one report for $map"
  [ "$(grep -cF "$map" "$home/stderr.txt")" -eq 1 ] || fail "the map $map is not named once"
  grep -qxF "$reason" "$home/stderr.txt" || fail "no reason for $map"
  grep -qx "The export goes on with the map applied." "$home/stderr.txt" || fail "not told that the export went on"
  [ "$(tail -n 1 "$home/stderr.txt" | tr -d '\r')" = "AutoRun - Records Exported" ] || fail "no export with $map"
  cmp -s "$map" "$home/map-utf8.dat" || fail "the map $map was changed"
  rm -f "$home/kept.csv"
}
cp "$home/map-utf8.dat" "$home/read-only.dat"
chmod 444 "$home/read-only.dat"
written_back_fails "$home/read-only.dat" "Permission denied: $home/read-only.dat"
mkdir "$home/maps"
cp "$home/map-utf8.dat" "$home/maps/Invoice map.dat"
refused="Permission denied: $home/maps/Invoice map.dat (the folder \"$home/maps\" refuses the temporary file that replaces it)"
if [ "$(id -u)" -ne 0 ]; then
  chmod 555 "$home/maps"
  written_back_fails "$home/maps/Invoice map.dat" "$refused"
elif command -v setpriv >/dev/null &&
  setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$bin/varnley-exporter" -a -r "$bin/fields.vxe"; then
  # Permissions do not hold for root: the run is made as nobody, whose
  # user and output folder are its own.
  chown -R nobody "$user" "$home/maps"
  chmod 555 "$home/maps"
  chmod 777 "$home"
  written_back_fails "$home/maps/Invoice map.dat" "$refused" setpriv --reuid=nobody --regid=nogroup --clear-groups
fi

# A map without a header is read by position. One converted to CR LF twice
# (CR CR LF) has one line end per line, not an empty line after each: it is
# applied row for row and written back so.
printf 'False,Id\r\r\nTrue,Client\r\r\nTrue,Account\r\r\n' >"$home/positional.dat"
program /AUTORUN 1 "/MAP_FILE=$home/positional.dat" /TXN=Invoice /FILTER=DATE /RANGEFROM=1/1/2000 \
  /RANGETO=12/31/2030 /EXPORTFORMAT=CSV /NOEXCEL "/FILENAME=$home/positional.csv" ||
  fail "the run with a CR CR LF map read by position ended with status $?"
case "$(head -n 1 "$home/positional.csv" | tr -d '\r')" in
  Client,Account,TxnDate,*) ;;
  *) fail "the CR CR LF map read by position exported: $(head -n 1 "$home/positional.csv")" ;;
esac
for line in "TxnId,False,Id,,1" "Customer,True,Client,,2" "Customer Account Number,True,Account,,3"; do
  grep -qxF "$line"$'\r' "$home/positional.dat" || fail "the CR CR LF map was not written back with $line"
done
ok
