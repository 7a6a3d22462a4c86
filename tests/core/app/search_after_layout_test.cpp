// What the unattended run foresees of the search is what the retrieval's own
// layout of the type leaves: every export type, from every search option,
// with and without a stored last-export time.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "layout/SearchAfterLayout.h"

namespace vxe {
namespace {

using test::ShellFixture;

TEST(SearchAfterLayoutTest, ForeseesTheOptionsEveryTypesLayoutLeaves) {
  ShellFixture f;
  MainForm& form = f.start({"/DEPOSIT", "ABA", "/QUENDLE", "BILL"});
  ASSERT_EQ(form.lstTxn.listCount(), 34);
  for (int i = 0; i < form.lstTxn.listCount(); ++i) {
    const std::string type = form.lstTxn.list(i);
    for (const bool stamped : {false, true}) {
      f.settings.set("FilterLastDate", type, stamped ? "1/1/2024 10:00:00 AM" : "");
      for (int option = 0; option < 3; ++option) {
        SCOPED_TRACE(type + (stamped ? ", exported before" : "") + ", from option " + std::to_string(option));
        for (int k = 0; k < 3; ++k) form.optFilter.setEnabled(k, true);
        form.optFilter.select(option);
        form.lstTxn.setListIndex(i);
        form.lstTxn_Click();

        const SearchAfterLayout search = searchAfterLayout(type, option, stamped);
        EXPECT_EQ(search.selected, form.optFilter.selected());
        for (int k = 0; k < 3; ++k)
          EXPECT_EQ(search.enabled[static_cast<std::size_t>(k)], form.optFilter.enabled(k)) << k;
        // A search that reads the dates leaves their boxes open to correct a
        // wrong one it refuses.
        if (search.readsDates()) {
          EXPECT_TRUE(form.dtpFrom.enabled() && form.dtpTo.enabled());
        }
      }
    }
  }
}

}  // namespace
}  // namespace vxe
