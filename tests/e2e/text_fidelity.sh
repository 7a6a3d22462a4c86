#!/usr/bin/env bash
# Text reaches the file as XML reads the company: a CR LF written as
# character references and a CR so written stay, a raw CR LF and a bare CR
# (line ends a Windows editor or a checkout may write) are one line feed;
# a TAB and accented letters stay. Through an unattended export of the
# customer list by the real program, compared byte for byte with a file
# checked by hand; and so from the same company written in each other
# encoding a company may be in, and with its line ends converted either
# way. A company that is no well-formed XML in its encoding is refused
# with its line: the run ends with status 1 and writes nothing.
# $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin text_fidelity "$1"
company="$expected/text_company.qbxml"

golden text_customers.csv "/TXN=Customer List" /EXPORTFORMAT=CSV "/QB_COMPANY_PATH=$company"

# encoded <declared encoding> <iconv's name for it> <file>: the company
# written in that encoding, declaring it.
encoded() {
  sed "s/encoding=\"utf-8\"/encoding=\"$1\"/" "$company" | iconv -f UTF-8 -t "$2" >"$3" ||
    fail "the company could not be written in $2"
}
encoded ISO-8859-1 ISO-8859-1 "$home/latin1.qbxml"
encoded windows-1252 CP1252 "$home/cp1252.qbxml"
encoded UTF-16 UTF-16 "$home/utf16.qbxml"        # a byte-order mark, then the machine's byte order
encoded UTF-16 UTF-16BE "$home/utf16be.qbxml"    # no mark: told by its first characters
for name in latin1 cp1252 utf16 utf16be; do
  export_to "$home/$name.csv" "/TXN=Customer List" /EXPORTFORMAT=CSV "/QB_COMPANY_PATH=$home/$name.qbxml"
  same "$home/$name.csv" text_customers.csv
done

# with_line_ends <LF|CRLF|CR> <company> <copy>: the company with every line
# end, raw CR LF and bare CR included, written as the one given.
with_line_ends() {
  local eol
  case "$1" in LF) eol='\n' ;; CRLF) eol='\r\n' ;; CR) eol='\r' ;; esac
  python3 -c 'import sys
text = open(sys.argv[1], "rb").read().replace(b"\r\n", b"\n").replace(b"\r", b"\n")
open(sys.argv[2], "wb").write(text.replace(b"\n", sys.argv[3].encode().decode("unicode_escape").encode()))' \
    "$2" "$3" "$eol" || fail "the company could not be written with $1 line ends"
}
# (The company itself is written with CR LF, and a bare CR.)
for ends in LF CR; do
  with_line_ends "$ends" "$company" "$home/text_$ends.qbxml"
  export_to "$home/text_$ends.csv" "/TXN=Customer List" /EXPORTFORMAT=CSV "/QB_COMPANY_PATH=$home/text_$ends.qbxml"
  same "$home/text_$ends.csv" text_customers.csv
done

# The sample company's multi-line memos and notes, its line ends converted:
# the same bytes in every format (a workbook's sheet; its properties hold
# the time it was written), /NO_CRLF's included.
for ends in LF CRLF CR; do with_line_ends "$ends" "$bin/sample-company.qbxml" "$home/sample_$ends.qbxml"; done
for export in "Invoice CSV" "Invoice EXCEL" "Customer List CSV /NO_CRLF"; do
  case "$export" in
    Invoice*) type=Invoice ;;
    *) type="Customer List" ;;
  esac
  read -r -a as <<<"${export#"$type" }"
  extension=csv
  [ "${as[0]}" = EXCEL ] && extension=xlsx
  for ends in LF CRLF CR; do
    out="$home/sample_$ends.$extension"
    export_to "$out" "/TXN=$type" "/EXPORTFORMAT=${as[0]}" "${as[@]:1}" "/QB_COMPANY_PATH=$home/sample_$ends.qbxml"
    [ "$extension" = csv ] || unzip -p "$out" xl/worksheets/sheet1.xml >"$out.sheet" || fail "$out holds no sheet"
    [ "$extension" = csv ] || out="$out.sheet"
    [ "$ends" = LF ] && lf="$out"
    cmp -s "$lf" "$out" || fail "$export: the company with $ends line ends is exported otherwise than with LF"
  done
done

# A company in another encoding is decoded into a temporary file in
# TMPDIR's folder: one that cannot be made there is named with the room
# the text needs.
saved_env=("${program_env[@]}")
program_env+=(TMPDIR="$home/no-such-folder")
attempt "/FILENAME=$home/refused.csv" "/TXN=Customer List" /EXPORTFORMAT=CSV "/QB_COMPANY_PATH=$home/latin1.qbxml"
program_env=("${saved_env[@]}")
[ "$status" -ne 0 ] || fail "a company was read without its temporary file"
[ ! -e "$home/refused.csv" ] || fail "a file was written without the company's temporary file"
grep -q "can be made in \"$home/no-such-folder\" (No such file or directory); the text needs about 1 MB there" \
  "$home/stderr.txt" || fail "the temporary file's folder was not named"

# refused <company> <line> <what>: an unattended run on the company ends
# with status 1, writes no file and names the line.
refused() {
  attempt "/FILENAME=$home/refused.csv" "/TXN=Customer List" /EXPORTFORMAT=CSV "/QB_COMPANY_PATH=$1"
  [ "$status" -eq 1 ] || fail "$3: exit status $status"
  [ ! -e "$home/refused.csv" ] || fail "$3: a file was written"
  grep -q "is not well-formed XML: line $2[,:]" "$home/stderr.txt" || fail "$3: not refused with line $2"
}
line_of() { LC_ALL=C grep -n -m1 "$1" "$2" | cut -d: -f1; }

# A U+FFFE in a customer's job status, written as itself.
sed 's/<JobStatus>None/<JobStatus>No\xEF\xBF\xBEne/' "$company" >"$home/fffe.qbxml"
refused "$home/fffe.qbxml" "$(line_of JobStatus "$home/fffe.qbxml")" "a raw U+FFFE"
# Latin-1 bytes under no declaration (read as UTF-8).
sed '1d' "$home/latin1.qbxml" >"$home/undeclared.qbxml"
refused "$home/undeclared.qbxml" "$(line_of Zo "$home/undeclared.qbxml")" "Latin-1 written as UTF-8"
# An encoding no company is read in.
sed 's/encoding="utf-8"/encoding="EUC-JP"/' "$company" >"$home/euc.qbxml"
refused "$home/euc.qbxml" 1 "an encoding not read"
grep -q 'the encoding "EUC-JP" is not read' "$home/stderr.txt" || fail "the encoding not read was not named"
# Two answers written into one file: the second one's customers would be
# lost.
{ cat "$company"; sed -n '/<QBXML>/,$p' "$company"; } >"$home/twice.qbxml"
# (Its bare CR ends a line too.)
refused "$home/twice.qbxml" "$(($(wc -l <"$company") + 2))" "two answers in one file"
ok
