#!/usr/bin/env bash
# A field map keeps every line it was read with: the unattended run writes
# the map back with, after its rows, the lines of columns this run does not
# have (the other line mode's, a switch's it goes without, another export
# type's) and the lines that name no column at all, which it names on
# standard error. So the next run that has those columns exports them as
# the user mapped them. $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin field_map_kept_lines "$1"
all_dates=(/FILTER=DATE /RANGEFROM=1/1/2000 /RANGETO=12/31/2030 /EXPORTFORMAT=CSV /NOEXCEL)
caption() { head -n 1 "$1" | tr -d '\r'; }
map_of_type() { echo "$user/Documents/01 Varnley Exporter 7.0/Invoice map.dat"; }
# save_map <file> <line>...: a map with these lines after its header, in CR LF.
save_map() {
  local file="$1"
  shift
  mkdir -p "$(dirname "$file")"
  printf '[VXE 5.0 Map]\r\n' >"$file"
  printf '%s\r\n' "$@" >>"$file"
}
holds_line() { grep -qxF "$2"$'\r' "$1"; }
# invoices <file> <switch>...: the invoices exported with the type's map.
invoices() {
  local out="$1"
  shift
  program /AUTORUN 1 /TXN=Invoice "${all_dates[@]}" "/FILENAME=$out" "$@" || fail "the run with $* ended with status $?"
}

# --- summary and detail runs share the type's map --------------------------
new_user
save_map "$(map_of_type)" "RefNumber,True,Ref,,1" "TxnLine Amount,True,Amt,,2"
invoices "$home/lines.csv" /SUPPRESSLINES=0
case "$(caption "$home/lines.csv")" in Ref,Amt,*) ;; *) fail "the first line run's captions: $(caption "$home/lines.csv")" ;; esac
invoices "$home/summary.csv" /SUPPRESSLINES=1
case "$(caption "$home/summary.csv")" in Ref,*Amt*) fail "the summary has a line column" ;; Ref,*) ;; *) fail "the summary's captions: $(caption "$home/summary.csv")" ;; esac
holds_line "$(map_of_type)" "TxnLine Amount,True,Amt,,2" || fail "the summary run dropped the line column's line"
grep -q "name no column" "$home/stderr.txt" && fail "a column of the other line mode was taken for no column"
invoices "$home/lines-again.csv" /SUPPRESSLINES=0
case "$(caption "$home/lines-again.csv")" in Ref,Amt,*) ;; *) fail "the line run after the summary: $(caption "$home/lines-again.csv")" ;; esac

# --- a switch the next run goes without --------------------------------------
new_user
save_map "$(map_of_type)" "RefNumber,True,Ref,,1" "Customer Email,False,Customer Email,,2" \
  "User Defined 1,True,Batch,NIGHTLY,2"
program /AUTORUN /TXN=Invoice "${all_dates[@]}" /SHOW_EMAIL "/FILENAME=$home/unmapped.csv" ||
  fail "the unmapped run with /SHOW_EMAIL ended with status $?"
caption "$home/unmapped.csv" | grep -q ",Customer Email" || fail "/SHOW_EMAIL adds no e-mail column"
invoices "$home/plain.csv"
holds_line "$(map_of_type)" "Customer Email,False,Customer Email,,2" || fail "a run without /SHOW_EMAIL dropped its line"
holds_line "$(map_of_type)" "User Defined 1,True,Batch,NIGHTLY,2" || fail "a run without /USER_FIELDS dropped its line"
invoices "$home/switches.csv" /SHOW_EMAIL /USER_FIELDS=2
case "$(caption "$home/switches.csv")" in Ref,Batch,*) ;; *) fail "the run with the switches: $(caption "$home/switches.csv")" ;; esac
caption "$home/switches.csv" | grep -q "Customer Email" && fail "the e-mail column the map excludes was exported"
[ "$(sed -n 2p "$home/switches.csv" | cut -d, -f2)" = NIGHTLY ] || fail "the Batch column lost its static value"

# --- the map of another type -------------------------------------------------
# A copied scheduler line runs the Customer List with the invoice map: the
# line of a field both have applies; the invoice lines are kept and named.
new_user
save_map "$home/invoice.dat" "RefNumber,True,Ref,,1" "Customer,True,Client,,2" "TxnLine Amount,True,Amt,,3"
program /AUTORUN 1 "/TXN=Customer List" /FILTER=REFNO /RANGEFROM=A /RANGETO=ZZZZ /EXPORTFORMAT=CSV /NOEXCEL \
  "/MAP_FILE=$home/invoice.dat" "/FILENAME=$home/customers.csv" || fail "the customer list ended with status $?"
case "$(caption "$home/customers.csv")" in *Client*) ;; *) fail "the shared field's line did not apply" ;; esac
expected_notice="AutoRun - The Customer List field map \"$home/invoice.dat\" has lines that name no column of Customer List in any line mode or with any switch; they are passed over and kept in the file:
  line 2: \"RefNumber,True,Ref,,1\"
  line 4: \"TxnLine Amount,True,Amt,,3\"
AutoRun - Records Exported"
[ "$(tr -d '\r' <"$home/stderr.txt")" = "$expected_notice" ] || fail "the customer list said: $(cat "$home/stderr.txt")"
invoices "$home/own-map.csv" "/MAP_FILE=$home/invoice.dat" /SUPPRESSLINES=0
case "$(caption "$home/own-map.csv")" in Ref,Client,Amt,*) ;; *) fail "the invoices after the customer list: $(caption "$home/own-map.csv")" ;; esac

# --- a name no layout of the type has ----------------------------------------
new_user
save_map "$(map_of_type)" "RefNumbe,True,Ref,,1" "Customer,True,Client,,1" "refnumber,False,Ref,,2"
# Each run names them once, where they stand in the file it read: the second
# reads them after the rows the first one wrote back.
for run in 1 2; do
  first="$(grep -n '^RefNumbe,' "$(map_of_type)" | cut -d: -f1)"
  second="$(grep -n '^refnumber,' "$(map_of_type)" | cut -d: -f1)"
  [ "$run" -eq 2 ] || [ "$first $second" = "2 4" ] || fail "the typo map is not as saved"
  invoices "$home/typo.csv"
  [ "$(grep -c "name no column of Invoice" "$home/stderr.txt")" -eq 1 ] || fail "run $run: the file is not named once"
  grep -qF "The Invoice field map \"$(map_of_type)\" has lines" "$home/stderr.txt" || fail "run $run: the file is not named"
  [ "$(grep -cF "  line $first: \"RefNumbe,True,Ref,,1\"" "$home/stderr.txt")" -eq 1 ] || fail "run $run: RefNumbe not named once"
  [ "$(grep -cF "  line $second: \"refnumber,False,Ref,,2\"" "$home/stderr.txt")" -eq 1 ] ||
    fail "run $run: refnumber not named once"
  [ "$(tail -n 1 "$home/stderr.txt" | tr -d '\r')" = "AutoRun - Records Exported" ] || fail "run $run did not export"
  for line in "RefNumbe,True,Ref,,1" "refnumber,False,Ref,,2"; do
    holds_line "$(map_of_type)" "$line" || fail "run $run erased the line $line"
  done
done
case "$(caption "$home/typo.csv")" in Client,*) ;; *) fail "the typo run's captions: $(caption "$home/typo.csv")" ;; esac
ok
