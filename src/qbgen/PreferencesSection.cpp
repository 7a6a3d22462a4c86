/*
 * Writes the company preferences response as a single record of settings grouped by area. Most
 * values are constants. A few follow the company model, such as the closing date, the
 * finance-charge account and the tax item and codes. Others follow feature switches: currency,
 * sites and serial/lot tracking. Each e.has check takes a version and sometimes a region
 * qualifier, and it gates an element or a whole block, so older or regional editions get a subset.
 * Nothing is written when the edition lacks 1.1.
 */
#include "qbgen/GeneratorContext.h"

namespace vxe::qbgen {

void writePreferences(GeneratorContext& ctx) {
  auto& out = ctx.out;
  const Edition& e = ctx.edition;
  const Features& f = ctx.features;
  const CompanyModel& m = ctx.model;
  if (!e.has(1.1)) return;

  ctx.beginResponse("PreferencesQueryRs");
  out.open("PreferencesRet");

  out.open("AccountingPreferences");
  out.boolean("IsUsingAccountNumbers", true);
  out.boolean("IsRequiringAccounts", true);
  out.boolean("IsUsingClassTracking", true);
  if (e.has(12.0, NotAU)) out.text("AssignClassesTo", "Items");
  out.boolean("IsUsingAuditTrail", true);
  out.boolean("IsAssigningJournalEntryNumbers", true);
  // The closing date sits two days before the first transaction day, so every generated
  // transaction falls after it.
  out.date("ClosingDate", m.firstTxnDay - 2);
  out.close("AccountingPreferences");

  out.open("FinanceChargePreferences");
  // decimal takes a value and a count of decimal places: here 18 with none.
  out.decimal("AnnualInterestRate", 18, 0);
  out.amount("MinFinanceCharge", 500);
  out.integer("GracePeriod", 10);
  // Finance charges are pointed at the model's income account.
  ctx.refIf("FinanceChargeAccountRef", m.accounts, m.incomeAccount);
  out.boolean("IsAssessingForOverdueCharges", false);
  out.text("CalculateChargesFrom", "DueDate");
  out.boolean("IsMarkedToBePrinted", false);
  out.close("FinanceChargePreferences");

  out.open("JobsAndEstimatesPreferences");
  out.boolean("IsUsingEstimates", true);
  out.boolean("IsUsingProgressInvoicing", false);
  out.boolean("IsPrintingItemsWithZeroAmounts", false);
  out.close("JobsAndEstimatesPreferences");

  if (e.has(8.0)) {
    out.open("MultiCurrencyPreferences");
    out.boolean("IsMultiCurrencyOn", f.currency);
    // front() needs at least one currency whenever the currency feature is on; the first currency
    // is taken as the home currency.
    if (f.currency) ctx.ref("HomeCurrencyRef", m.currencies.front().ref);
    out.close("MultiCurrencyPreferences");
  }

  if (e.has(10.0, NotCAUK)) {
    // The product offers sites; the company has them switched on or not.
    out.open("MultiLocationInventoryPreferences");
    out.boolean("IsMultiLocationInventoryAvailable", true);
    // Availability is fixed at true, while the enabled flag follows the sites feature.
    out.boolean("IsMultiLocationInventoryEnabled", f.sites);
    out.close("MultiLocationInventoryPreferences");
  }

  out.open("PurchasesAndVendorsPreferences");
  out.boolean("IsUsingInventory", true);
  out.integer("DaysBillsAreDue", 10);
  out.boolean("IsAutomaticallyUsingDiscounts", false);
  out.close("PurchasesAndVendorsPreferences");

  out.open("ReportsPreferences");
  out.text("AgingReportBasis", "AgeFromDueDate");
  out.text("SummaryReportBasis", "Accrual");
  out.close("ReportsPreferences");

  out.open("SalesAndCustomersPreferences");
  // front() requires the model to hold at least one ship method.
  ctx.ref("DefaultShipMethodRef", m.shipMethods.front());
  out.text("DefaultFOB", "Origin");
  out.decimal("DefaultMarkup", 25, 0);
  out.boolean("IsTrackingReimbursedExpensesAsIncome", false);
  out.boolean("IsAutoApplyingPayments", true);
  if (e.has(4.0)) {
    out.open("PriceLevels");
    out.boolean("IsUsingPriceLevels", false);
    out.close("PriceLevels");
  }
  out.close("SalesAndCustomersPreferences");

  // Without a sales-tax item there is nothing the tax preferences could name.
  if (m.defaultTaxItem >= 0) {
    out.open("SalesTaxPreferences");
    ctx.refIf("DefaultItemSalesTaxRef", m.items, m.defaultTaxItem);
    out.text("PaySalesTax", "Quarterly");
    // This needs at least two tax codes: index 0 is used as the taxable default and index 1 as the
    // non-taxable one.
    ctx.ref("DefaultTaxableSalesTaxCodeRef", m.taxCodes[0].ref);
    ctx.ref("DefaultNonTaxableSalesTaxCodeRef", m.taxCodes[1].ref);
    // The three tax-code options are written only for editions that report isTaxEdition.
    if (e.isTaxEdition()) {
      out.boolean("IsUsingVendorTaxCode", true);
      out.boolean("IsUsingCustomerTaxCode", true);
      out.boolean("IsUsingAmountsIncludeTax", false);
    }
    out.close("SalesTaxPreferences");
  }

  out.open("TimeTrackingPreferences");
  out.text("FirstDayOfWeek", "Monday");
  out.close("TimeTrackingPreferences");

  out.open("CurrentAppAccessRights");
  out.boolean("IsAutomaticLoginAllowed", false);
  out.boolean("IsPersonalDataAccessAllowed", true);
  out.close("CurrentAppAccessRights");

  if (e.has(11.0)) {
    out.open("ItemsAndInventoryPreferences");
    out.boolean("EnhancedInventoryReceivingEnabled", false);
    // Nested inside the 11.0 block, so the serial/lot settings additionally depend on the region
    // qualifier.
    if (e.has(11.0, NotAU)) {
      // None when tracking is off, otherwise LotNumber or SerialNumber chosen by the lotNumbers
      // switch; the four flags below all follow serialLot.
      out.text("IsTrackingSerialOrLotNumber", !f.serialLot ? "None" : f.lotNumbers ? "LotNumber" : "SerialNumber");
      out.boolean("isTrackingOnSalesTransactionsEnabled", f.serialLot);
      out.boolean("isTrackingOnPurchaseTransactionsEnabled", f.serialLot);
      out.boolean("isTrackingOnInventoryAdjustmentEnabled", f.serialLot);
      out.boolean("isTrackingOnBuildAssemblyEnabled", f.serialLot);
      out.boolean("FIFOEnabled", false);
    }
    // Within this block, editions from 12.0 add two more flags, both off.
    if (e.has(12.0)) {
      out.boolean("IsRSBEnabled", false);
      out.boolean("IsBarcodeEnabled", false);
    }
    out.close("ItemsAndInventoryPreferences");
  }

  out.close("PreferencesRet");
  ctx.endResponse("PreferencesQueryRs");
}

}  // namespace vxe::qbgen
