#include "retrieve/sales/SalesTaxAmounts.h"

#include <cmath>
#include <vector>

namespace vxe {

namespace {

constexpr int kSalesTaxGroupItemType = 10;

double toCents(double amount) { return std::round(amount * 100.0) / 100.0; }

}  // namespace

SalesTaxAmounts salesTaxAmounts(const qb::Record& txn) {
  const double total = txn.amount("SalesTaxTotal").value_or(0.0);
  SalesTaxAmounts amounts{total, 0.0};
  if (total == 0.0) return amounts;
  const std::optional<qb::Record> taxItem = txn.referenced("ItemSalesTaxRef", "Item");
  if (!taxItem || taxItem->ItemType() != kSalesTaxGroupItemType) return amounts;

  std::vector<double> rates;
  for (const qb::Record& ref : taxItem->children("ItemSalesTaxRef")) {
    const std::optional<qb::Record> item = ref.referenced("", "Item");
    rates.push_back(item ? item->percent("TaxRate").value_or(0.0) : 0.0);
  }
  double sum = 0;
  for (double rate : rates) sum += rate;
  if (rates.size() < 2 || sum <= 0.0) return amounts;
  amounts.gst = toCents(total * rates.front() / sum);
  amounts.pst = toCents(total - amounts.gst);
  return amounts;
}

}  // namespace vxe
