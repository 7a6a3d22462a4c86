// Every record the generator writes must read like a genuine response: the
// children in protocol order, required children present, values in their
// lexical forms and within their length limits, and every reference naming
// a record that exists.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "qbgen/TextLimits.h"
#include "snapshot_fixture.h"

namespace vxe::qbgen {
namespace {

using namespace testing;

// The tables below are laid out by hand.
// clang-format off
// Child order per element, from the protocol tables. "A|B" are alternatives
// at one place; a trailing "!" marks a child every record must have.
// Charges and credits share one order; so do the two kinds of journal line.
const std::vector<std::string> kCardOrder = {
    "TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "AccountRef!", "PayeeEntityRef",
    "TxnDate!", "Amount!", "CurrencyRef", "ExchangeRate", "AmountInHomeCurrency", "RefNumber", "Memo",
    "IsTaxIncluded", "SalesTaxCodeRef", "ExternalGUID", "ExpenseLineRet", "ItemLineRet|ItemGroupLineRet",
    "DataExtRet"};
// Journal debit and credit lines share this order; it marks no child required, so only order and
// unknown children are checked on them.
const std::vector<std::string> kJournalLineOrder = {"TxnLineID", "AccountRef", "Amount", "TaxAmount", "Memo",
                                                    "EntityRef", "ClassRef", "ItemSalesTaxRef", "BillableStatus"};
// The lines of sales receipts and credit memos, and the group lines of the
// sales documents (each holding lines of its own kind).
const std::vector<std::string> kReceiptLineOrder = {
    "TxnLineID!", "ItemRef", "Desc", "Quantity", "UnitOfMeasure", "OverrideUOMSetRef", "Rate|RatePercent",
    "ClassRef", "Amount", "TaxAmount", "InventorySiteRef", "InventorySiteLocationRef", "SerialNumber|LotNumber",
    "ServiceDate", "SalesTaxCodeRef", "Other1", "Other2", "CreditCardTxnInfo", "DataExtRet"};
// Builds the order for a sales or purchase group line with the given line element at its one
// repeating place; ItemGroupRef, IsPrintItemsInGroup and TotalAmount are required, the group's own
// TxnLineID is not.
std::vector<std::string> groupLineOrder(const std::string& line) {
  return {"TxnLineID", "ItemGroupRef!", "Desc", "Quantity", "UnitOfMeasure", "OverrideUOMSetRef",
          "IsPrintItemsInGroup!", "TotalAmount!", line, "DataExtRet"};
}
// Vendor credits carry CreditAmount where bills carry AmountDue, and list OpenAmount after their
// lines.
const std::vector<std::string> kVendorCreditOrder = {
    "TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "VendorRef!", "APAccountRef",
    "TxnDate!", "CreditAmount!", "CurrencyRef", "ExchangeRate", "CreditAmountInHomeCurrency", "RefNumber", "Memo",
    "IsTaxIncluded", "SalesTaxCodeRef", "ExternalGUID", "LinkedTxn", "ExpenseLineRet",
    "ItemLineRet|ItemGroupLineRet", "OpenAmount", "DataExtRet"};

// Built once on first call and kept for the program; keys are element names, values their ordered
// children. An element missing here can still be checked through the suffix rules in tableFor, and
// one matched by neither is not checked at all.
const std::map<std::string, std::vector<std::string>>& schemaOrder() {
  // Repeating children such as InvoiceLineRet appear once in a list, and the alternatives of one
  // place share a rank, so lines and group lines may interleave. Tables such as
  // UnitOfMeasureSetRet, PriceLevelRet, ReceivePaymentRet and the two bill payment kinds mark
  // nothing required, so only order and unknown children are checked there.
  static const std::map<std::string, std::vector<std::string>> order = {
      {"HostRet", {"ProductName!", "MajorVersion!", "MinorVersion!", "Country", "SupportedQBXMLVersion!",
                   "IsAutomaticLogin", "QBFileMode", "ListMetaData"}},
      {"CompanyRet", {"IsSampleCompany", "CompanyName", "LegalCompanyName", "Address", "AddressBlock",
                      "LegalAddress", "CompanyAddressForCustomer", "CompanyAddressBlockForCustomer", "Phone",
                      "Fax", "Email", "CompanyWebSite", "FirstMonthFiscalYear", "FirstMonthIncomeTaxYear",
                      "CompanyType", "EIN", "SSN", "TaxForm", "SubscribedServices", "AccountantCopy",
                      "DataExtRet"}},
      {"PreferencesRet", {"AccountingPreferences!", "FinanceChargePreferences!", "JobsAndEstimatesPreferences!",
                          "MultiCurrencyPreferences", "MultiLocationInventoryPreferences",
                          "PurchasesAndVendorsPreferences!", "ReportsPreferences!",
                          "SalesAndCustomersPreferences!", "SalesTaxPreferences", "TimeTrackingPreferences",
                          "CurrentAppAccessRights!", "ItemsAndInventoryPreferences"}},
      {"AccountingPreferences", {"IsUsingAccountNumbers!", "IsRequiringAccounts!", "IsUsingClassTracking!",
                                 "AssignClassesTo", "IsUsingAuditTrail!", "IsAssigningJournalEntryNumbers!",
                                 "ClosingDate"}},
      {"FinanceChargePreferences", {"AnnualInterestRate", "MinFinanceCharge", "GracePeriod!",
                                    "FinanceChargeAccountRef", "IsAssessingForOverdueCharges!",
                                    "CalculateChargesFrom!", "IsMarkedToBePrinted!"}},
      {"SalesAndCustomersPreferences", {"DefaultShipMethodRef", "DefaultFOB", "DefaultMarkup",
                                        "IsTrackingReimbursedExpensesAsIncome!", "IsAutoApplyingPayments!",
                                        "PriceLevels"}},
      {"SalesTaxPreferences", {"DefaultItemSalesTaxRef!", "PaySalesTax!", "DefaultTaxableSalesTaxCodeRef!",
                               "DefaultNonTaxableSalesTaxCodeRef!", "IsUsingVendorTaxCode",
                               "IsUsingCustomerTaxCode", "IsUsingAmountsIncludeTax"}},
      {"ItemsAndInventoryPreferences", {"EnhancedInventoryReceivingEnabled", "IsTrackingSerialOrLotNumber",
                                        "isTrackingOnSalesTransactionsEnabled",
                                        "isTrackingOnPurchaseTransactionsEnabled",
                                        "isTrackingOnInventoryAdjustmentEnabled", "isTrackingOnBuildAssemblyEnabled",
                                        "FIFOEnabled", "FIFOEffectiveDate", "IsRSBEnabled", "IsBarcodeEnabled"}},
      {"DataExtDefRet", {"OwnerID", "DataExtID", "DataExtName!", "DataExtType!", "AssignToObject",
                         "DataExtListRequire", "DataExtTxnRequire", "DataExtFormatString"}},
      {"DataExtRet", {"OwnerID", "DataExtName!", "DataExtType!", "DataExtValue!"}},
      {"UnitOfMeasureSetRet", {"ListID", "TimeCreated", "TimeModified", "EditSequence", "Name", "IsActive",
                               "UnitOfMeasureType", "BaseUnit", "RelatedUnit", "DefaultUnit"}},
      {"RelatedUnit", {"Name!", "Abbreviation!", "ConversionRatio!"}},
      {"AccountRet", {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "FullName!",
                      "IsActive", "ParentRef", "Sublevel!", "AccountType!", "SpecialAccountType", "IsTaxAccount",
                      "AccountNumber", "BankNumber", "Desc", "Balance", "TotalBalance", "SalesTaxCodeRef",
                      "TaxLineInfoRet", "CashFlowClassification", "CurrencyRef", "DataExtRet"}},
      {"ClassRet", {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "FullName!", "IsActive",
                    "ParentRef", "Sublevel!"}},
      {"CustomerRet",
       {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "FullName!", "IsActive", "ClassRef",
        "ParentRef", "Sublevel!", "CompanyName", "Salutation", "FirstName", "MiddleName", "LastName", "JobTitle",
        "BillAddress", "BillAddressBlock", "ShipAddress", "ShipAddressBlock", "ShipToAddress", "Phone",
        "AltPhone", "Fax", "Email", "Cc", "Contact", "AltContact", "AdditionalContactRef", "ContactsRet",
        "CustomerTypeRef", "TermsRef", "SalesRepRef", "Balance", "TotalBalance", "SalesTaxCodeRef",
        "ItemSalesTaxRef", "SalesTaxCountry", "ResaleNumber", "AccountNumber", "CreditLimit",
        "PreferredPaymentMethodRef", "CreditCardInfo", "JobStatus", "JobStartDate", "JobProjectedEndDate",
        "JobEndDate", "JobDesc", "JobTypeRef", "Notes", "AdditionalNotesRet", "PreferredDeliveryMethod",
        "PriceLevelRef", "ExternalGUID", "TaxRegistrationNumber", "CurrencyRef", "DataExtRet"}},
      {"ShipToAddress", {"Name!", "Addr1", "Addr2", "Addr3", "Addr4", "Addr5", "City", "State", "PostalCode",
                         "Country", "Note", "DefaultShipTo"}},
      {"VendorRet",
       {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "IsActive", "ClassRef",
        "IsTaxAgency", "CompanyName", "Salutation", "FirstName", "MiddleName", "LastName", "JobTitle",
        "VendorAddress", "VendorAddressBlock", "ShipAddress", "Phone", "AltPhone", "Fax", "Email", "Cc",
        "Contact", "AltContact", "AdditionalContactRef", "ContactsRet", "NameOnCheck", "AccountNumber", "Notes",
        "AdditionalNotesRet", "VendorTypeRef", "TermsRef", "CreditLimit", "VendorTaxIdent",
        "IsVendorEligibleFor1099", "Balance", "BillingRateRef", "ExternalGUID", "SalesTaxCodeRef",
        "SalesTaxCountry", "IsSalesTaxAgency", "SalesTaxReturnRef", "TaxRegistrationNumber", "ReportingPeriod",
        "IsTaxTrackedOnPurchases", "TaxOnPurchasesAccountRef", "IsTaxTrackedOnSales", "TaxOnSalesAccountRef",
        "IsTaxOnTax", "PrefillAccountRef", "CurrencyRef", "DataExtRet"}},
      {"EmployeeRet",
       {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "IsActive", "Salutation",
        "FirstName", "MiddleName", "LastName", "JobTitle", "SupervisorRef", "Department", "Description",
        "TargetBonus", "EmployeeAddress", "PrintAs", "Phone", "Mobile", "Pager", "PagerPIN", "AltPhone", "Fax",
        "SSN", "Email", "AdditionalContactRef", "EmergencyContacts", "EmployeeType", "PartOrFullTime", "Exempt",
        "KeyEmployee", "Gender", "HiredDate", "OriginalHireDate", "AdjustedServiceDate", "ReleasedDate",
        "BirthDate", "USCitizen", "Ethnicity", "Disabled", "DisabilityDesc", "OnFile", "WorkAuthExpireDate",
        "USVeteran", "MilitaryStatus", "AccountNumber", "Notes", "AdditionalNotesRet", "BillingRateRef",
        "EmployeePayrollInfo", "ExternalGUID", "DataExtRet"}},
      {"EmployeePayrollInfo", {"PayPeriod", "ClassRef", "ClearEarnings|Earnings", "UseTimeDataToCreatePaychecks",
                               "SickHours", "VacationHours"}},
      {"ItemServiceRet",
       {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "FullName!", "BarCodeValue",
        "IsActive", "ClassRef", "ParentRef", "Sublevel!", "UnitOfMeasureSetRef", "IsTaxIncluded",
        "SalesTaxCodeRef", "SalesOrPurchase|SalesAndPurchase", "ExternalGUID", "DataExtRet"}},
      {"ItemNonInventoryRet",
       {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "FullName!", "BarCodeValue",
        "IsActive", "ClassRef", "ParentRef", "Sublevel!", "ManufacturerPartNumber", "UnitOfMeasureSetRef",
        "IsTaxIncluded", "SalesTaxCodeRef", "SalesOrPurchase|SalesAndPurchase", "ExternalGUID", "DataExtRet"}},
      {"ItemOtherChargeRet",
       {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "FullName!", "BarCodeValue",
        "IsActive", "ClassRef", "ParentRef", "Sublevel!", "IsTaxIncluded", "SalesTaxCodeRef",
        "SalesOrPurchase|SalesAndPurchase", "SpecialItemType", "ExternalGUID", "DataExtRet"}},
      {"SalesOrPurchase", {"Desc", "Price|PricePercent", "AccountRef"}},
      {"SalesAndPurchase", {"SalesDesc", "SalesPrice", "IncomeAccountRef", "PurchaseDesc", "PurchaseCost",
                            "PurchaseTaxCodeRef", "ExpenseAccountRef", "PrefVendorRef"}},
      {"ItemInventoryRet",
       {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "FullName!", "BarCodeValue",
        "IsActive", "ClassRef", "ParentRef", "Sublevel!", "ManufacturerPartNumber", "UnitOfMeasureSetRef",
        "IsTaxIncluded", "SalesTaxCodeRef", "SalesDesc", "SalesPrice", "IncomeAccountRef", "PurchaseDesc",
        "PurchaseCost", "PurchaseTaxCodeRef", "COGSAccountRef", "PrefVendorRef", "AssetAccountRef",
        "ReorderPoint", "Max", "QuantityOnHand", "AverageCost", "QuantityOnOrder", "QuantityOnSalesOrder",
        "ExternalGUID", "DataExtRet"}},
      {"ItemInventoryAssemblyRet",
       {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "FullName!", "BarCodeValue",
        "IsActive", "ClassRef", "ParentRef", "Sublevel!", "ManufacturerPartNumber", "UnitOfMeasureSetRef",
        "IsTaxIncluded", "SalesTaxCodeRef", "SalesDesc", "SalesPrice", "IncomeAccountRef", "PurchaseDesc",
        "PurchaseCost", "PurchaseTaxCodeRef", "COGSAccountRef", "PrefVendorRef", "AssetAccountRef", "BuildPoint",
        "Max", "QuantityOnHand", "AverageCost", "QuantityOnOrder", "QuantityOnSalesOrder", "ExternalGUID",
        "ItemInventoryAssemblyLine", "DataExtRet"}},
      {"ItemInventoryAssemblyLine", {"ItemInventoryRef!", "Quantity"}},
      {"ItemFixedAssetRet",
       {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "BarCodeValue", "IsActive",
        "ClassRef", "AcquiredAs!", "PurchaseDesc!", "PurchaseDate!", "PurchaseCost", "VendorOrPayeeName",
        "AssetAccountRef", "FixedAssetSalesInfo", "AssetDesc", "Location", "PONumber", "SerialNumber",
        "WarrantyExpDate", "Notes", "AssetNumber", "CostBasis", "YearEndAccumulatedDepreciation",
        "YearEndBookValue", "ExternalGUID", "DataExtRet"}},
      {"ItemSubtotalRet", {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "BarCodeValue",
                           "IsActive", "ItemDesc", "SpecialItemType", "ExternalGUID", "DataExtRet"}},
      {"ItemDiscountRet",
       {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "FullName!", "BarCodeValue",
        "IsActive", "ClassRef", "ParentRef", "Sublevel!", "ItemDesc", "SalesTaxCodeRef",
        "DiscountRate|DiscountRatePercent", "AccountRef", "ExternalGUID", "DataExtRet"}},
      {"ItemPaymentRet", {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "BarCodeValue",
                          "IsActive", "ClassRef", "ItemDesc", "DepositToAccountRef", "PaymentMethodRef",
                          "ExternalGUID", "DataExtRet"}},
      {"ItemSalesTaxRet", {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "BarCodeValue",
                           "IsActive", "ClassRef", "ItemDesc", "TaxRate", "TaxVendorRef", "SalesTaxReturnLineRef",
                           "ExternalGUID", "DataExtRet"}},
      {"ItemSalesTaxGroupRet", {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!",
                                "BarCodeValue", "IsActive", "ItemDesc", "ExternalGUID", "ItemSalesTaxRef",
                                "DataExtRet"}},
      {"ItemGroupRet", {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "BarCodeValue",
                        "IsActive", "ItemDesc", "UnitOfMeasureSetRef", "IsPrintItemsInGroup", "SpecialItemType",
                        "ExternalGUID", "ItemGroupLine", "DataExtRet"}},
      {"ItemGroupLine", {"ItemRef", "Quantity", "UnitOfMeasure"}},
      {"PriceLevelRet", {"ListID", "TimeCreated", "TimeModified", "EditSequence", "Name", "IsActive",
                         "PriceLevelType", "PriceLevelFixedPercentage|PriceLevelPerItemRet", "CurrencyRef"}},
      {"PriceLevelPerItemRet", {"ItemRef!", "CustomPrice|CustomPricePercent"}},
      {"InvoiceRet",
       {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "CustomerRef!", "ClassRef",
        "ARAccountRef", "TemplateRef", "TxnDate!", "RefNumber", "BillAddress", "BillAddressBlock", "ShipAddress",
        "ShipAddressBlock", "IsPending", "IsFinanceCharge", "PONumber", "TermsRef", "DueDate", "SalesRepRef",
        "FOB", "ShipDate", "ShipMethodRef", "Subtotal", "ItemSalesTaxRef", "SalesTaxPercentage", "SalesTaxTotal",
        "AppliedAmount", "BalanceRemaining", "CurrencyRef", "ExchangeRate", "BalanceRemainingInHomeCurrency",
        "Memo", "IsPaid", "CustomerMsgRef", "IsToBePrinted", "IsToBeEmailed", "IsTaxIncluded",
        "CustomerSalesTaxCodeRef", "SuggestedDiscountAmount", "SuggestedDiscountDate", "Other", "ExternalGUID",
        "LinkedTxn", "InvoiceLineRet|InvoiceLineGroupRet", "DataExtRet"}},
      {"LinkedTxn", {"TxnID!", "TxnType!", "TxnDate!", "RefNumber", "LinkType", "Amount!"}},
      {"InvoiceLineRet",
       {"TxnLineID!", "ItemRef", "Desc", "Quantity", "UnitOfMeasure", "OverrideUOMSetRef", "Rate|RatePercent",
        "ClassRef", "Amount", "TaxAmount", "InventorySiteRef", "InventorySiteLocationRef",
        "SerialNumber|LotNumber", "ServiceDate", "SalesTaxCodeRef", "Other1", "Other2", "DataExtRet"}},
      {"InvoiceLineGroupRet", {"TxnLineID", "ItemGroupRef!", "Desc", "Quantity", "UnitOfMeasure",
                               "OverrideUOMSetRef", "IsPrintItemsInGroup!", "TotalAmount!", "InvoiceLineRet",
                               "DataExtRet"}},
      {"CheckRet", {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "AccountRef!",
                    "PayeeEntityRef", "RefNumber", "TxnDate!", "Amount!", "CurrencyRef", "ExchangeRate",
                    "AmountInHomeCurrency", "Memo", "Address", "AddressBlock", "IsToBePrinted", "IsTaxIncluded",
                    "SalesTaxCodeRef", "ExternalGUID", "LinkedTxn", "ExpenseLineRet", "ItemLineRet|ItemGroupLineRet",
                    "DataExtRet"}},
      {"CreditCardChargeRet", kCardOrder},
      {"CreditCardCreditRet", kCardOrder},
      {"ExpenseLineRet", {"TxnLineID!", "AccountRef", "Amount", "TaxAmount", "Memo", "CustomerRef", "ClassRef",
                          "SalesTaxCodeRef", "BillableStatus", "SalesRepRef", "DataExtRet"}},
      {"ItemLineRet", {"TxnLineID!", "ItemRef", "InventorySiteRef", "InventorySiteLocationRef",
                       "SerialNumber|LotNumber", "Desc", "Quantity", "UnitOfMeasure", "OverrideUOMSetRef", "Cost",
                       "Amount", "TaxAmount", "CustomerRef", "ClassRef", "SalesTaxCodeRef", "BillableStatus",
                       "SalesRepRef", "DataExtRet"}},
      {"JournalEntryRet", {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "TxnDate!",
                           "RefNumber", "IsAdjustment", "IsHomeCurrencyAdjustment", "IsAmountsEnteredInHomeCurrency",
                           "CurrencyRef", "ExchangeRate", "ExternalGUID", "JournalDebitLine|JournalCreditLine",
                           "DataExtRet"}},
      {"JournalDebitLine", kJournalLineOrder},
      {"JournalCreditLine", kJournalLineOrder},
      {"DepositRet", {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "TxnDate!",
                      "DepositToAccountRef!", "Memo", "DepositTotal", "CurrencyRef", "ExchangeRate",
                      "DepositTotalInHomeCurrency", "CashBackInfoRet", "ExternalGUID", "DepositLineRet",
                      "DataExtRet"}},
      {"DepositLineRet", {"TxnType", "TxnID", "TxnLineID!", "PaymentTxnLineID", "EntityRef", "AccountRef", "Memo",
                          "CheckNumber", "PaymentMethodRef", "ClassRef", "Amount"}},
      {"TimeTrackingRet", {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "TxnDate!",
                           "EntityRef!", "CustomerRef", "ItemServiceRef", "Duration!", "ClassRef",
                           "PayrollItemWageRef", "Notes", "BillableStatus", "ExternalGUID"}},
      {"TransferRet", {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "TxnDate",
                       "TransferFromAccountRef", "FromAccountBalance", "TransferToAccountRef", "ToAccountBalance",
                       "ClassRef", "Amount", "Memo"}},
      {"OtherNameRet", {"ListID!", "TimeCreated!", "TimeModified!", "EditSequence!", "Name!", "IsActive",
                        "CompanyName", "Salutation", "FirstName", "MiddleName", "LastName", "OtherNameAddress",
                        "OtherNameAddressBlock", "Phone", "AltPhone", "Fax", "Email", "Contact", "AltContact",
                        "AccountNumber", "Notes", "ExternalGUID", "DataExtRet"}},
      {"SalesOrderRet",
       {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "CustomerRef!", "ClassRef",
        "TemplateRef", "TxnDate!", "RefNumber", "BillAddress", "BillAddressBlock", "ShipAddress",
        "ShipAddressBlock", "PONumber", "TermsRef", "DueDate", "SalesRepRef", "FOB", "ShipDate", "ShipMethodRef",
        "Subtotal", "ItemSalesTaxRef", "SalesTaxPercentage", "SalesTaxTotal", "TotalAmount", "CurrencyRef",
        "ExchangeRate", "TotalAmountInHomeCurrency", "IsManuallyClosed", "IsFullyInvoiced", "Memo",
        "CustomerMsgRef", "IsToBePrinted", "IsToBeEmailed", "IsTaxIncluded", "CustomerSalesTaxCodeRef", "Other",
        "ExternalGUID", "LinkedTxn", "SalesOrderLineRet|SalesOrderLineGroupRet", "DataExtRet"}},
      {"SalesOrderLineRet",
       {"TxnLineID!", "ItemRef", "Desc", "Quantity", "UnitOfMeasure", "OverrideUOMSetRef", "Rate|RatePercent",
        "ClassRef", "Amount", "TaxAmount", "InventorySiteRef", "InventorySiteLocationRef", "SerialNumber|LotNumber",
        "SalesTaxCodeRef", "Invoiced", "IsManuallyClosed", "Other1", "Other2", "DataExtRet"}},
      {"SalesOrderLineGroupRet", groupLineOrder("SalesOrderLineRet")},
      {"SalesReceiptRet",
       {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "CustomerRef", "ClassRef",
        "TemplateRef", "TxnDate!", "RefNumber", "BillAddress", "BillAddressBlock", "ShipAddress",
        "ShipAddressBlock", "IsPending", "CheckNumber", "PaymentMethodRef", "DueDate", "SalesRepRef", "ShipDate",
        "ShipMethodRef", "FOB", "Subtotal", "ItemSalesTaxRef", "SalesTaxPercentage", "SalesTaxTotal",
        "TotalAmount", "CurrencyRef", "ExchangeRate", "TotalAmountInHomeCurrency", "Memo", "CustomerMsgRef",
        "IsToBePrinted", "IsToBeEmailed", "IsTaxIncluded", "CustomerSalesTaxCodeRef", "DepositToAccountRef",
        "CreditCardTxnInfo", "Other", "ExternalGUID", "SalesReceiptLineRet|SalesReceiptLineGroupRet",
        "DataExtRet"}},
      {"SalesReceiptLineRet", kReceiptLineOrder},
      {"SalesReceiptLineGroupRet", groupLineOrder("SalesReceiptLineRet")},
      {"EstimateRet",
       {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "CustomerRef!", "ClassRef",
        "TemplateRef", "TxnDate!", "RefNumber", "BillAddress", "BillAddressBlock", "ShipAddress",
        "ShipAddressBlock", "IsActive", "PONumber", "TermsRef", "DueDate", "SalesRepRef", "FOB", "Subtotal",
        "ItemSalesTaxRef", "SalesTaxPercentage", "SalesTaxTotal", "TotalAmount", "CurrencyRef", "ExchangeRate",
        "TotalAmountInHomeCurrency", "Memo", "CustomerMsgRef", "IsToBeEmailed", "IsTaxIncluded",
        "CustomerSalesTaxCodeRef", "Other", "ExternalGUID", "LinkedTxn", "EstimateLineRet|EstimateLineGroupRet",
        "DataExtRet"}},
      {"EstimateLineRet",
       {"TxnLineID!", "ItemRef", "Desc", "Quantity", "UnitOfMeasure", "OverrideUOMSetRef", "Rate|RatePercent",
        "ClassRef", "Amount", "TaxAmount", "InventorySiteRef", "InventorySiteLocationRef", "SalesTaxCodeRef",
        "MarkupRate|MarkupRatePercent", "Other1", "Other2", "DataExtRet"}},
      {"EstimateLineGroupRet", groupLineOrder("EstimateLineRet")},
      {"CreditMemoRet",
       {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "CustomerRef!", "ClassRef",
        "ARAccountRef", "TemplateRef", "TxnDate!", "RefNumber", "BillAddress", "BillAddressBlock", "ShipAddress",
        "ShipAddressBlock", "IsPending", "PONumber", "TermsRef", "DueDate", "SalesRepRef", "FOB", "ShipDate",
        "ShipMethodRef", "Subtotal", "ItemSalesTaxRef", "SalesTaxPercentage", "SalesTaxTotal", "TotalAmount",
        "CreditRemaining", "CurrencyRef", "ExchangeRate", "CreditRemainingInHomeCurrency", "Memo",
        "CustomerMsgRef", "IsToBePrinted", "IsToBeEmailed", "IsTaxIncluded", "CustomerSalesTaxCodeRef", "Other",
        "ExternalGUID", "LinkedTxn", "CreditMemoLineRet|CreditMemoLineGroupRet", "DataExtRet"}},
      {"CreditMemoLineRet", kReceiptLineOrder},
      {"CreditMemoLineGroupRet", groupLineOrder("CreditMemoLineRet")},
      {"ReceivePaymentRet",
       {"TxnID", "TimeCreated", "TimeModified", "EditSequence", "TxnNumber", "CustomerRef", "ARAccountRef",
        "TxnDate", "RefNumber", "TotalAmount", "CurrencyRef", "ExchangeRate", "TotalAmountInHomeCurrency",
        "PaymentMethodRef", "Memo", "DepositToAccountRef", "CreditCardTxnInfo", "UnusedPayment", "UnusedCredits",
        "ExternalGUID", "AppliedToTxnRet", "DataExtRet"}},
      {"AppliedToTxnRet", {"TxnID!", "TxnType!", "TxnDate", "RefNumber", "BalanceRemaining", "Amount",
                           "DiscountAmount", "DiscountAccountRef", "DiscountClassRef", "LinkedTxn"}},
      {"ChargeRet",
       {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "CustomerRef!", "TxnDate",
        "RefNumber", "ItemRef", "InventorySiteRef", "InventorySiteLocationRef", "Quantity", "UnitOfMeasure",
        "OverrideUOMSetRef", "Rate", "Amount", "BalanceRemaining", "Desc", "ARAccountRef", "ClassRef", "BilledDate",
        "DueDate", "IsPaid", "ExternalGUID", "LinkedTxn", "DataExtRet"}},
      {"BillRet",
       {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "VendorRef!", "VendorAddress",
        "APAccountRef", "TxnDate!", "DueDate", "AmountDue!", "CurrencyRef", "ExchangeRate",
        "AmountDueInHomeCurrency", "RefNumber", "TermsRef", "Memo", "IsTaxIncluded", "SalesTaxCodeRef", "IsPaid",
        "ExternalGUID", "LinkedTxn", "ExpenseLineRet", "ItemLineRet|ItemGroupLineRet", "OpenAmount",
        "DataExtRet"}},
      {"ItemGroupLineRet", {"TxnLineID", "ItemGroupRef!", "Desc", "Quantity", "UnitOfMeasure", "OverrideUOMSetRef",
                            "TotalAmount!", "ItemLineRet", "DataExt"}},
      {"ItemReceiptRet",
       {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "VendorRef!",
        "APAccountRef|LiabilityAccountRef", "TxnDate!", "TotalAmount!", "CurrencyRef", "ExchangeRate",
        "TotalAmountInHomeCurrency", "RefNumber", "Memo", "IsTaxIncluded", "SalesTaxCodeRef", "ExternalGUID",
        "LinkedTxn", "ExpenseLineRet", "ItemLineRet|ItemGroupLineRet", "DataExtRet"}},
      {"VendorCreditRet", kVendorCreditOrder},
      {"BillPaymentCheckRet",
       {"TxnID", "TimeCreated", "TimeModified", "EditSequence", "TxnNumber", "PayeeEntityRef", "APAccountRef",
        "TxnDate", "BankAccountRef", "Amount", "CurrencyRef", "ExchangeRate", "AmountInHomeCurrency", "RefNumber",
        "Memo", "Address", "AddressBlock", "IsToBePrinted", "ExternalGUID", "AppliedToTxnRet", "DataExtRet"}},
      {"BillPaymentCreditCardRet",
       {"TxnID", "TimeCreated", "TimeModified", "EditSequence", "TxnNumber", "PayeeEntityRef", "APAccountRef",
        "TxnDate", "CreditCardAccountRef", "Amount", "CurrencyRef", "ExchangeRate", "AmountInHomeCurrency",
        "RefNumber", "Memo", "ExternalGUID", "AppliedToTxnRet", "DataExtRet"}},
      {"PurchaseOrderRet",
       {"TxnID!", "TimeCreated!", "TimeModified!", "EditSequence!", "TxnNumber", "VendorRef", "ClassRef",
        "InventorySiteRef", "ShipToEntityRef", "TemplateRef", "TxnDate!", "RefNumber", "VendorAddress",
        "VendorAddressBlock", "ShipAddress", "ShipAddressBlock", "TermsRef", "DueDate", "ExpectedDate",
        "ShipMethodRef", "FOB", "TotalAmount", "CurrencyRef", "ExchangeRate", "TotalAmountInHomeCurrency",
        "IsManuallyClosed", "IsFullyReceived", "Memo", "VendorMsg", "IsToBePrinted", "IsToBeEmailed",
        "IsTaxIncluded", "SalesTaxCodeRef", "Other1", "Other2", "ExternalGUID", "LinkedTxn",
        "PurchaseOrderLineRet|PurchaseOrderLineGroupRet", "DataExtRet"}},
      {"PurchaseOrderLineRet",
       {"TxnLineID!", "ItemRef", "ManufacturerPartNumber", "Desc", "Quantity", "UnitOfMeasure",
        "OverrideUOMSetRef", "Rate", "ClassRef", "Amount", "TaxAmount", "InventorySiteLocationRef", "CustomerRef",
        "ServiceDate", "SalesTaxCodeRef", "ReceivedQuantity", "UnbilledQuantity", "IsBilled", "IsManuallyClosed",
        "Other1", "Other2", "DataExtRet"}},
      {"PurchaseOrderLineGroupRet", groupLineOrder("PurchaseOrderLineRet")},
      {"TxnDeletedRet", {"TxnDelType!", "TxnID!", "TimeCreated!", "TimeDeleted!", "RefNumber"}},
  };
  return order;
}

// clang-format on

const std::vector<std::string>& addressOrder() {
  // Used for every element whose name ends in "Address" and has no table of its own; none of its
  // children is required.
  static const std::vector<std::string> order = {"Addr1", "Addr2", "Addr3",      "Addr4",   "Addr5",
                                                 "City",  "State", "PostalCode", "Country", "Note"};
  return order;
}

// The size check comes first so the start position given to compare is never below zero; e.g.
// "ClassRef" and "Ref" compare from position 5.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The table for an element, by its name and the names that share a form.
const std::vector<std::string>* tableFor(const std::string& name) {
  // An element ending in "Ref" without its own table may hold ListID then FullName, each optional.
  static const std::vector<std::string> ref = {"ListID", "FullName"};
  static const std::vector<std::string> block = {"Addr1", "Addr2", "Addr3", "Addr4", "Addr5"};
  // An exact table wins over the suffix rules, so LinkedTxn or ShipToAddress use their own lists.
  auto it = schemaOrder().find(name);
  if (it != schemaOrder().end()) return &it->second;
  // Address blocks hold only the five lines, so a City inside BillAddressBlock is reported as
  // unknown.
  if (endsWith(name, "AddressBlock")) return &block;
  // Any other name ending in "Address", e.g. BillAddress or VendorAddress, takes the shared
  // address list.
  if (endsWith(name, "Address") && name != "ShipToAddress") return &addressOrder();
  // AdditionalContactRef gets no table, so its children go unchecked; every other "Ref" element,
  // e.g. UnitOfMeasureSetRef, takes the ListID and FullName list.
  if (endsWith(name, "Ref") && name != "AdditionalContactRef") return &ref;
  // Elements such as Earnings, ListMetaData or TaxLineInfoRet match nothing, and checkNode skips
  // them.
  return nullptr;
}

// Problems with the children of `node` against its table, one per line.
void checkNode(const pugi::xml_node& node, std::set<std::string>& problems) {
  const auto* table = tableFor(node.name());
  if (!table) return;
  // rank gives each allowed child name its place in the table; e.g. in InvoiceLineRet
  // "Rate|RatePercent" sits at 6, so Rate and RatePercent both rank 6.
  std::map<std::string, std::size_t> rank;
  for (std::size_t i = 0; i < table->size(); ++i) {
    std::string entry = (*table)[i];
    // The required marker is stripped before ranking, so "TxnID!" ranks as TxnID.
    if (entry.back() == '!') entry.pop_back();
    std::stringstream alternatives(entry);
    // getline splits the entry at each "|"; an entry without one yields the name alone.
    for (std::string alt; std::getline(alternatives, alt, '|');) rank[alt] = i;
  }
  // Rank of the last known child; starting at 0 lets the first child sit anywhere.
  std::size_t last = 0;
  // Names met among the children, for the required check after the loop.
  std::set<std::string> seen;
  for (auto child : node.children()) {
    // Text, comments and other non-element nodes are ignored.
    if (child.type() != pugi::node_element) continue;
    auto r = rank.find(child.name());
    // An unknown child is reported and skipped without moving last, so one stray element does not
    // set off order reports for the children after it.
    if (r == rank.end()) {
      problems.insert(std::string(node.name()) + ": unknown child " + child.name());
      continue;
    }
    // Only a lower rank counts as out of order; equal ranks pass, which lets repeated children and
    // alternatives of one place follow each other. Worked case: TxnLineID (0), Amount (8), Desc
    // (2) reports Desc, as 2 is below 8.
    if (r->second < last) problems.insert(std::string(node.name()) + ": " + child.name() + " out of order");
    // last takes the reported child's rank too, so after Desc at 2 a following Quantity at 3
    // passes and only the first misplaced child is named.
    last = r->second;
    // A repeated name is kept once.
    seen.insert(child.name());
  }
  // Each required entry must have been seen under its own name; problems is a set, so the same
  // message from many records appears once and names the element kind, not the record.
  for (const auto& entry : *table)
    if (entry.back() == '!' && !seen.count(entry.substr(0, entry.size() - 1)))
      problems.insert(std::string(node.name()) + ": required " + entry.substr(0, entry.size() - 1) + " missing");
}

// Runs checkNode on every element below the document, depth first through pugixml's tree walker,
// and returns the distinct messages; an empty set means every checked element matched its table.
std::set<std::string> schemaProblems(const pugi::xml_document& doc) {
  std::set<std::string> problems;
  // for_each returns true for every node, so the walk never stops early; the walker reaches the
  // shared set through a pointer.
  struct Walker : pugi::xml_tree_walker {
    std::set<std::string>* problems;
    bool for_each(pugi::xml_node& n) override {
      if (n.type() == pugi::node_element) checkNode(n, *problems);
      return true;
    }
  } walker;
  // The pointer is set before the walk, and problems outlives it.
  walker.problems = &problems;
  pugi::xml_node root = doc;  // traverse() is not const; a node handle is
  // traverse calls for_each on each descendant of root in document order.
  root.traverse(walker);
  return problems;
}

// An edition and the version to generate it at; the non-US cases leave the version blank.
struct EditionCase {
  const char* edition;
  const char* version;
};
// The US cases span early, middle and latest versions; for the other editions the tests below pass
// "13.0", the same default everyKind uses.
const EditionCase kEditions[] = {{"US", "13.0"}, {"US", "7.0"}, {"US", "2.0"}, {"US", "1.0"},
                                 {"UK3.0", ""},  {"CA3.0", ""}, {"AU3.0", ""}};

// Every record of every edition's everyKind company must match its table; the parse result is
// asserted first, so a broken document stops the test before the schema walk.
TEST(SnapshotSchema, ChildrenFollowProtocolOrderAndRequiredOnesArePresent) {
  for (const auto& ed : kEditions) {
    // *ed.version is false for a blank version, which picks "13.0".
    const auto& c = company(everyKind(ed.edition, *ed.version ? ed.version : "13.0"));
    // description() gives pugixml's text for the parse status.
    ASSERT_TRUE(c.result) << c.result.description();
    const auto problems = schemaProblems(c.doc);
    std::string all;
    // Problems are joined one per line into the failure message.
    for (const auto& p : problems) all += p + "\n";
    // The message names edition and version, with the version blank for non-US cases.
    EXPECT_TRUE(problems.empty()) << ed.edition << " " << ed.version << ":\n" << all;
  }
}

// Banking records are raised to 30 and invoices cut to 10, and the company is generated and parsed
// here without the cache, with pugixml's default flags.
TEST(SnapshotSchema, BankingRecordsFollowProtocolOrderAndTheirIdsAreUnique) {
  for (const auto& ed : kEditions) {
    GeneratorOptions o = everyFeature(ed.edition, *ed.version ? ed.version : "13.0");
    o.invoices = 10;
    o.banking = 30;
    const std::string text = generateCompany(o);
    pugi::xml_document doc;
    // load_buffer's result converts to true only on a successful parse.
    ASSERT_TRUE(doc.load_buffer(text.data(), text.size()));
    const auto problems = schemaProblems(doc);
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << ed.edition << " " << ed.version << ":\n" << all;
    // ids is rebuilt per edition, so the same ID in two editions' companies is allowed.
    std::set<std::string> ids;
    // Every TxnID and TxnLineID in the document, including those nested in other records, must be
    // distinct.
    for (const auto& node : nodes(doc, "//TxnID | //TxnLineID"))
      EXPECT_TRUE(ids.insert(node.child_value()).second) << node.child_value();
    // At least one journal entry must be among the banking records, so the journal line order gets
    // exercised.
    EXPECT_GT(nodes(doc, "//JournalEntryRet").size(), 0u);
  }
}

// Hand-made records check the checker itself: one misplaced child, one unknown child and one
// missing required child each yield their message. R has no table and is not checked.
TEST(SnapshotSchema, TheOrderCheckCatchesMisplacedUnknownAndMissingChildren) {
  pugi::xml_document doc;
  doc.load_string(
      "<R><InvoiceLineRet><TxnLineID>1-1</TxnLineID><Amount>1.00</Amount><Desc>x</Desc></InvoiceLineRet>"
      "<ClassRet><ListID>1</ListID><Colour>red</Colour></ClassRet></R>");
  // Only the three messages below are checked; other messages in the set do not fail the test.
  const auto problems = schemaProblems(doc);
  // Desc ranks 2 but follows Amount at 8.
  EXPECT_TRUE(problems.count("InvoiceLineRet: Desc out of order"));
  EXPECT_TRUE(problems.count("ClassRet: unknown child Colour"));
  // ClassRet lacks other required children as well; only Sublevel's message is checked.
  EXPECT_TRUE(problems.count("ClassRet: required Sublevel missing"));
}

// Each named element, wherever it occurs, must match its lexical form in full; regex_match rejects
// a value with anything before or after the form.
TEST(SnapshotSchema, ValuesHaveTheirLexicalForms) {
  // Exactly two decimals: "-12.50" matches, "12.5" and "12" do not.
  const std::regex amount(R"(-?\d+\.\d\d)");
  // An integer, or a fraction ending in a nonzero digit: "2", "2.5" and "0.125" match; "2.0",
  // "2.50" and "2." do not.
  const std::regex decimal(R"(-?\d+(\.\d*[1-9])?)");  // no needless decimals
  const std::regex date(R"(\d{4}-\d\d-\d\d)");
  // Whole seconds and a numeric offset; a trailing "Z" does not match.
  const std::regex dateTime(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)");
  // Upper-case hex digits, a hyphen and exactly ten decimal digits.
  const std::regex id(R"([0-9A-F]+-\d{10})");
  const std::regex boolean("true|false");
  // Names are matched exactly, so Amount does not cover TotalAmount or TaxAmount, which have
  // entries of their own.
  const std::map<std::string, const std::regex*> forms = {
      {"Amount", &amount},
      {"Subtotal", &amount},
      {"SalesTaxTotal", &amount},
      {"AppliedAmount", &amount},
      {"BalanceRemaining", &amount},
      {"BalanceRemainingInHomeCurrency", &amount},
      {"TotalAmount", &amount},
      {"TaxAmount", &amount},
      {"Balance", &amount},
      {"TotalBalance", &amount},
      {"CreditLimit", &amount},
      {"Quantity", &decimal},
      {"Rate", &decimal},
      {"RatePercent", &decimal},
      {"SalesPrice", &decimal},
      {"PurchaseCost", &decimal},
      {"Price", &decimal},
      {"SalesTaxPercentage", &decimal},
      {"ExchangeRate", &decimal},
      {"QuantityOnHand", &decimal},
      {"TaxRate", &decimal},
      {"TxnDate", &date},
      {"DueDate", &date},
      {"ShipDate", &date},
      {"ServiceDate", &date},
      {"TimeCreated", &dateTime},
      {"TimeModified", &dateTime},
      {"TxnID", &id},
      {"TxnLineID", &id},
      {"ListID", &id},
      {"IsActive", &boolean},
      {"IsPaid", &boolean},
      {"IsToBePrinted", &boolean},
      {"IsToBeEmailed", &boolean},
  };
  for (const auto& ed : kEditions) {
    const auto& c = company(everyKind(ed.edition, *ed.version ? ed.version : "13.0"));
    // Values checked per element name, for the guards after the loop.
    std::map<std::string, int> checked;
    for (const auto& [name, form] : forms) {
      const std::string xpath = "//" + name;
      // xpath outlives the nodes call, so its c_str stays valid there.
      for (const auto& n : nodes(c.doc, xpath.c_str())) {
        ++checked[name];
        // ASSERT ends the test at the first bad value, naming the element and its text.
        ASSERT_TRUE(std::regex_match(n.child_value(), *form)) << name << " = \"" << n.child_value() << "\"";
      }
    }
    // The counts guard against the forms passing only because nothing matched.
    EXPECT_GT(checked["Amount"], 100);
    EXPECT_GT(checked["Quantity"], 100);
  }
}

// Text limits per element, measured with utf8Length, plus a tax code limit that depends on the
// edition.
TEST(SnapshotSchema, TextsKeepWithinTheirLengthLimits) {
  struct Limit {
    const char* xpath;
    std::size_t max;
  };
  // An xpath that matches nothing in an edition passes; each limit binds only where its element
  // occurs.
  const Limit limits[] = {
      {"//CustomerRet/Name", 41},
      {"//VendorRet/Name", 41},
      {"//AccountRet/Name", 31},
      {"//AccountRet/AccountNumber", 7},
      {"//ClassRet/Name", 31},
      {"//ItemQueryRs/*/Name", 31},
      {"//InvoiceRet/RefNumber", 11},
      {"//InvoiceRet/PONumber", 25},
      {"//InvoiceRet/FOB", 13},
      {"//InvoiceRet/Other", 29},
      {"//Other1", 29},
      {"//Other2", 29},
      {"//SalesRepRef/FullName", 5},
      {"//ShipMethodRef/FullName", 15},
      {"//TemplateRef/FullName", 31},
      {"//CustomerMsgRef/FullName", 101},
      {"//TermsRef/FullName", 31},
      {"//CurrencyRef/FullName", 64},
      {"//Addr1", 41},
      {"//Addr2", 41},
      {"//Addr3", 41},
      {"//Addr4", 41},
      {"//Addr5", 41},
      {"//City", 31},
      {"//State", 21},
      {"//PostalCode", 13},
      {"//Country", 31},
      {"//CustomerRet/CompanyName", 41},
      {"//FirstName", 25},
      {"//LastName", 25},
      {"//DataExtName", 31},
      {"//DataExtValue", 255},
      {"//UnitOfMeasure", 31},
      {"//InventorySiteRef/FullName", 31},
      {"//InventorySiteLocationRef/FullName", 31},
      {"//LotNumber", 40},
      {"//CustomerRet/Phone", 21},
      {"//CustomerRet/AccountNumber", 99},
  };
  // The same everyKind companies as the order test, taken from the cache.
  for (const auto& ed : kEditions) {
    const auto& c = company(everyKind(ed.edition, *ed.version ? ed.version : "13.0"));
    // AU allows tax codes of up to 6, every other edition up to 3.
    const std::size_t taxCodeMax = std::string(ed.edition) == "AU3.0" ? 6 : 3;
    for (const auto& n : nodes(c.doc, "//SalesTaxCodeRef/FullName | //CustomerSalesTaxCodeRef/FullName"))
      EXPECT_LE(utf8Length(n.child_value()), taxCodeMax) << ed.edition << " tax code " << n.child_value();
    // Every matching node of every xpath is checked, so an over-long value fails with its edition,
    // xpath and text.
    for (const auto& l : limits)
      for (const auto& n : nodes(c.doc, l.xpath))
        EXPECT_LE(utf8Length(n.child_value()), l.max) << ed.edition << " " << l.xpath << " = " << n.child_value();
  }
}

// Every reference of the listed kinds must name a list record of the same company by ListID and
// carry that record's full name.
TEST(SnapshotSchema, EveryReferenceNamesARecordOfTheCompany) {
  // Refs to the lists the snapshot carries; the others (terms, reps, ...)
  // name entries only by reference.
  const char* refs[] = {"CustomerRef",
                        "ItemRef",
                        "ItemGroupRef",
                        "ClassRef",
                        "ARAccountRef",
                        "ParentRef",
                        "IncomeAccountRef",
                        "COGSAccountRef",
                        "AssetAccountRef",
                        "ExpenseAccountRef",
                        "AccountRef",
                        "PrefVendorRef",
                        "ItemInventoryRef",
                        "ItemSalesTaxRef",
                        "UnitOfMeasureSetRef",
                        "DefaultItemSalesTaxRef",
                        "TaxVendorRef",
                        "DepositToAccountRef",
                        "FinanceChargeAccountRef",
                        "TaxOnSalesAccountRef",
                        "PrefillAccountRef",
                        "VendorRef",
                        "PayeeEntityRef",
                        "ShipToEntityRef",
                        "APAccountRef",
                        "BankAccountRef",
                        "CreditCardAccountRef",
                        "DiscountAccountRef"};
  // lists is rebuilt per edition.
  for (const auto& ed : kEditions) {
    const auto& c = company(everyKind(ed.edition, *ed.version ? ed.version : "13.0"));
    std::map<std::string, std::string> lists;  // ListID -> FullName (or Name)
    // Items of every kind are gathered as the children of ItemQueryRs.
    for (const auto& r : nodes(c.doc,
                               "//AccountRet | //ClassRet | //CustomerRet | //VendorRet | //ItemQueryRs/* | "
                               "//UnitOfMeasureSetRet | //OtherNameRet")) {
      // Records without FullName, such as vendors and other names, are compared by Name.
      const char* full = r.child("FullName") ? r.child_value("FullName") : r.child_value("Name");
      // emplace fails on a ListID already seen, which ends the test naming the duplicate.
      ASSERT_TRUE(lists.emplace(r.child_value("ListID"), full).second)
          << "duplicate ListID " << r.child_value("ListID");
    }
    // Counts references resolved across all kinds.
    std::size_t resolved = 0;
    for (const char* ref : refs) {
      const std::string xpath = std::string("//") + ref;
      for (const auto& n : nodes(c.doc, xpath.c_str())) {
        // A reference without a ListID child, or naming no record, stops the test at the ASSERT.
        auto it = lists.find(n.child_value("ListID"));
        ASSERT_NE(it, lists.end()) << ed.edition << " " << ref << " " << n.child_value("ListID");
        // The reference must carry the record's FullName, or its Name where it has none, exactly.
        EXPECT_EQ(it->second, n.child_value("FullName")) << ref;
        ++resolved;
      }
    }
    // More than 500 resolved references keeps the test from passing on a near-empty document.
    EXPECT_GT(resolved, 500u);
  }
}

// In the US everyKind company every transaction and line ID must be distinct.
TEST(SnapshotSchema, TransactionAndLineIdsAreUnique) {
  const auto& c = company(everyKind("US"));
  std::set<std::string> ids;
  std::size_t n = 0;
  // A payment's applied-to entries name the documents it pays.
  for (const auto& node : nodes(c.doc, "//*[not(self::AppliedToTxnRet)]/TxnID | //TxnLineID")) {
    ++n;
    // insert's second member is false for a repeated ID, which names that ID in the failure.
    EXPECT_TRUE(ids.insert(node.child_value()).second) << node.child_value();
  }
  // More than 1000 IDs must have been checked.
  EXPECT_GT(n, 1000u);
}

}  // namespace
}  // namespace vxe::qbgen
