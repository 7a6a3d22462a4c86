#include "layout/EveryLayout.h"

#include "layout/ColumnLayout.h"

namespace vxe {

namespace {

// Every flag on and an interface version that passes every threshold; the
// country decides the edition.
LayoutContext everyColumn(const std::string& country, const LayoutExtras& extras) {
  LayoutContext context;
  context.multiCurrency = context.unitsOfMeasure = context.inventorySites = true;
  context.serialLotNumbers = context.serialLotNumbersPO = context.inventoryBins = true;
  context.showEmail = context.showTemplate = context.showCustomerMessage = context.showToBePrintedEmailed = true;
  context.userFields = extras.userDefinedColumns > 0;
  context.userFieldCount = extras.userDefinedColumns;
  context.customFieldsLoaded = extras.customFieldsLoaded;
  context.customFields = extras.customFields;
  context.interfaceVersion = [] { return 13.0f; };
  context.qbxmlVersion = [] { return std::string("13.0"); };
  context.country = [country] { return country; };
  return context;
}

}  // namespace

std::vector<std::vector<std::string>> everyLayoutCaptions(std::string_view exportType, const LayoutExtras& extras) {
  // A tax-code edition first: its line layouts are the wider ones.
  const LayoutContext editions[] = {everyColumn("CA", extras), everyColumn("US", extras)};
  std::vector<std::vector<std::string>> layouts;
  for (const LayoutMode mode : {LayoutMode::Line, LayoutMode::Suppressed}) {
    for (const LayoutContext& context : editions) layouts.push_back(columnsFor(exportType, mode, context).captions());
  }
  return layouts;
}

}  // namespace vxe
