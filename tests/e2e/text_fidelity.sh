#!/usr/bin/env bash
# Text reaches the file exactly as the company holds it: a CR LF written
# as itself and one written as character references, a bare CR, a TAB and
# accented letters, through an unattended export of the customer list by
# the real program, compared byte for byte with a file checked by hand.
# $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin text_fidelity "$1"

golden text_customers.csv "/TXN=Customer List" /EXPORTFORMAT=CSV "/QB_COMPANY_PATH=$expected/text_company.qbxml"
ok
