// The filter lists filled over the real QuickBooks library from the sample
// company: the whole-list queries reach every kind, and each entry reads
// as the list shows it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../app/ShellFixture.h"
#include "app/QbCompanyConnection.h"
#include "qb/QBGlobals.h"

namespace vxe {
namespace {

bool has(const ListBox& list, const std::string& text) {
  for (int i = 0; i < list.listCount(); ++i)
    if (list.list(i) == text) return true;
  return false;
}

TEST(FilterListsCompanyTest, TheSampleCompanyFillsEveryList) {
  test::ShellFixture f;
  qb::QBGlobals globals;
  globals.SetDefaultCompanyPath(std::string(VXE_SOURCE_DIR) + "/data/sample-company.qbxml");
  QbConnectionMaker connections{globals};
  f.makeForm();
  f.form = std::make_unique<MainForm>(*f.platform, connections);
  NoWindows windows;
  Main(*f.form, f.splash, windows);
  MainForm& form = *f.form;
  f.selectType("Invoice");

  form.cmdNamesRequery.click();
  form.cmdAccountsRequery.click();
  form.cmdClassesRequery.click();
  form.cmdItemsRequery.click();

  ASSERT_TRUE(f.dialogs.boxes().empty()) << f.dialogs.lastBox().text;
  // Jobs are customers too; vendors, employees keep their own suffix.
  for (const char* name :
       {"Harbor Marine [C]", "Harbor Marine:Dock Repair [C]", "Café Zoë [C]", "Søren Rope Works [V]", "Riley Tran [E]"})
    EXPECT_TRUE(has(form.lstNames, name)) << name;
  // The sample company numbers its accounts; the one without a number is left out.
  EXPECT_TRUE(has(form.lstAccounts, "1000"));
  EXPECT_FALSE(has(form.lstAccounts, "Checking"));
  EXPECT_EQ(form.lstAccounts.listCount(), 11);
  EXPECT_TRUE(has(form.lstClasses, "Marine Services"));
  for (const char* item : {"Installation [Service]", "Deck Cleat 8in [Inventory]", "Cleat Mounting Kit [Assembly]",
                           "Dock Line Rope [NonInventory]",
                           // Kinds that carry a name but no full name.
                           "Forklift [FixedAsset]", "Subtotal [SubTotal]", "Deposit Received [Payment]",
                           "Maine Sales Tax [SalesTax]", "Maine + Lodging [SalesTaxGroup]"})
    EXPECT_TRUE(has(form.lstItems, item)) << item;
  for (int i = 0; i < form.lstItems.listCount(); ++i)
    EXPECT_FALSE(form.lstItems.list(i).starts_with(" [")) << form.lstItems.list(i);
}

}  // namespace
}  // namespace vxe
