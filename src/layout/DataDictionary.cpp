#include "layout/DataDictionary.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <memory>
#include <vector>

#include "layout/ColumnLayout.h"
#include "layout/ExportTypes.h"
#include "platform/RuntimeError.h"
#include "platform/files/RegularFile.h"
#include "platform/values/TextCase.h"

namespace vxe {

namespace {

// Every flag on, no company-specific columns, and an interface version that
// passes every threshold; the country decides the edition.
LayoutContext everyColumn(const std::string& country) {
  LayoutContext context;
  context.multiCurrency = context.unitsOfMeasure = context.inventorySites = true;
  context.serialLotNumbers = context.serialLotNumbersPO = context.inventoryBins = true;
  context.showEmail = context.showTemplate = context.showCustomerMessage = context.showToBePrintedEmailed = true;
  context.interfaceVersion = [] { return 13.0f; };
  context.qbxmlVersion = [] { return std::string("13.0"); };
  context.country = [country] { return country; };
  return context;
}

}  // namespace

int dataDictionaryCode(std::string_view caption) {
  static constexpr std::array<std::string_view, 10> kAmounts{"Applied To Invoice Amount",
                                                             "Applied To Invoice Disc Amount",
                                                             "TxnExpLine Amount",
                                                             "txnItemLine Cost",
                                                             "txnItemLine Amount",
                                                             "TxnLine Cost",
                                                             "TxnLine Amount",
                                                             "Subtotal",
                                                             "SalesTaxTotal",
                                                             "BalanceRemaining"};
  for (auto amount : kAmounts)
    if (equalsNoCase(caption, amount)) return 5;
  return 0;
}

std::string dataDictionaryText() {
  // A tax-code edition first: its line layouts are the wider ones, so the
  // captions of each type keep the order of its widest grid.
  const LayoutContext editions[] = {everyColumn("CA"), everyColumn("US")};
  std::string text;
  for (const auto& exportType : exportTypeCatalogue(true, true)) {
    std::vector<std::string> captions;
    for (LayoutMode mode : {LayoutMode::Line, LayoutMode::Suppressed}) {
      for (const auto& context : editions) {
        for (const auto& caption : columnsFor(exportType, mode, context).captions()) {
          if (caption.empty() || std::find(captions.begin(), captions.end(), caption) != captions.end()) continue;
          captions.push_back(caption);
        }
      }
    }
    for (const auto& caption : captions)
      text += exportType + "," + caption + "," + std::to_string(dataDictionaryCode(caption)) + "\r\n";
  }
  return text;
}

void writeDataDictionary(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(toStream(openRegularFile(path, FileOpening::Replace), "wb"),
                                                      &std::fclose);
  if (!out) raise(err::PathFileAccessError);
  const std::string text = dataDictionaryText();
  const bool written = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
  if (std::fclose(out.release()) != 0 || !written) raise(err::PathFileAccessError);
}

}  // namespace vxe
