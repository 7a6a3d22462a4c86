#include "retrieve/sales/SalesTaxAmounts.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/values/TextCase.h"

namespace vxe {

namespace {

constexpr int kSalesTaxGroupItemType = 10;

double toCents(double amount) { return std::round(amount * 100.0) / 100.0; }

// Shares the total in the proportion gst : pst, to the cent.
SalesTaxAmounts shared(double total, double gst, double pst) {
  SalesTaxAmounts amounts;
  amounts.gst = toCents(total * gst / (gst + pst));
  amounts.pst = toCents(total - amounts.gst);
  return amounts;
}

// The tax items of a group, in its order, as the company holds them (an
// item it does not have is Null).
std::vector<std::optional<qb::Record>> groupItems(const qb::Record& group) {
  std::vector<std::optional<qb::Record>> items;
  for (const qb::Record& ref : group.children("ItemSalesTaxRef")) items.push_back(ref.referenced("", "Item"));
  return items;
}

double rateOf(const std::optional<qb::Record>& item) { return item ? item->percent("TaxRate").value_or(0.0) : 0.0; }

bool sameItem(const qb::Record& a, const qb::Record& b) {
  const auto idA = a.text("ListID"), idB = b.text("ListID");
  if (idA && idB) return *idA == *idB;
  return equalsNoCase(a.text("Name").value_or(""), b.text("Name").value_or(""));
}

struct Rates {
  double gst = 0;
  double pst = 0;
};

// The rates a line's tax code charges, in percent. A group charges its
// first item as GST and the others as PST; a single tax item is PST only
// where the document's own group names it after its first item. Null when
// the company does not say: no code, a code it does not have, or a taxable
// code that names no tax item.
std::optional<Rates> codeRates(const qb::Record& line, const std::vector<std::optional<qb::Record>>& documentGroup) {
  const std::optional<qb::Record> code = line.referenced("SalesTaxCodeRef", "SalesTaxCode");
  if (!code) return std::nullopt;
  const std::optional<qb::Record> item = code->referenced("ItemSalesTaxRef", "Item");
  if (!item) {
    if (code->boolean("IsTaxable").value_or(true)) return std::nullopt;
    return Rates{};
  }
  Rates rates;
  if (item->ItemType() == kSalesTaxGroupItemType) {
    const auto items = groupItems(*item);
    for (std::size_t i = 0; i < items.size(); ++i) (i == 0 ? rates.gst : rates.pst) += rateOf(items[i]);
    return rates;
  }
  bool pst = false;
  for (std::size_t i = 1; i < documentGroup.size(); ++i)
    pst = pst || (documentGroup[i] && sameItem(*documentGroup[i], *item));
  (pst ? rates.pst : rates.gst) = rateOf(item);
  return rates;
}

// GST and PST summed over the lines (a group line by its components); Null
// when a line's tax code leaves them open or the document has no lines.
std::optional<Rates> lineTaxes(const qb::Record& txn, const std::vector<std::optional<qb::Record>>& documentGroup) {
  Rates sum;
  bool anyLine = false;
  const auto add = [&](const qb::Record& line) {
    const double amount = line.amount("Amount").value_or(0.0);
    if (amount == 0.0) return true;
    const std::optional<Rates> rates = codeRates(line, documentGroup);
    if (!rates) return false;
    sum.gst += amount * rates->gst / 100.0;
    sum.pst += amount * rates->pst / 100.0;
    anyLine = true;
    return true;
  };
  const qb::LineList lines = txn.itemLines();
  for (int i = 1; i <= lines.Count(); ++i) {
    const qb::Record line = lines.Item(i);
    if (!line.isGroupLine()) {
      if (!add(line)) return std::nullopt;
      continue;
    }
    const qb::LineList components = line.itemLines();
    for (int j = 1; j <= components.Count(); ++j)
      if (!add(components.Item(j))) return std::nullopt;
  }
  if (!anyLine) return std::nullopt;
  return sum;
}

}  // namespace

SalesTaxAmounts salesTaxAmounts(const qb::Record& txn) {
  const double total = txn.amount("SalesTaxTotal").value_or(0.0);
  SalesTaxAmounts amounts{total, 0.0};
  if (total == 0.0) return amounts;
  const std::optional<qb::Record> taxItem = txn.referenced("ItemSalesTaxRef", "Item");
  const bool group = taxItem && taxItem->ItemType() == kSalesTaxGroupItemType;
  const std::vector<std::optional<qb::Record>> documentGroup = group ? groupItems(*taxItem) : decltype(documentGroup){};

  // A document read without its lines (one row per document) is read again
  // with them, so that both row forms share its tax alike.
  std::optional<qb::Record> reread;
  if (txn.itemLines().Count() == 0) reread = txn.withLines();
  if (const std::optional<Rates> taxes = lineTaxes(reread ? *reread : txn, documentGroup);
      taxes && taxes->gst + taxes->pst != 0.0)
    return shared(total, taxes->gst, taxes->pst);

  double sum = 0;
  for (const auto& item : documentGroup) sum += rateOf(item);
  if (documentGroup.size() < 2 || sum <= 0.0) return amounts;
  return shared(total, rateOf(documentGroup.front()), sum - rateOf(documentGroup.front()));
}

}  // namespace vxe
