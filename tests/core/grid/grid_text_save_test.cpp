// The delimited text files SaveGrid writes, byte for byte, and how a failed
// write leaves the previous file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/files/AtomicFile.h"
#include "support/GridTables.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;

// Cells that break naive delimited writers: separators, quotes and line ends
// inside values and captions, empty cells, a short row, non-ASCII text.
void fillTrickyGrid(Grid& grid) {
  // The first row is the caption row. The one-cell row comes out padded to four columns: the
  // expected text is "東京,,," followed by CR LF.
  test::fillGrid(grid, {{"Name", "Amount, USD", "Say \"hi\"", "Notes"},
                        {"Smith, John", "1,500.00", "He said \"no\"", "line1\r\nline2"},
                        {"Zoë", "", "tab\there", "lf\nonly"},
                        {"東京"},
                        {"pipe|bar", "cr\ronly", "", ""}});
}

// Gives the sorted names of the entries directly in a folder, so a folder's contents can be
// compared before and after a save; any file a save leaves behind shows up as an extra name.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(GridTextSave, WritesEachKindByteForByte) {
  struct Case {
    const char* what;
    int kind;
    std::string clip;
    std::string options;
    std::string bytes;
  };
  // Each expected text shows the quoting rule: a cell is quoted when it holds this case's
  // separator, a quote, CR or LF, and its quotes are doubled. So with a tab separator "Amount,
  // USD" stays bare but "tab\there" is quoted, and with the pipe "pipe|bar" is quoted while with
  // "¦" it is not. Options "fv" add the caption row and "v" leaves it out.
  const Case cases[] = {
      {"CSV with captions", savekind::CommaText, "", "fv",
       "Name,\"Amount, USD\",\"Say \"\"hi\"\"\",Notes\r\n"
       "\"Smith, John\",\"1,500.00\",\"He said \"\"no\"\"\",\"line1\r\nline2\"\r\n"
       "Zoë,,tab\there,\"lf\nonly\"\r\n"
       "東京,,,\r\n"
       "pipe|bar,\"cr\ronly\",,\r\n"},
      {"Tab with captions", savekind::TabText, "", "fv",
       "Name\tAmount, USD\t\"Say \"\"hi\"\"\"\tNotes\r\n"
       "Smith, John\t1,500.00\t\"He said \"\"no\"\"\"\t\"line1\r\nline2\"\r\n"
       "Zoë\t\t\"tab\there\"\t\"lf\nonly\"\r\n"
       "東京\t\t\t\r\n"
       "pipe|bar\t\"cr\ronly\"\t\t\r\n"},
      {"Pipe, data rows only", savekind::ClipText, "|\r", "v",
       "Smith, John|1,500.00|\"He said \"\"no\"\"\"|\"line1\r\nline2\"\r\n"
       "Zoë||tab\there|\"lf\nonly\"\r\n"
       "東京|||\r\n"
       "\"pipe|bar\"|\"cr\ronly\"||\r\n"},
      {"CSV, data rows only", savekind::CommaText, "", "v",
       "\"Smith, John\",\"1,500.00\",\"He said \"\"no\"\"\",\"line1\r\nline2\"\r\n"
       "Zoë,,tab\there,\"lf\nonly\"\r\n"
       "東京,,,\r\n"
       "pipe|bar,\"cr\ronly\",,\r\n"},
      {"a separator of more than one byte", savekind::ClipText, "¦\r", "fv",
       "Name¦Amount, USD¦\"Say \"\"hi\"\"\"¦Notes\r\n"
       "Smith, John¦1,500.00¦\"He said \"\"no\"\"\"¦\"line1\r\nline2\"\r\n"
       "Zoë¦¦tab\there¦\"lf\nonly\"\r\n"
       "東京¦¦¦\r\n"
       "pipe|bar¦\"cr\ronly\"¦¦\r\n"},
  };
  for (const Case& c : cases) {
    Grid grid;
    fillTrickyGrid(grid);
    // Only the ClipText cases set separators. The other cases keep the grid's defaults, which the
    // next test shows write the same bytes as tab text.
    if (!c.clip.empty()) grid.setClipSeparators(c.clip);
    // Each case gets a fresh scratch folder, so no case reads a file an earlier case wrote.
    test::ScratchDir dir;
    const std::string path = dir.file("out.txt");
    grid.SaveGrid(path, c.kind, c.options);
    // Streaming c.what makes a failing case name itself.
    EXPECT_EQ(test::readFileBytes(path), c.bytes) << c.what;
  }
}

TEST(GridTextSave, DefaultClipSeparatorsWriteTabText) {
  Grid grid;
  fillTrickyGrid(grid);
  test::ScratchDir dir;
  grid.SaveGrid(dir.file("clip.txt"), savekind::ClipText, "fv");
  grid.SaveGrid(dir.file("tab.txt"), savekind::TabText, "fv");
  EXPECT_EQ(test::readFileBytes(dir.file("clip.txt")), test::readFileBytes(dir.file("tab.txt")));
}

TEST(GridTextSave, ReplacesAnOlderLongerFileWhole) {
  Grid grid;
  test::fillGrid(grid, {{"A"}, {"new"}});
  test::ScratchDir dir;
  const std::string path = dir.file("out.csv");
  // The old file is 10000 bytes, far longer than the 8 new ones. A leftover tail of 'x' would show
  // a file that was overwritten in place but not cut short.
  test::writeFileBytes(path, std::string(10000, 'x'));
  grid.SaveGrid(path, savekind::CommaText, "fv");
  EXPECT_EQ(test::readFileBytes(path), "A\r\nnew\r\n");
  // A single name in the folder afterwards means no temporary file was left beside the target.
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"out.csv"}));
}

TEST(GridTextSave, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  struct Case {
    const char* what;
    std::function<std::string(const test::ScratchDir&)> target;  // prepares and names the target
    int number;
  };
  const Case cases[] = {
      {"folder missing", [](const test::ScratchDir& d) { return d.file("missing/out.csv"); }, err::PathNotFound},
      {"target is a folder",
       [](const test::ScratchDir& d) {
         // The target is a folder that is not empty, so it cannot be replaced by the new file. Its
         // "inside" subfolder lets the check after the save confirm the folder was left as it was.
         fs::create_directories(d.path() / "taken" / "inside");
         return d.file("taken");
       },
       err::PathFileAccessError},
      {"folder not writable",
       [](const test::ScratchDir& d) {
         fs::create_directories(d.path() / "locked");
         test::writeFileBytes(d.file("locked/out.csv"), "old contents");
         // The folder keeps read and search rights, so the old file can still be read back, but
         // losing write rights makes creating any file in it fail.
         fs::permissions(d.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         return d.file("locked/out.csv");
       },
       err::PermissionDenied},
  };
  Grid grid;
  fillTrickyGrid(grid);
  for (const Case& c : cases) {
    if (c.number == err::PermissionDenied && ::geteuid() == 0) continue;  // root writes anywhere
    test::ScratchDir dir;
    const std::string target = c.target(dir);
    // Only the locked-folder case has an old regular file whose bytes can be compared afterwards.
    const bool oldFile = fs::is_regular_file(target);
    const std::string oldBytes = oldFile ? test::readFileBytes(target) : "";
    // The snapshot is taken after the target has been prepared, so the later comparison catches
    // only what the failed save adds or removes.
    const auto before = filesIn(dir.path());
    try {
      grid.SaveGrid(target, savekind::CommaText, "fv");
      ADD_FAILURE() << c.what << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), c.number) << c.what;
      // The error's description must contain the target path.
      EXPECT_NE(e.description().find(target), std::string::npos) << c.what << ": " << e.description();
    }
    if (oldFile) {
      EXPECT_EQ(test::readFileBytes(target), oldBytes) << c.what;
    }
    EXPECT_EQ(filesIn(dir.path()), before) << c.what;
    if (fs::is_directory(target)) {
      EXPECT_EQ(filesIn(target), (std::vector<std::string>{"inside"})) << c.what;
    }
    // Gives the owner full rights again on the scratch folder and on each folder directly in it,
    // including the locked one.
    fs::permissions(dir.path(), fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all);
  }
}

// A grid of tens of thousands of rows is made into text in batches side by
// side, a batch about a megabyte of text, so fewer rows a batch the wider
// they are: the file holds every row once, in order, quoted as a small
// grid's rows are - at the batches' edges too - and progress reaches every
// row.
TEST(GridTextSave, ALargeGridIsWrittenInBatchesInRowOrder) {
  struct Case {
    int rows;
    std::size_t width;  // of the last cell's padding
  };
  // The first case has 3 * 8192 + 100 = 24676 narrow rows. The second has 5000 rows, each padded
  // with 1500 'x', so a batch of about a megabyte holds far fewer rows.
  for (const Case c : {Case{3 * 8192 + 100, 0}, Case{5000, 1500}}) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.width) + " wide");
    const auto cellsOf = [&c](int r) -> std::vector<std::string> {
      std::string odd;
      // Puts quoted-needing cells around each multiple of 8192: for example, r=8191 gets "a,
      // \"b\"", and r=8192 and r=8193 also get one. Every 997th row gets one too, and in the wide
      // case every 7th row as well. Row 1 qualifies since 1 % 8192 is 1.
      if (r % 997 == 0 || r % 8192 <= 1 || r % 8192 == 8191 || (c.width > 0 && r % 7 == 0))
        odd = r % 2 ? "a, \"b\"" : "line\r\nnext";
      // The third cell is empty when r is a multiple of 3 and is "Zoë" otherwise; either way the
      // padding follows it.
      return {std::to_string(r), odd, (r % 3 ? "Zo\u00eb" : "") + std::string(c.width, 'x')};
    };
    // Builds the expected text independently of the grid: a cell holding a comma, quote, CR or LF
    // is wrapped in quotes with its quotes doubled, so a, "b" becomes "a, ""b""".
    const auto quoted = [](const std::string& cell) {
      if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
      std::string out = "\"";
      for (char ch : cell) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
      return out + "\"";
    };
    Grid grid;
    test::Table table = {{"Row", "Odd", "Name"}};
    for (int r = 1; r <= c.rows; ++r) table.push_back(cellsOf(r));
    test::fillGrid(grid, table);
    std::string expected;
    // The caption row is included because the save below uses "f".
    for (const auto& row : table) expected += quoted(row[0]) + "," + quoted(row[1]) + "," + quoted(row[2]) + "\r\n";
    std::vector<std::size_t> progress;
    grid.setProgressHandler([&progress](std::size_t done, std::size_t) { progress.push_back(done); });

    test::ScratchDir dir;
    grid.SaveGrid(dir.file("big.csv"), savekind::CommaText, "fv");

    EXPECT_EQ(test::readFileBytes(dir.file("big.csv")), expected);
    ASSERT_FALSE(progress.empty());
    // The last report counts the caption row too: 24677 for the first case and 5001 for the
    // second.
    EXPECT_EQ(progress.back(), static_cast<std::size_t>(c.rows + 1));
    // Reports must never go backward even though batches are made side by side; equal values are
    // allowed.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  }
}

// A quote, CR, LF or separator is found wherever it stands in a row's text
// (the row is scanned eight bytes at a time), and only its cell is quoted.
TEST(GridTextSave, ASpecialCharacterIsFoundAtEveryPlaceInTheRow) {
  // Twenty offsets place the special character at each of the eight positions of an eight-byte
  // word more than twice.
  for (const char special : {'"', '\r', '\n', ','}) {
    for (std::size_t at = 0; at < 20; ++at) {
      const std::string cell = std::string(at, 'a') + special + "b";
      Grid grid;
      test::fillGrid(grid, {{"Key", "Text", "Tail"}, {"k", cell, "t"}});
      test::ScratchDir dir;
      // With "v" alone no caption row is written, so the file is just the one data row.
      grid.SaveGrid(dir.file("row.csv"), savekind::CommaText, "v");
      std::string quoted = "\"";
      for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      // Only the middle cell is quoted. For example, '"' at offset 2 gives the cell aa"b, which is
      // written as "aa""b".
      EXPECT_EQ(test::readFileBytes(dir.file("row.csv")), "k," + quoted + "\",t\r\n")
          << static_cast<int>(special) << " at " << at;
    }
  }
}

// A write that fails while batches are still being made leaves the old file,
// no temporary file, and no batch running after the call.
TEST(GridTextSave, ALargeGridsFailedWriteLeavesTheOldFile) {
  Grid grid;
  test::Table table = {{"Row"}};
  // 100000 rows give enough progress reports for the handler to reach its second call.
  for (int r = 1; r <= 100000; ++r) table.push_back({std::to_string(r)});
  test::fillGrid(grid, table);
  int calls = 0;
  grid.setProgressHandler([&calls](std::size_t, std::size_t) {
    // The error is raised inside the handler, so SaveGrid must let it pass out to the caller while
    // still discarding what it had begun to write.
    if (++calls == 2) throw RuntimeError(err::DiskFull, "Disk full");
  });
  test::ScratchDir dir;
  const std::string path = dir.file("out.csv");
  test::writeFileBytes(path, "old contents");
  EXPECT_THROW(grid.SaveGrid(path, savekind::CommaText, "fv"), RuntimeError);
  EXPECT_EQ(test::readFileBytes(path), "old contents");
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"out.csv"}));
}

TEST(AtomicFile, AWriterThatFailsHalfwayLeavesTheOldFile) {
  test::ScratchDir dir;
  const std::string path = dir.file("out.csv");
  test::writeFileBytes(path, "old contents");
  try {
    // The writer is destroyed by the throw without commit. The unchanged bytes and the single file
    // name afterwards show the half-written data was dropped.
    AtomicFile file(path);
    file.open();
    file.write("half of the new ");
    throw RuntimeError(err::DiskFull, "Disk full");
  } catch (const RuntimeError&) {
  }
  EXPECT_EQ(test::readFileBytes(path), "old contents");
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"out.csv"}));

  // A writer that stays in scope shows that written bytes reach the target path only at commit.
  AtomicFile file(path);
  file.open();
  file.write("new");
  EXPECT_EQ(test::readFileBytes(path), "old contents");  // nothing shows before the commit
  file.commit();
  EXPECT_EQ(test::readFileBytes(path), "new");
}

}  // namespace
}  // namespace vxe
