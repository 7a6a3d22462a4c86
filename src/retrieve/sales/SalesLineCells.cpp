#include "retrieve/sales/SalesLineCells.h"

#include <optional>
#include <string_view>
#include <vector>

#include "retrieve/sales/SalesLine.h"
#include "toolkit/CellText.h"

namespace vxe {

namespace {

constexpr CellSpec kLineCells[] = {
    {"TxnLine Service Date", "ServiceDate", CellKind::BlankDate, Column::Optional},
    {"TxnLine Quantity", "Quantity", CellKind::Quantity, Column::Optional},
    {"TxnLine Description", "Desc", CellKind::Text, Column::Optional},
    {"TxnLine Other1", "Other1", CellKind::Text, Column::Optional},
    {"TxnLine Other2", "Other2", CellKind::Text, Column::Optional},
    {"TxnLine Cost", "Rate", CellKind::Price, Column::Optional},
    {"TxnLine SalesTaxCode", "SalesTaxCodeRef.FullName", CellKind::Text, Column::Optional},
    {"TxnLine Class", "ClassRef.FullName", CellKind::Text, Column::Optional},
};

// Read in the same walk as the cells: the item or group and the amount or
// total (a group line written as a row names its group and carries its
// total), then the item line's unit, site, serial/lot and bin.
constexpr std::size_t kItem = 0, kGroupItem = 1, kAmount = 2, kTotal = 3, kDetails = 4;

std::vector<std::string_view> extraPaths() {
  std::vector<std::string_view> paths = {"ItemRef.FullName", "ItemGroupRef.FullName", "Amount", "TotalAmount"};
  const auto details = ItemLineCells::paths();
  paths.insert(paths.end(), details.begin(), details.end());
  return paths;
}

}  // namespace

SalesLineCells::SalesLineCells(const RowBuilder& row, const LayoutContext& layout)
    : cells_(row, kLineCells, extraPaths()),
      item_(row.slot("TxnLine Item")),
      amount_(row.slot("TxnLine Amount")),
      taxCode_(row.slot("TxnLine TaxCode")),
      cdnTaxCode_(row.slot("TxnLine CDNTaxCode")),
      details_(row),
      itemFields_(row, layout, "Item") {}

void SalesLineCells::set(RowBuilder& row, const qb::Record& line, RetrievalContext& context, bool taxEdition) const {
  cells_.set(row, line, context);
  const bool group = line.isGroupLine();
  const char* item = cells_.extra(group ? kGroupItem : kItem);
  row.set(item_, item ? std::string_view(item) : std::string_view());
  if (amount_ != RowBuilder::kNoColumn) {
    const char* amount = cells_.extra(group ? kTotal : kAmount);
    std::optional<std::string> text = amount ? context.locale.plainDecimalText(amount) : std::nullopt;
    row.set(amount_, text ? std::move(*text) : numberCell(salesLineAmount(line), context.locale));
  }
  // The tax editions put their GST/PST code on the line where the US
  // edition puts its sales tax code.
  if (taxEdition) {
    const std::string code = textCell(line.text("SalesTaxCodeRef.FullName"));
    row.set(taxCode_, code);
    row.set(cdnTaxCode_, code);
  }
  if (details_.any()) details_.setFrom(row, cells_.extras().subspan(kDetails), context);
  itemFields_.set(row, line);
}

}  // namespace vxe
