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
ok
