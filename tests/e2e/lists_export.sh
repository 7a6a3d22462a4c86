#!/usr/bin/env bash
# The unattended export of the sample company's item, group item, assembly
# item, employee and price level lists by the real program, over every name
# from A to ZZZZ, compared byte for byte with files checked by hand: each
# list by name, the item and employee lists with their inactive entries too,
# and the employee list of a company that withholds social security
# numbers. $1: the binary folder.
source "$(dirname "$0")/lib.sh"
e2e_begin lists_export "$1" lists
switches=(/FILTER=REFNO /RANGEFROM=A /RANGETO=ZZZZ /EXPORTFORMAT=CSV)

golden item_list.csv "/TXN=Item List"
golden item_list_inactive.csv "/TXN=Item List" /INCLUDE_INACTIVE
golden group_item_list.csv "/TXN=Group Item List"
golden assembly_item_list.csv "/TXN=Assembly Item List"
golden employee_list.csv "/TXN=Employee List"
golden employee_list_inactive.csv "/TXN=Employee List" /INCLUDE_INACTIVE
golden price_level_list.csv "/TXN=Price Level List"

# The same company, but the application may not read personal data.
sample="$(dirname "$0")/../../data/sample-company.qbxml"
sed 's|<IsPersonalDataAccessAllowed>true</IsPersonalDataAccessAllowed>|<IsPersonalDataAccessAllowed>false</IsPersonalDataAccessAllowed>|' \
  "$sample" >"$home/withheld.qbxml"
grep -q "<IsPersonalDataAccessAllowed>false" "$home/withheld.qbxml" || fail "the sample company names no SSN preference"
golden employee_list_no_ssn.csv "/TXN=Employee List" "/QB_COMPANY_PATH=$home/withheld.qbxml"
ok
