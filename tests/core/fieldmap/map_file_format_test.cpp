/*
 * Tests the map file text and its readers. mapFileText writes a [VXE 5.0 Map] header, then one
 * line per row with the five fields name, include, label, static value and order. Each comma
 * inside a field is written as kMacron, lines are joined by CR LF with none after the last, and
 * any kept lines follow the rows. mapFileBody decides whether a text has a header and gives the
 * body after it. A headed body goes to applyVersionedLines, which matches lines to rows by exact
 * name and can refuse the whole body with a MapFileFault; a headless one goes to applyLegacyLines,
 * which fills rows by position. Lines that give no row can be collected as KeptMapLine values and
 * written back after the rows.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/OldTextEncoding.h"
#include "run/fieldmap/MapFileFormat.h"

namespace vxe {
namespace {

// The text that stands for a comma inside a field, as the expected output of the first test shows.
const std::string kMacron = "\xC2\xAF";

// Rows as the dialog builds them before any map: name, True, name, "", order.
std::vector<FieldMapEntry> defaultRows(const std::vector<std::string>& names) {
  std::vector<FieldMapEntry> rows;
  for (std::size_t i = 0; i < names.size(); ++i)
    rows.push_back({names[i], "True", names[i], "", std::to_string(i + 1)});
  return rows;
}

// The rows after reading a whole file's text, whichever reader it takes.
std::vector<FieldMapEntry> afterReading(std::vector<FieldMapEntry> rows, const std::string& fileText) {
  const MapFileBody body = mapFileBody(fileText);
  if (body.versioned) {
    // Every file in these tests reads whole, so a refusal here is itself a failure.
    EXPECT_EQ(applyVersionedLines(rows, body.text), std::nullopt) << fileText;
  } else {
    applyLegacyLines(rows, body.text);
  }
  return rows;
}

TEST(MapFileFormat, WritesTheHeaderAndOneLinePerRowWithCommasEscaped) {
  const std::vector<FieldMapEntry> rows = {
      {"TxnId", "False", "TxnId", "", "1"},
      {"Customer", "True", "Name, Full", "a,b", "3"},
      {"Class1", "True", "Class", "", "2"},
  };
  // No line end follows the last row, and an empty map is the header alone.
  EXPECT_EQ(mapFileText(rows),
            "[VXE 5.0 Map]\r\n"
            "TxnId,False,TxnId,,1\r\n"
            "Customer,True,Name" +
                kMacron + " Full,a" + kMacron +
                "b,3\r\n"
                "Class1,True,Class,,2");
  EXPECT_EQ(mapFileText({}), "[VXE 5.0 Map]");
}

TEST(MapFileFormat, EveryFieldSurvivesAWriteAndARead) {
  // Commas anywhere, a label that is only blanks, an empty static: the line
  // keeps its five fields. A macron typed by the user comes back as a comma.
  std::vector<FieldMapEntry> saved = defaultRows({"Memo", "Ship, To", "Amount"});
  saved[0] = {"Memo", "True", "Note, internal", "N/A, none", "2"};
  saved[1] = {"Ship, To", "False", "   ", "", "3"};
  saved[2] = {"Amount", "True", "Total" + kMacron, " x,", "1"};

  std::vector<FieldMapEntry> expected = saved;
  // Every kMacron read turns into a comma, so the label Total followed by kMacron comes back as
  // Total with a comma.
  expected[2].FieldLabel = "Total,";

  // A trailing CR LF after the last line reads as an empty line and changes nothing.
  EXPECT_EQ(afterReading(defaultRows({"Memo", "Ship, To", "Amount"}), mapFileText(saved) + "\r\n"), expected);
}

TEST(MapFileFormat, TakesTheHeaderOnlyFromTheFirstLineAndReadsWhatFollows) {
  const std::vector<FieldMapEntry> fresh = defaultRows({"A", "B"});
  std::vector<FieldMapEntry> mapped = fresh;
  mapped[1] = {"B", "False", "Bee", "s", "1"};

  struct Case {
    const char* what;
    std::string text;
    std::vector<FieldMapEntry> rows;
  };
  // Only the first line gives the header, any version is accepted, and text after it on the same
  // line is data. A later header line names no row and is passed over, and an empty or header-only
  // file leaves the rows fresh. CRs at the end of a field are dropped as they are at a line end,
  // and a sixth field is ignored.
  const std::vector<Case> cases = {
      {"current header", "[VXE 5.0 Map]\r\nB,False,Bee,s,1\r\n", mapped},
      {"earlier version's header", "[VXE 3.0 Map]\r\nB,False,Bee,s,1\r\n", mapped},
      {"line feeds only", "[VXE 5.0 Map]\nB,False,Bee,s,1\n", mapped},
      {"carriage returns only",
       "[VXE 5.0 Map]\rA,False,Ay,,2\rB,False,Bee,s,1\r",
       {{"A", "False", "Ay", "", "2"}, mapped[1]}},
      {"LF and CR in a file without CR LF",
       "[VXE 5.0 Map]\rA,False,Ay,,2\nB,False,Bee,s,1\n",
       {{"A", "False", "Ay", "", "2"}, mapped[1]}},
      {"a file converted to CR LF twice", "[VXE 5.0 Map]\r\r\nB,False,Bee,s,1\r\r\n", mapped},
      {"CRs at the end of fields, as of the line", "[VXE 5.0 Map]\r\nB\r,False\r,Bee,s\r,1\r\r,x\r\r\n", mapped},
      {"no line end at all", "[VXE 5.0 Map]\r\nB,False,Bee,s,1", mapped},
      {"a header's text inside a row is a label like any other",
       "[VXE 5.0 Map]\r\nA,True,[VXE 3.0 Map],,2\r\nB,False,Bee,s,1\r\n",
       {{"A", "True", "[VXE 3.0 Map]", "", "2"}, mapped[1]}},
      {"data on the header's own line", "[VXE 5.0 Map]B,False,Bee,s,1\r\n", mapped},
      {"both headers: the earlier version's is the one used",
       "[VXE 3.0 Map]\r\nB,False,Bee,s,1\r\n[VXE 5.0 Map]\r\nA,False,Later,,2\r\n",
       {{"A", "False", "Later", "", "2"}, mapped[1]}},
      {"header alone", "[VXE 5.0 Map]\r\n", fresh},
      {"empty file", "", fresh},
  };
  for (const Case& c : cases) EXPECT_EQ(afterReading(fresh, c.text), c.rows) << c.what;
}

TEST(MapFileFormat, VersionedLinesMatchRowsByExactName) {
  std::vector<FieldMapEntry> rows = defaultRows({"Class", "Memo", "Class", "Class1"});
  // Names match with case and a line naming no row is passed over. One line fills every row of
  // that name, and for a name given twice the later line wins. Class1 keeps its defaults, order 4
  // included.
  applyVersionedLines(rows,
                      "\r\n"
                      "   \r\n"  // blank: skipped
                      "Memo,False,First,,4\r\n"
                      "memo,True,WrongCase,,1\r\n"   // names compare with case
                      "Other,True,NoSuchRow,,1\r\n"  // names no row
                      "Class,True,Both Class rows,,2,extra,fields\r\n"
                      "Memo,True,Second,st,3\r\n");  // the later line wins
  EXPECT_EQ(rows, (std::vector<FieldMapEntry>{
                      {"Class", "True", "Both Class rows", "", "2"},
                      {"Memo", "True", "Second", "st", "3"},
                      {"Class", "True", "Both Class rows", "", "2"},
                      {"Class1", "True", "Class1", "", "4"},
                  }));
}

TEST(MapFileFormat, ALineEndsAsTextLinesSaysWithTheCrsBeforeItsEnd) {
  // No field of a map holds a CR: the CRs that stand before a line end are
  // part of it, so a file converted to CR LF twice reads as it was.
  using Lines = std::vector<std::string_view>;
  struct Case {
    const char* what;
    std::string_view text;
    Lines lines;
  };
  const Case cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b", ""}},
      {"CR CR LF", "a\r\r\nb\r\r\n", {"a", "b", ""}},
      {"CR CR CR LF", "a\r\r\r\nb", {"a", "b"}},
      {"an LF inside a line of a CR LF file stays", "a\nb\r\r\nc", {"a\nb", "c"}},
      {"lone CRs without CR LF: an empty line between", "a\r\rb\r", {"a", "", "b", ""}},
  };
  // When the text holds a CR LF, only CR LF ends a line, together with any CRs just before it.
  // Without one, each CR or LF ends a line, so two CRs in a row give an empty line.
  for (const Case& c : cases) EXPECT_EQ(mapLines(c.text), c.lines) << c.what;
}

// A KeptMapLine holds the line's number, counting the header line as 1, the line as read, and the
// name it gives, or none when read by position. Blank lines are skipped but still counted.
TEST(MapFileFormat, TheLinesThatGiveNoRowAreKeptAndWrittenAfterTheRows) {
  const std::vector<FieldMapEntry> fresh = defaultRows({"RefNumber", "Memo"});
  struct Case {
    const char* what;
    std::string text;  // the whole file
    std::vector<KeptMapLine> kept;
  };
  const std::vector<Case> cases = {
      {"the other line mode's column, a switch's, a misspelt name and one in other capitals",
       "[VXE 5.0 Map]\r\nRefNumber,True,Ref,,1\r\nTxnLine Amount,True,Amt,,2\r\nCustomer Email,False,Customer "
       "Email,,9\r\nMemo,True,Note,,3\r\nRefNumbe,True,Ref,,1\r\nmemo,False,x,,4\r\n",
       {{3, "TxnLine Amount,True,Amt,,2", "TxnLine Amount"},
        {4, "Customer Email,False,Customer Email,,9", "Customer Email"},
        {6, "RefNumbe,True,Ref,,1", "RefNumbe"},
        {7, "memo,False,x,,4", "memo"}}},
      {"kept as read: short, with escaped commas, blanks and extra fields; blank lines are not",
       "[VXE 5.0 Map]\nMemo,True,Note,,3\n\n  \nUser Defined 2,True,Batch" + kMacron + " night,NIGHTLY,4,x\nOther\n",
       {{5, "User Defined 2,True,Batch" + kMacron + " night,NIGHTLY,4,x", "User Defined 2"}, {6, "Other", "Other"}}},
      {"a line on the header's own line",
       "[VXE 5.0 Map]Other,True,O,,1\r\nMemo,True,Note,,3\r\n",
       {{1, "Other,True,O,,1", "Other"}}},
      {"read by position: the lines past the last row, with no name",
       "True,Ref,1\r\nTrue,Note,2\r\n\r\nFalse,Amt,3\r\n",
       {{4, "False,Amt,3", std::nullopt}}},
  };
  for (const Case& c : cases) {
    std::vector<FieldMapEntry> rows = fresh;
    std::vector<KeptMapLine> kept;
    const MapFileBody body = mapFileBody(c.text);
    if (body.versioned) {
      EXPECT_EQ(applyVersionedLines(rows, body.text, &kept), std::nullopt) << c.what;
    } else {
      applyLegacyLines(rows, body.text, &kept);
    }
    EXPECT_EQ(kept, c.kept) << c.what;
    // In every case the Memo row still takes Note as its label from its own line.
    EXPECT_EQ(rows[1].FieldLabel, "Note") << c.what;

    // Written back: the rows, then each kept line as read, in CR LF.
    std::string expected = "[VXE 5.0 Map]\r\nRefNumber,True," + rows[0].FieldLabel + ",," + rows[0].FieldOrder +
                           "\r\nMemo,True,Note,," + rows[1].FieldOrder;
    for (const KeptMapLine& line : c.kept) expected += "\r\n" + line.text;
    EXPECT_EQ(mapFileText(rows, kept), expected) << c.what;
    // and read again, they are kept again and give the same rows.
    std::vector<FieldMapEntry> again = fresh;
    std::vector<KeptMapLine> keptAgain;
    // The written text always has a header, so it is read back by the versioned reader even when
    // the source was legacy.
    EXPECT_EQ(applyVersionedLines(again, mapFileBody(expected).text, &keptAgain), std::nullopt) << c.what;
    EXPECT_EQ(again, rows) << c.what;
    EXPECT_EQ(keptAgain.size(), c.kept.size()) << c.what;
  }

  // A refused body keeps nothing.
  std::vector<FieldMapEntry> rows = fresh;
  std::vector<KeptMapLine> kept;
  // Memo,True names a row but has two fields, so the body is refused and the Other line collected
  // before it is dropped.
  EXPECT_NE(applyVersionedLines(rows, "\r\nOther,True,O,,1\r\nMemo,True\r\n", &kept), std::nullopt);
  EXPECT_TRUE(kept.empty());
}

// A fault gives the line number, counting the header's line as 1, or 0 when no single line is at
// fault. A line that names a row must hold all five fields, while short lines of unknown names are
// passed over. A body in which no line names a row is refused, but one with only blank lines is
// not.
TEST(MapFileFormat, AVersionedBodyThatCannotBeReadWholeIsRefusedAndChangesNoRow) {
  const std::vector<FieldMapEntry> fresh = defaultRows({"RefNumber", "Memo", "Amount"});
  struct Case {
    const char* what;
    std::string body;  // after the header, on the header's line
    std::optional<MapFileFault> fault;
  };
  const std::string kFields = " of the 5 fields of a map line (name, include, label, static value, order)";
  const std::vector<Case> cases = {
      {"a line cut short after the label", "\r\nMemo,True,Note,,2\r\nRefNumber,True,Ref\r\nAmount,True,Total,,1\r\n",
       MapFileFault{3, "line 3 names RefNumber but has 3" + kFields}},
      {"a line with its name alone", "\nRefNumber\n", MapFileFault{2, "line 2 names RefNumber but has 1" + kFields}},
      {"the first short line is named, with lone CR ends", "\rMemo,False\rAmount,True\r",
       MapFileFault{2, "line 2 names Memo but has 2" + kFields}},
      {"a spreadsheet's semicolons", ";;;;\r\nRefNumber;True;Ref;;1\r\nMemo;True;Note;;2\r\n",
       MapFileFault{0, "no line names a field of this export type"}},
      {"another type's map", "\r\nVendor,False,Supplier,,1\r\nDue Date,True,Due,,2\r\n",
       MapFileFault{0, "no line names a field of this export type"}},
      // What still applies: the lines of fields this type lacks are passed
      // over, short or not, among lines that apply.
      {"short and unknown lines among lines that apply", "\r\nNobody,x\r\nMemo,True,Note,,2\r\nOther,True,Z,,1\r\n",
       std::nullopt},
      {"nothing after the header", "\r\n \r\n\t\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    // Each case starts from fresh rows. A refusal must leave them exactly so, while an accepted
    // body sets Memo's label to Note only if it has such a line.
    std::vector<FieldMapEntry> rows = fresh;
    EXPECT_EQ(applyVersionedLines(rows, c.body), c.fault) << c.what;
    if (c.fault) {
      EXPECT_EQ(rows, fresh) << c.what << ": a refused map changes no row";
    } else {
      EXPECT_EQ(rows[1].FieldLabel, c.body.find("Note") != std::string::npos ? "Note" : "Memo") << c.what;
    }
  }
}

// Line n fills row n: include and label first, then order, which is the line number when absent,
// then the static value with commas restored. A line with any text resets the static value to
// empty, while an empty line leaves its row alone, as row B's old value shows.
TEST(MapFileFormat, LegacyLinesFillRowsByPosition) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<FieldMapEntry> rows;
  };
  const std::vector<Case> cases = {
      {"include and label: order is the line number, static empty",
       "False,Ay\r\nTrue,Amount\r\n",
       {{"A", "False", "Ay", "", "1"}, {"B", "True", "Amount", "", "2"}, {"C", "True", "C", "", "3"}}},
      {"order and static",
       "True,Ay,3,fixed" + kMacron + "value\r\nFalse,Bee,1\r\n",
       {{"A", "True", "Ay", "fixed,value", "3"}, {"B", "False", "Bee", "", "1"}, {"C", "True", "C", "", "3"}}},
      {"an empty line still counts, a single field leaves the label",
       "\r\nFalse\r\nTrue,Cee,1,s,extra\r\n",
       {{"A", "True", "A", "", "1"}, {"B", "False", "B", "", "2"}, {"C", "True", "Cee", "s", "1"}}},
      {"lines past the last row are ignored",
       "True,1\nTrue,2\nTrue,3\nTrue,4\nTrue,5\n",
       {{"A", "True", "1", "", "1"}, {"B", "True", "2", "", "2"}, {"C", "True", "3", "", "3"}}},
      {"lone CR ends, an empty line counted",
       "False,Ay\r\rTrue,Cee\r",
       {{"A", "False", "Ay", "", "1"}, {"B", "True", "B", "old", "2"}, {"C", "True", "Cee", "", "3"}}},
  };
  for (const Case& c : cases) {
    std::vector<FieldMapEntry> rows = defaultRows({"A", "B", "C"});
    rows[1].StaticDefault = "old";
    applyLegacyLines(rows, c.text);
    EXPECT_EQ(rows, c.rows) << c.what;
  }
}

TEST(MapFileFormat, TheCommaEscapeOfAnOlderFileReadsBackAsAComma) {
  // utf8FromFileBytes converts the older file's bytes to text, and restoreCommas then turns the
  // escape into a comma.
  EXPECT_EQ(restoreCommas(utf8FromFileBytes("N/A\xAF none")), "N/A, none");
}

}  // namespace
}  // namespace vxe
