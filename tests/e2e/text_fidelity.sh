#!/usr/bin/env bash
# Text reaches the file exactly as the company holds it: a CR LF written
# as itself and one written as character references, a bare CR, a TAB and
# accented letters, through an unattended export of the customer list by
# the real program, compared byte for byte with a file checked by hand;
# and so from the same company written in each other encoding a company
# may be in. A company that is no well-formed XML in its encoding is
# refused with its line: the run ends with status 1 and writes nothing.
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
refused "$home/twice.qbxml" "$(($(wc -l <"$company") + 1))" "two answers in one file"
ok
