/*
 * These tests run MainForm's full start-up through ShellFixture and check the state it leaves. The
 * steps covered are: defaults restored from an empty settings store, the arguments of the single
 * company open, capability flags from the interface version and the company's preferences, custom
 * field loading, the export type list, and each command-line switch. Saved settings are restored
 * first, then switches override them, and a change to the type or to suppression lays the grid out
 * again. Each case builds its own fixture, because start-up runs once per form.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "layout/ExportTypes.h"

namespace vxe {
namespace {

using test::ShellFixture;
using Args = std::vector<std::string>;

TEST(InitTest, FirstStartWithAnEmptyStore) {
  ShellFixture f;
  // No settings and no switches are given, so everything below comes from the restore's defaults.
  MainForm& form = f.start();

  EXPECT_FALSE(form.unloaded());
  EXPECT_TRUE(f.dialogs.boxes().empty());
  EXPECT_EQ(form.lstTxn.listCount(), 32);
  EXPECT_EQ(form.lstTxn.text(), "Account List");
  EXPECT_GT(form.fg.Cols(), 1);
  // One row means the grid holds only its header until a retrieval fills it.
  EXPECT_EQ(form.fg.Rows(), 1);
  // Both dates start at the fixture's today.
  EXPECT_EQ(form.dtpFrom.value(), (Date{2024, 1, 15}));
  EXPECT_EQ(form.dtpTo.value(), (Date{2024, 1, 15}));
  EXPECT_EQ(form.optFilter.selected(), 0);
  EXPECT_EQ(form.optExport.selected(), 1);
  // Option 1 is the tab-delimited format, as the tooltip confirms.
  EXPECT_EQ(form.cmdExportTxns.toolTipText(), "Exports records to a TAB delimited flat text file");
  EXPECT_EQ(form.cboPaidStatus.text(), "All");
  // The restore clears every box, "Open Excel after creating file" too.
  for (const CheckBox* box : {&form.chkSuppress, &form.chkUseDateModified, &form.chkOpenExcel, &form.chkSuppressHeader,
                              &form.chkFormatDateCurrency, &form.chkIncludeAcctNo})
    EXPECT_EQ(box->value(), CheckBox::Unchecked) << box->caption();
  EXPECT_FALSE(form.gSaveFilterSelections);
  EXPECT_FALSE(form.gIncludeAcctNoConfirmed);
  EXPECT_EQ(form.lblLastDate.caption(), "");
  // "Since last export" stays disabled because no export time is stored.
  EXPECT_FALSE(form.optFilter.enabled(2));
  EXPECT_EQ(form.sta.simpleText(), "Idle");
  EXPECT_EQ(form.widthTwips, 10771);
  EXPECT_EQ(form.helpFile, inFolder(f.folders.programFolderPath, "vxe.chm"));
  // The start-up connection is open but does not count as a retrieval's.
  ASSERT_EQ(f.company().opens.size(), 1u);
  EXPECT_FALSE(form.gConnected);
  EXPECT_TRUE(form.layout.customFieldsLoaded);
}

TEST(InitTest, TheConnectionOpensWithTheApplicationsArguments) {
  ShellFixture f;
  // A path containing a space reaches the open as one value.
  f.start({"/QB_COMPANY_PATH=/data/company one.qbxml"});
  ASSERT_EQ(f.company().opens.size(), 1u);
  const OpenArguments& open = f.company().opens.front();
  EXPECT_EQ(open.applicationId, "Kestrow Consulting");
  EXPECT_EQ(open.applicationName, "Kestrow Consulting");
  EXPECT_EQ(open.mode, 2);
  EXPECT_EQ(open.accessCode, "");
  EXPECT_EQ(open.companyPath, "/data/company one.qbxml");
  // mode and last are checked exactly as passed.
  EXPECT_EQ(open.last, 0);

  // The installation's own identity and code, when it sets them.
  ShellFixture h;
  // The installation's settings replace the identity and the access code, but the application name
  // stays the same.
  h.settings.set("Installation", "AccessCode", "0123456789");
  h.settings.set("Installation", "ApplicationId", "Site Id");
  h.start();
  EXPECT_EQ(h.company().opens.front().accessCode, "0123456789");
  EXPECT_EQ(h.company().opens.front().applicationId, "Site Id");
  EXPECT_EQ(h.company().opens.front().applicationName, "Kestrow Consulting");

  // An empty value empties the path; the last part carrying it wins.
  ShellFixture g;
  // Later arguments overwrite earlier ones, so the empty value clears the path.
  g.start({"/QB_COMPANY_PATH=/a.qbxml", "/QB_COMPANY_PATH="});
  EXPECT_EQ(g.company().opens.front().companyPath, "");
}

TEST(InitTest, CapabilityFlagsFollowTheInterfaceVersionAndPreferences) {
  struct Case {
    std::string name;
    float version;
    CompanyCapabilities prefs;
    int unitSets;
    bool multiCurrency, units, sites, serial, serialPO, bins;
  };
  CompanyCapabilities all;
  all.multiCurrencyOn = all.inventorySitesAvailable = all.inventorySitesEnabled = true;
  all.serialLotFirstSwitch = all.serialLotSecondSwitch = true;
  CompanyCapabilities sitesNotEnabled = all;
  sitesNotEnabled.inventorySitesEnabled = false;
  CompanyCapabilities secondSerialOnly;
  secondSerialOnly.serialLotSecondSwitch = true;

  // Within these cases, nothing is read below 7.0. Units need 7.0 and at least one unit set, which
  // is why 8.0 and later with zero sets show none. Multicurrency comes from 8.0. Sites and serial
  // numbers come from 11.0, bins from 12.0. Sites also need the "enabled" preference. The second
  // serial switch alone sets only the purchase-order flag.
  const Case cases[] = {
      {"3.0 reads nothing", 3.0f, all, 5, false, false, false, false, false, false},
      {"7.0 with unit sets", 7.0f, all, 1, false, true, false, false, false, false},
      {"7.0 without unit sets", 7.0f, all, 0, false, false, false, false, false, false},
      {"6.5 is below 7", 6.5f, all, 3, false, false, false, false, false, false},
      {"8.0 takes multicurrency", 8.0f, all, 0, true, false, false, false, false, false},
      {"11.0 sites without bins", 11.0f, all, 0, true, false, true, true, true, false},
      {"12.0 sites and bins", 12.0f, all, 0, true, false, true, true, true, true},
      {"sites available, not enabled", 13.0f, sitesNotEnabled, 0, true, false, false, true, true, false},
      {"second serial switch alone", 11.0f, secondSerialOnly, 0, false, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    ShellFixture f;
    f.company().interfaceVersion = c.version;
    f.company().capabilities = c.prefs;
    f.company().unitOfMeasureSets = c.unitSets;
    const LayoutContext& flags = f.start().layout;
    EXPECT_EQ(flags.multiCurrency, c.multiCurrency) << c.name;
    EXPECT_EQ(flags.unitsOfMeasure, c.units) << c.name;
    EXPECT_EQ(flags.inventorySites, c.sites) << c.name;
    EXPECT_EQ(flags.serialLotNumbers, c.serial) << c.name;
    EXPECT_EQ(flags.serialLotNumbersPO, c.serialPO) << c.name;
    EXPECT_EQ(flags.inventoryBins, c.bins) << c.name;
  }
}

TEST(InitTest, CustomFieldsLoadFromVersion4OrOnTheOlderNonUsEditions) {
  // Loading happens from interface 4.0 up, or at 2.0 when the qbXML string starts with an
  // upper-case AU, UK or CA. Lower-case "ca" does not count.
  const std::tuple<std::string, float, bool> cases[] = {
      {"13.0", 13.0f, true}, {"4.0", 4.0f, true},   {"3.0", 3.0f, false},   {"AU3.0", 2.0f, true},
      {"UK3.0", 2.0f, true}, {"CA3.0", 2.0f, true}, {"ca3.0", 2.0f, false},
  };
  for (const auto& [qbxml, version, loaded] : cases) {
    ShellFixture f;
    f.company().qbxmlVersion = qbxml;
    f.company().interfaceVersion = version;
    EXPECT_EQ(f.start().layout.customFieldsLoaded, loaded) << qbxml << " " << version;
  }
}

TEST(InitTest, TheCompanysCustomFieldsReachTheLayoutsAfterTheFirstGrid) {
  ShellFixture f;
  // Each entry gives a number with the names defined for it. The layout lists the names grouped by
  // owner, not in the order given here.
  f.company().customFields = {{45, {"Colour"}}, {14, {"Region", "Tier"}}, {20, {"Vendor Code"}}};
  MainForm& form = f.start({"/TXN=Invoice", "/SUPPRESSLINES=1"});
  ASSERT_TRUE(form.layout.customFieldsLoaded);
  std::vector<std::pair<std::string, std::string>> table;
  for (const CustomFieldDef& def : form.layout.customFields) table.emplace_back(def.owner, def.name);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Customer", "Region"}, {"Customer", "Tier"}, {"Vendor", "Vendor Code"}, {"Item", "Colour"}};
  EXPECT_EQ(table, expected);
  // The grid laid out during start-up came before the definitions.
  EXPECT_EQ(form.fg.ColIndex("Region"), -1);
  form.lstTxn_Click();
  // Selecting the type again lays the grid out anew. The customer fields then follow the 39
  // suppressed invoice columns, at 39 and 40.
  EXPECT_EQ(form.fg.ColIndex("Region"), 39);
  EXPECT_EQ(form.fg.ColIndex("Tier"), 40);
  EXPECT_EQ(form.fg.ColIndex("Colour"), -1);  // item fields belong to the line layout
}

TEST(InitTest, TheSwitchedExportTypesJoinTheListInTheirPlaces) {
  ShellFixture f;
  // Each of these switches takes the argument after it as its value, and each adds one export type
  // to the 32.
  MainForm& form = f.start({"/QUENDLE", "BILL", "/DEPOSIT", "ABA"});
  ASSERT_EQ(form.lstTxn.listCount(), 34);
  std::vector<std::string> entries;
  for (int i = 0; i < form.lstTxn.listCount(); ++i) entries.push_back(form.lstTxn.list(i));
  // The catalogue built with both switched types gives the places the new entries must take in the
  // list.
  EXPECT_EQ(entries, exportTypeCatalogue(true, true));
  EXPECT_EQ(entries[1], "Quendle Bill");
  EXPECT_EQ(entries[11], "Deposit ABA");
}

TEST(InitTest, ASwitchedTypeWinsOverTheSavedOne) {
  ShellFixture f;
  f.settings.set("Settings", "TxnType", "Bill");
  MainForm& form = f.start({"/TXN=Invoice"});
  EXPECT_EQ(form.lstTxn.text(), "Invoice");
  // The caption set after start-up must match a start where Invoice is picked by hand, so the
  // switch has the same effect as a later choice.
  EXPECT_EQ(f.captions(), [] {
    ShellFixture g;
    g.start();
    g.selectType("Invoice");
    return g.captions();
  }());

  // A type the list does not hold leaves the saved one.
  ShellFixture g;
  g.settings.set("Settings", "TxnType", "Bill");
  // The switched type must name a list entry, though letter case is free; "Invoices" matches
  // nothing, so the saved Bill stays.
  EXPECT_EQ(g.start({"/TXN=Invoices"}).lstTxn.text(), "Bill");
}

TEST(InitTest, SavedSuppressionLaysTheSavedTypeOutAgain) {
  ShellFixture f;
  f.settings.set("Settings", "TxnType", "Invoice");
  f.settings.set("Settings", "Suppress", "1");
  MainForm& form = f.start();
  EXPECT_EQ(form.chkSuppress.value(), CheckBox::Checked);
  // The suppressed layout: one row per invoice, without the line columns.
  EXPECT_EQ(form.fg.Cols(), 39);
}

TEST(InitTest, AReportTypeTicksSuppressionAndLaysItselfOutInside) {
  // The report layout selects "Date" and ticks "Suppress Transaction Lines",
  // which runs a whole layout inside the first one. The restore that clears
  // the box afterwards runs it once more, and the report ticks it again.
  ShellFixture f;
  f.settings.set("Settings", "TxnType", "Journal Report");
  f.settings.set("Settings", "Suppress", "0");
  f.settings.set("Settings", "FilterBy", "0");
  MainForm& form = f.start();
  EXPECT_EQ(form.lstTxn.text(), "Journal Report");
  EXPECT_EQ(form.chkSuppress.value(), CheckBox::Checked);
  // The report moved the filter to the date option, so the date boxes are enabled and the
  // reference number box is not.
  EXPECT_EQ(form.optFilter.selected(), 1);
  EXPECT_TRUE(form.dtpFrom.enabled());
  EXPECT_FALSE(form.txtRefNoFrom.enabled());
  EXPECT_EQ(form.sta.simpleText(), "Idle");
  EXPECT_TRUE(f.dialogs.boxes().empty());
}

// before changes the fixture, usually the saved settings, ahead of start-up. check then examines
// the form that start-up left.
struct SwitchCase {
  std::string name;
  Args arguments;
  std::function<void(ShellFixture&)> before;
  std::function<void(MainForm&)> check;
};

TEST(InitTest, EachSwitchHasItsEffect) {
  auto noSetup = [](ShellFixture&) {};
  auto savedDateOption = [](ShellFixture& f) { f.settings.set("Settings", "FilterBy", "1"); };
  const std::vector<SwitchCase> cases = {
      {"lower-case type name", {"/txn=invoice"}, noSetup, [](MainForm& m) { EXPECT_EQ(m.lstTxn.text(), "Invoice"); }},
      {"flags",
       {"/SHOW_GROUP", "/show_email", "/SHOW_TEMPLATE", "/SHOW_CUSTOMER_MESSAGE", "/NO_CRLF", "/INCLUDE_INACTIVE",
        "/BILLPAY_USE_BILLMEMO", "/SHOW_TO_BE_PRINTED_E-MAILED"},
       noSetup,
       [](MainForm& m) {
         // /show_email counts, so these flag switches are matched without regard to letter case.
         EXPECT_TRUE(m.gShowGroup);
         EXPECT_TRUE(m.layout.showEmail);
         EXPECT_TRUE(m.layout.showTemplate);
         EXPECT_TRUE(m.layout.showCustomerMessage);
         EXPECT_TRUE(m.gNoCRLF);
         EXPECT_TRUE(m.gIncludeInactive);
         EXPECT_TRUE(m.gBillPayUseBillMemo);
         EXPECT_TRUE(m.layout.showToBePrintedEmailed);
         EXPECT_FALSE(m.gAutoRun);
       }},
      {"no flags",
       {},
       noSetup,
       [](MainForm& m) {
         // With no switches the export file name and the paid status stay empty.
         EXPECT_FALSE(m.gShowGroup || m.layout.showEmail || m.gNoCRLF || m.gAutoRun || m.layout.userFields);
         EXPECT_EQ(m.gExportFileName, "");
         EXPECT_EQ(m.gPaidStatus, "");
       }},
      {"AUTORUN with the map", {"/AUTORUN", "1"}, noSetup, [](MainForm& m) { EXPECT_TRUE(m.gAutoRun); }},
      {"AUTORUN before the first slash", {"AUTORUN"}, noSetup, [](MainForm& m) { EXPECT_TRUE(m.gAutoRun); }},
      {"250 user fields are 100",
       {"/USER_FIELDS=250"},
       noSetup,
       [](MainForm& m) {
         // The count is capped at 100, so the last header is "User Defined 100". The value is
         // rounded half to even before the cap: 2.5 gives 2 and 3.5 gives 4.
         EXPECT_TRUE(m.layout.userFields);
         EXPECT_EQ(m.layout.userFieldCount, 100);
         EXPECT_EQ(m.fg.TextMatrix(0, m.fg.Cols() - 1), "User Defined 100");
       }},
      {"user fields that are no number",
       {"/USER_FIELDS=abc"},
       noSetup,
       [](MainForm& m) {
         // A value that is no number still turns user fields on, but with a count of 0.
         EXPECT_TRUE(m.layout.userFields);
         EXPECT_EQ(m.layout.userFieldCount, 0);
       }},
      {"user fields without equals sign",
       {"/USER_FIELDS", "5"},
       noSetup,
       [](MainForm& m) { EXPECT_FALSE(m.layout.userFields); }},
      {"user fields round halves to even",
       {"/USER_FIELDS=2.5"},
       noSetup,
       [](MainForm& m) { EXPECT_EQ(m.layout.userFieldCount, 2); }},
      {"user fields round", {"/USER_FIELDS=3.5"}, noSetup, [](MainForm& m) { EXPECT_EQ(m.layout.userFieldCount, 4); }},
      {"range before the filter goes to the filter's search",
       {"/RANGEFROM=1001", "/FILTER=REFNO"},
       savedDateOption,
       [](MainForm& m) {
         // The saved date option is overridden by /FILTER. The range then follows the filter the
         // switches end with, whatever their order, so it fills the reference number boxes and
         // leaves the dates alone.
         EXPECT_EQ(m.txtRefNoFrom.text(), "1001");
         EXPECT_EQ(m.dtpFrom.value(), (Date{2024, 1, 15}));
         EXPECT_EQ(m.optFilter.selected(), 0);
       }},
      {"filter before the range",
       {"/FILTER=REFNO", "/RANGEFROM=1001", "/RANGETO=1099"},
       savedDateOption,
       [](MainForm& m) {
         EXPECT_EQ(m.txtRefNoFrom.text(), "1001");
         EXPECT_EQ(m.txtRefNoTo.text(), "1099");
       }},
      {"dates with slashes inside the values",
       {"/FILTER=date", "/RANGEFROM=3/4/2023", "/RANGETO=12/31/2023"},
       noSetup,
       [](MainForm& m) {
         // A slash inside a value does not start a new switch. Each date is read month first.
         EXPECT_EQ(m.optFilter.selected(), 1);
         EXPECT_EQ(m.dtpFrom.value(), (Date{2023, 3, 4}));
         EXPECT_EQ(m.dtpTo.value(), (Date{2023, 12, 31}));
         EXPECT_EQ(m.txtRefNoFrom.text(), "");
       }},
      {"since last export without a stored time",
       {"/FILTER=SINCELASTEXPORT"},
       noSetup,
       [](MainForm& m) {
         EXPECT_EQ(m.optFilter.selected(), 2);
         // Choosing the option by switch enables it even with no stored export time, unlike the
         // default start.
         EXPECT_TRUE(m.optFilter.enabled(2));
       }},
      {"unknown filter", {"/FILTER=LATER"}, noSetup, [](MainForm& m) { EXPECT_EQ(m.optFilter.selected(), 0); }},
      {"date modified",
       {"/USEDATEMODIFIED"},
       noSetup,
       [](MainForm& m) { EXPECT_EQ(m.chkUseDateModified.value(), CheckBox::Checked); }},
      {"pipe shows in the place of tab",
       {"/EXPORTFORMAT=pipe"},
       noSetup,
       [](MainForm& m) {
         // The pipe option is shown in the tab option's place, and the tooltip still names TAB.
         EXPECT_EQ(m.optExport.selected(), 3);
         EXPECT_TRUE(m.optExport.visible(3));
         EXPECT_FALSE(m.optExport.visible(1));
         EXPECT_EQ(m.cmdExportTxns.toolTipText(), "Exports records to a TAB delimited flat text file");
       }},
      {"csv",
       {"/EXPORTFORMAT=CSV"},
       noSetup,
       [](MainForm& m) {
         // CSV keeps the pipe option hidden and sets its own tooltip.
         EXPECT_EQ(m.optExport.selected(), 0);
         EXPECT_FALSE(m.optExport.visible(3));
         EXPECT_EQ(m.cmdExportTxns.toolTipText(), "Exports records to a CSV delimited flat text file");
       }},
      {"excel", {"/EXPORTFORMAT=Excel"}, noSetup, [](MainForm& m) { EXPECT_EQ(m.optExport.selected(), 2); }},
      {"file name with slashes",
       {"/FILENAME=/home/me/out.csv"},
       noSetup,
       [](MainForm& m) {
         // Slashes inside the file name do not start new switches.
         EXPECT_EQ(m.gExportFileName, "/home/me/out.csv");
         EXPECT_FALSE(m.gNoExcel);
       }},
      {"a file name that carries another switch",
       {"/FILENAME=/tmp/NoExcel.csv"},
       noSetup,
       [](MainForm& m) {
         EXPECT_EQ(m.gExportFileName, "/tmp/NoExcel.csv");
         // The switch word inside the file name's value still turns on the NoExcel flag.
         EXPECT_TRUE(m.gNoExcel);
       }},
      {"no excel",
       {"/NOEXCEL"},
       [](ShellFixture& f) { f.settings.set("Settings", "OpenExcel", "1"); },
       [](MainForm& m) {
         EXPECT_TRUE(m.gNoExcel);
         // /NOEXCEL also clears the saved "Open Excel" box.
         EXPECT_EQ(m.chkOpenExcel.value(), CheckBox::Unchecked);
       }},
      {"paid status",
       {"/PAIDSTATUS=unpaid"},
       noSetup,
       [](MainForm& m) {
         // The stored status is upper-cased, while the combo shows the matching entry.
         EXPECT_EQ(m.gPaidStatus, "UNPAID");
         EXPECT_EQ(m.cboPaidStatus.text(), "Unpaid");
       }},
      {"unknown paid status",
       {"/PAIDSTATUS=maybe"},
       noSetup,
       [](MainForm& m) {
         // A status that matches no entry leaves both at their defaults.
         EXPECT_EQ(m.gPaidStatus, "");
         EXPECT_EQ(m.cboPaidStatus.text(), "All");
       }},
      {"header and formats",
       {"/SUPPRESSHEADER=1", "/FORMATDATECURRENCY=1"},
       noSetup,
       [](MainForm& m) {
         EXPECT_EQ(m.chkSuppressHeader.value(), CheckBox::Checked);
         EXPECT_EQ(m.chkFormatDateCurrency.value(), CheckBox::Checked);
       }},
      {"zero unticks the saved box",
       {"/SUPPRESSHEADER=0"},
       [](ShellFixture& f) { f.settings.set("Settings", "SuppressHeader", "1"); },
       [](MainForm& m) { EXPECT_EQ(m.chkSuppressHeader.value(), CheckBox::Unchecked); }},
      {"suppression by switch lays out again",
       {"/TXN=Invoice", "/SUPPRESSLINES=1"},
       noSetup,
       [](MainForm& m) {
         EXPECT_EQ(m.chkSuppress.value(), CheckBox::Checked);
         // Ticking suppression by switch lays the grid out again into the 39 suppressed columns.
         EXPECT_EQ(m.fg.Cols(), 39);
       }},
      {"suppression with another value",
       {"/TXN=Invoice", "/SUPPRESSLINES=yes"},
       [](ShellFixture& f) { f.settings.set("Settings", "Suppress", "1"); },
       [](MainForm& m) { EXPECT_EQ(m.chkSuppress.value(), CheckBox::Checked); }},
      {"last part wins",
       {"/TXN=Bill", "/TXN=Check", "/FILENAME=a.csv", "/FILENAME=b.csv"},
       noSetup,
       [](MainForm& m) {
         // A repeated switch takes its last value.
         EXPECT_EQ(m.lstTxn.text(), "Check");
         EXPECT_EQ(m.gExportFileName, "b.csv");
       }},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShellFixture f;
    // before runs ahead of start so the restore sees the changed settings.
    c.before(f);
    MainForm& form = f.start(c.arguments);
    // Every switch here must be taken without any message box.
    EXPECT_TRUE(f.dialogs.boxes().empty()) << (f.dialogs.boxes().empty() ? "" : f.dialogs.lastBox().text);
    c.check(form);
  }
}

TEST(InitTest, TheMulticurrencySwitchServesOnlyTheOlderNonUsEditions) {
  // Interface 3.0 gives no multicurrency by itself, so only the prefixed editions honour the
  // switch.
  const std::pair<std::string, bool> cases[] = {{"13.0", false}, {"UK3.0", true}, {"AU3.0", true}, {"CA3.0", true}};
  for (const auto& [qbxml, multiCurrency] : cases) {
    ShellFixture f;
    f.company().qbxmlVersion = qbxml;
    f.company().interfaceVersion = 3.0f;
    EXPECT_EQ(f.start({"/MULTICURRENCY"}).layout.multiCurrency, multiCurrency) << qbxml;
  }
}

TEST(InitTest, AUserFieldCountBeyondSixteenBitsStopsTheStartUp) {
  ShellFixture f;
  // 40000 exceeds the largest signed 16-bit value, 32767.
  MainForm& form = f.start({"/USER_FIELDS=40000"});
  ASSERT_EQ(f.dialogs.boxes().size(), 1u);
  EXPECT_EQ(f.dialogs.lastBox().title, "Error in frmMain: Sub Form_Load");
  // The overflow (error 6) escapes to Form_Load's generic handler.
  EXPECT_EQ(f.dialogs.lastBox().text, "Line: 6355 Overflow\r\r(Error #6)");
  // The steps after the failing one did not run; the window still opens.
  EXPECT_EQ(form.lstTxn.listCount(), 0);
  EXPECT_FALSE(form.unloaded());
  // The status bar still shows the text set before the failing step.
  EXPECT_EQ(form.sta.simpleText(), "Initializing...");
}

}  // namespace
}  // namespace vxe
