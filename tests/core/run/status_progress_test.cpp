// Progress on the status bar during the long passes over a large grid: the
// texts a pass shows, the repaint after each, and what is left once it ends.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ExportFixture.h"
#include "WindowFixture.h"
#include "core/app/ShellFixture.h"
#include "run/fieldmap/ColumnPlan.h"
#include "toolkit/StatusProgress.h"

namespace vxe {
namespace {

using test::ExportFixture;
using test::WindowFixture;

// With 10,000 data rows and the caption row, a full pass walks 10,001 rows. The expected texts
// show a report every 4096 rows, so such a pass reports at 4096, 8192 and 10001.
constexpr int kDataRows = 10000;

// Builds a three-column grid with one caption row, then adds dataRows rows one at a time, so the
// grid ends with dataRows + 1 rows. The name cell cycles through 97 values by r % 97; for example,
// row 100 reads "Customer 3".
void fill(Grid& fg, int dataRows) {
  fg.setCols(3);
  fg.setRows(1);
  const char* captions[] = {"Ref", "Name", "Amount"};
  for (int c = 0; c < 3; ++c) fg.setTextMatrix(0, c, captions[c]);
  for (int r = 1; r <= dataRows; ++r) fg.AddItem({std::to_string(r), "Customer " + std::to_string(r % 97), "12.50"});
}

// Every status text, each with the number of repaints asked for before it.
struct Watch {
  std::vector<std::string> texts;
  std::vector<int> repaintsBefore;
  // Counts only the form's Repaint changes. It is read each time a status text arrives, so
  // repaintsBefore[i] holds how many repaints came before text i.
  int repaints = 0;
  // Both lambdas capture this and the status bar by reference, so a Watch must not outlive the
  // window whose parts it observes.
  Subscription texts_;
  Subscription paints_;

  Watch(StatusBar& sta, Form& frm) {
    // Records the simple text as it stands after each status-bar change, paired with the repaint
    // count at that moment.
    texts_ = sta.observe([this, &sta](const ControlChange&) {
      texts.push_back(sta.simpleText());
      repaintsBefore.push_back(repaints);
    });
    // Other kinds of form change pass by uncounted, so repaints stays a pure count of repaint
    // requests.
    paints_ = frm.observe([this](const ControlChange& change) {
      if (change.aspect == Aspect::Repaint) ++repaints;
    });
  }
};

// One long pass under test: a name for the trace, the work it does on a filled grid in a scratch
// folder, and the row total its text should report.
struct PassCase {
  const char* name;
  std::function<void(Grid&, const std::string& folder)> pass;
  std::size_t rows;  // the rows the pass walks
};

TEST(GridProgress, EveryLongPassShowsItsRowsAndPaintsUntilTheLast) {
  // Three passes are expected to report kDataRows + 1 (10001). The tab-text save with the "v" flag
  // is expected to walk kDataRows (10000), one fewer.
  const std::vector<PassCase> cases = {
      {"arranging the columns",
       [](Grid& fg, const std::string&) {
         fg.arrangeColumns(std::vector<int>{2, 0});
       },
       kDataRows + 1},
      {"saving text with captions",
       [](Grid& fg, const std::string& folder) { fg.SaveGrid(folder + "/out.csv", savekind::CommaText, "fv"); },
       kDataRows + 1},
      {"saving text without captions",
       [](Grid& fg, const std::string& folder) { fg.SaveGrid(folder + "/out.txt", savekind::TabText, "v"); },
       kDataRows},
      {"saving a workbook",
       [](Grid& fg, const std::string& folder) { fg.SaveGrid(folder + "/out.xlsx", savekind::Workbook, 3); },
       kDataRows + 1},
  };
  // Each case gets a fresh window, scratch folder and Watch, so texts and repaint counts from one
  // pass never carry into the next.
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    WindowFixture w;
    test::ScratchDir dir;
    fill(w.fg, kDataRows);
    // "Idle" is set before the Watch is attached, so it is not recorded here. It is expected back
    // as the very last text once the scope ends.
    w.sta.setSimpleText("Idle");
    Watch watch(w.sta, w.frm);
    {
      // The inner braces matter. The scope's end is what should restore "Idle" and clear the
      // grid's handler, and both are checked below, after it has gone.
      const GridProgressScope progress(w.parts(), "Working.. ");
      c.pass(w.fg, dir.path().string());
    }
    const std::string all = std::to_string(c.rows);
    // At least three texts are expected: the first report, the final count, and the restored
    // "Idle".
    ASSERT_GE(watch.texts.size(), 3u);
    // No text is shown at row zero. The first report comes at 4096.
    EXPECT_EQ(watch.texts.front(), "Working.. 4096 of " + all + " rows..");
    // The text before last is the full count, e.g. "Working.. 10001 of 10001 rows.." for the
    // passes that walk captions too.
    EXPECT_EQ(watch.texts[watch.texts.size() - 2], "Working.. " + all + " of " + all + " rows..");
    // Each text is painted before the next one comes (a workbook being
    // packed may ask for more paints of the last).
    for (std::size_t i = 1; i + 1 < watch.texts.size(); ++i) EXPECT_EQ(watch.repaintsBefore[i], static_cast<int>(i));
    // The restored text must still come after at least one repaint per earlier text.
    EXPECT_GE(watch.repaintsBefore.back(), static_cast<int>(watch.texts.size() - 1));
    // Once over, the text from before is back and the grid reports to nobody.
    EXPECT_EQ(watch.texts.back(), "Idle");
    // The grid is expected to hold no handler once the scope has gone.
    EXPECT_FALSE(w.fg.progressHandler());
  }
}

TEST(GridProgress, EachPassCountsFromItsOwnStartAndQuietPassesLeaveTheTextAlone) {
  WindowFixture w;
  fill(w.fg, kDataRows);
  w.sta.setSimpleText("Idle");
  Watch watch(w.sta, w.frm);
  {
    const GridProgressScope progress(w.parts(), "Working.. ");
    // Two identical passes under one scope. The second restarts its count at 4096 rather than
    // going on from 10001.
    w.fg.arrangeColumns(std::vector<int>{0, 1, 2});
    w.fg.arrangeColumns(std::vector<int>{0, 1, 2});
  }
  const std::string last = "Working.. 10001 of 10001 rows..";
  // For 10,001 rows, reporting every 4096 rows gives 4096, 8192, and then the final 10001.
  const std::vector<std::string> onePass = {"Working.. 4096 of 10001 rows..", "Working.. 8192 of 10001 rows..", last};
  std::vector<std::string> expected = onePass;
  // Two passes give the same three texts twice, followed by "Idle" once the scope closes.
  expected.insert(expected.end(), onePass.begin(), onePass.end());
  expected.push_back("Idle");
  EXPECT_EQ(watch.texts, expected);

  // A scope whose grid did nothing changes no text; nor does fitting the
  // widths, which walks no rows.
  WindowFixture small;
  small.sta.setSimpleText("Idle");
  Watch quiet(small.sta, small.frm);
  { const GridProgressScope progress(small.parts(), "Working.. "); }
  // The fill happens with no scope open, so the rows it adds are not expected to produce any
  // status text.
  fill(small.fg, kDataRows);
  {
    const GridProgressScope progress(small.parts(), "Working.. ");
    // Fitting widths over columns 0 to 2, with 10,000 rows present, is also expected to leave the
    // text untouched.
    small.fg.AutoSize(0, 2);
  }
  EXPECT_TRUE(quiet.texts.empty());
}

TEST(GridProgress, AnEarlierHandlerComesBackAfterANestedScope) {
  WindowFixture w;
  fill(w.fg, kDataRows);
  std::vector<std::size_t> outer;
  // A handler set directly, before any scope, so the test can check that the scope puts it back.
  w.fg.setProgressHandler([&outer](std::size_t done, std::size_t) { outer.push_back(done); });
  {
    const GridProgressScope progress(w.parts(), "Working.. ");
    // While the scope lives, its own handler replaces the earlier one, so outer receives nothing
    // from this pass.
    w.fg.arrangeColumns(std::vector<int>{0, 1, 2});
  }
  EXPECT_TRUE(outer.empty());
  // After the scope, the same pass reports to the earlier handler again: done is 4096, 8192, then
  // 10001. The lambda ignores the total argument.
  w.fg.arrangeColumns(std::vector<int>{0, 1, 2});
  EXPECT_EQ(outer, (std::vector<std::size_t>{4096, 8192, kDataRows + 1}));
}

TEST(GridProgress, TheExportShowsHowFarTheSaveHasComeThenGoesBackToIdle) {
  ExportFixture x;
  fill(x.fg, kDataRows);
  // With auto-run set and an export file name given, run() is expected to reach the save by
  // itself.
  x.gAutoRun = true;
  x.gExportFileName = x.dir.file("big.csv");
  Watch watch(x.sta, x.frm);
  x.run();
  // The final count must appear among the texts, prefixed with "Saving Grid.. ".
  const auto at = std::find(watch.texts.begin(), watch.texts.end(), "Saving Grid.. 10001 of 10001 rows..");
  ASSERT_NE(at, watch.texts.end());
  // Exactly three save texts are expected (4096, 8192, 10001): one pass over the 10,001 rows.
  EXPECT_EQ(std::count_if(watch.texts.begin(), watch.texts.end(),
                          [](const std::string& t) { return t.starts_with("Saving Grid.. "); }),
            3);
  EXPECT_EQ(watch.texts.back(), "Idle");
}

TEST(GridProgress, TheFieldMapOKShowsHowFarItHasComeThenTheTextFromBefore) {
  test::ShellFixture f;
  MainForm& form = f.start({"/AUTORUN", "1"});
  f.selectType("Account List");
  for (int r = 0; r < kDataRows; ++r) form.fg.AddItem({std::to_string(r), "true", "Bank", "Checking"});
  form.sta.setSimpleText("Idle");
  // A no-op replaces the options window, so OK does not wait on it.
  form.showExportOptions = [](ExportOptionsForm&, bool) {};
  // Field selection is clicked before the Watch is attached, so only texts written during OK are
  // recorded.
  form.cmdSelectFields.click();
  Watch watch(form.sta, form.frm);
  form.OKButton_Click();
  ASSERT_TRUE(form.gFieldMapApplied);
  // The total is read from the grid after OK rather than derived from kDataRows.
  const std::string all = std::to_string(form.fg.Rows());
  EXPECT_NE(std::find(watch.texts.begin(), watch.texts.end(), "Applying Field Map.. " + all + " of " + all + " rows.."),
            watch.texts.end());
  EXPECT_EQ(watch.texts.back(), "Idle");
}

TEST(GridProgress, TheFieldMapKeepsDrawingOffWhileItRebuildsTheRows) {
  WindowFixture w;
  // Only three data rows, so the single expected progress call is the pass's final count.
  fill(w.fg, 3);
  std::vector<bool> redrawDuringPass;
  // Records the grid's Redraw state each time the pass reports progress.
  w.fg.setProgressHandler([&](std::size_t, std::size_t) { redrawDuringPass.push_back(w.fg.Redraw()); });
  // The test expects the entry marked false to go, leaving two columns, and "Name" to end up ahead
  // of "Ref".
  applyColumnPlan(w.fg,
                  planColumns({{0, true, 2, "Ref", ""}, {1, true, 1, "Name", ""}, {2, false, 3, "Amount", ""}}, 3));
  // Exactly one report was made, and drawing was off when it came.
  EXPECT_EQ(redrawDuringPass, std::vector<bool>{false});
  // Drawing is back on once the column plan has been applied.
  EXPECT_TRUE(w.fg.Redraw());
  EXPECT_EQ(w.fg.TextMatrix(0, 0), "Name");
  EXPECT_EQ(w.fg.Cols(), 2);
}

}  // namespace
}  // namespace vxe
