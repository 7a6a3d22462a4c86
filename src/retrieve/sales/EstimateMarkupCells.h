#pragma once
// The two cells that end an estimate line's cells, on its ordinary rows and
// on the component rows of its group lines alike: "Markup", the line's
// markup as a rate or as a percentage, and "Markup Is Percent", "True" when
// it is a percentage. A line without a markup reads "0" and "False".

#include "platform/values/Locale.h"
#include "qb/Record.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

class EstimateMarkupCells {
 public:
  explicit EstimateMarkupCells(const RowBuilder& row);
  void set(RowBuilder& row, const qb::Record& line, const Locale& locale) const;

 private:
  int markup_, isPercent_;
};

}  // namespace vxe
