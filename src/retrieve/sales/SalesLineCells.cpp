#include "retrieve/sales/SalesLineCells.h"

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

}  // namespace

SalesLineCells::SalesLineCells(const RowBuilder& row, const LayoutContext& layout)
    : cells_(row, kLineCells),
      item_(row.slot("TxnLine Item")),
      amount_(row.slot("TxnLine Amount")),
      taxCode_(row.slot("TxnLine TaxCode")),
      cdnTaxCode_(row.slot("TxnLine CDNTaxCode")),
      details_(row),
      itemFields_(row, layout, "Item") {}

void SalesLineCells::set(RowBuilder& row, const qb::Record& line, RetrievalContext& context,
                         bool taxEdition) const {
  cells_.set(row, line, context);
  // A group line written as a row names its group and carries its total.
  const bool group = line.isGroupLine();
  row.set(item_, line.view(group ? "ItemGroupRef.FullName" : "ItemRef.FullName").value_or(std::string_view()));
  if (amount_ != RowBuilder::kNoColumn) {
    const std::optional<std::string_view> amount = line.view(group ? "TotalAmount" : "Amount");
    std::optional<std::string> text = amount ? context.locale.plainDecimalText(*amount) : std::nullopt;
    row.set(amount_, text ? std::move(*text) : numberCell(salesLineAmount(line), context.locale));
  }
  // The tax editions put their GST/PST code on the line where the US
  // edition puts its sales tax code.
  if (taxEdition) {
    const std::string code = textCell(line.text("SalesTaxCodeRef.FullName"));
    row.set(taxCode_, code);
    row.set(cdnTaxCode_, code);
  }
  details_.set(row, line, context);
  itemFields_.set(row, line);
}

}  // namespace vxe
