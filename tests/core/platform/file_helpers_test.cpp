/*
 * Checks the file helpers. writeFile writes a text plus CRLF and reports failure with a box and a
 * false result. The file also covers existence and readability checks, null defaults and two
 * value-text formatters. WriteFileTest builds a context whose folder check logs its call and
 * creates the user folder under a scratch directory, so tests can see whether and when a bare name
 * is resolved there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/files/FileHelpers.h"
#include "support/FakeDialogs.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::FakeDialogs;
using test::readFileBytes;
using test::ScratchDir;

// Expected as the title of every failure box.
constexpr const char* kTitle = "Varnley Exporter 7.0";

// A user folder inside a scratch folder, created by the folder check the
// way the program's own check creates it.
struct WriteFileTest : ::testing::Test {
  ScratchDir scratch;
  FakeDialogs dialogs;
  // Logs folder-check calls in order, so a test can confirm the check ran exactly once.
  std::vector<std::string> calls;
  WriteFileContext context;

  void SetUp() override {
    context.userFolder = scratch.file("01 Varnley Exporter 7.0");
    context.applicationTitle = kTitle;
    context.dialogs = &dialogs;
    // Creating the folder here is what lets a bare-name write into the user folder succeed.
    context.checkUserFolders = [this] {
      calls.push_back("check");
      fs::create_directories(context.userFolder);
    };
  }
  // Where a bare name written with the last argument false should land.
  std::string inUserFolder(const std::string& name) const { return (fs::path(context.userFolder) / name).string(); }
};

TEST_F(WriteFileTest, EachCallAddsOneLineEnd) {
  const std::string path = scratch.file("datadict.txt");
  // Mode 1 appends, so the second call adds after the first instead of replacing it.
  EXPECT_TRUE(writeFile(context, path, "a", 1, true));
  EXPECT_TRUE(writeFile(context, path, "b", 1, true));
  EXPECT_EQ(readFileBytes(path), "a\r\nb\r\n");

  // A text that ends with its own line end gets an empty last line.
  EXPECT_TRUE(writeFile(context, path, "[VXE 5.0 Filter]\r\n", 0, true));
  EXPECT_EQ(readFileBytes(path), "[VXE 5.0 Filter]\r\n\r\n");
}

TEST_F(WriteFileTest, OverwriteLeavesNothingOfTheOldFile) {
  const std::string path = scratch.file("settings.txt");
  test::writeFileBytes(path, std::string(5000, 'x'));
  // Modes 0, 2 and -1 all truncate: a 5000-byte file shrinks to the seven bytes of "short\r\n".
  for (int mode : {0, 2, -1}) {
    EXPECT_TRUE(writeFile(context, path, "short", mode, true));
    EXPECT_EQ(readFileBytes(path), "short\r\n") << "mode " << mode;
  }
}

TEST_F(WriteFileTest, TextIsWrittenAsUtf8WithoutMark) {
  const std::string path = scratch.file("names.txt");
  // Multi-byte UTF-8 sequences must reach the file byte for byte, with no byte-order mark in
  // front.
  const std::string text = "Caf\xC3\xA9 M\xC3\xBCller \xE2\x80\x94 \xE2\x9C\x93";
  EXPECT_TRUE(writeFile(context, path, text, 0, true));
  EXPECT_EQ(readFileBytes(path), text + "\r\n");
}

TEST_F(WriteFileTest, ABareNameLandsInTheUserFolderAfterTheFolderCheck) {
  // With the last argument false, a bare name is joined to the user folder, after the folder check
  // has run.
  EXPECT_TRUE(writeFile(context, "VXE Filter.txt", "x", 0, false));
  EXPECT_EQ(calls, std::vector<std::string>{"check"});
  EXPECT_EQ(readFileBytes(inUserFolder("VXE Filter.txt")), "x\r\n");
}

TEST_F(WriteFileTest, ABareNameGivenAsFullPathIsRelativeToTheCurrentFolder) {
  const fs::path before = fs::current_path();
  // The current folder is switched to scratch and restored before the checks. With the last
  // argument true, the bare name resolves against the current folder and leaves the user folder
  // untouched.
  fs::current_path(scratch.path());
  const bool written = writeFile(context, "here.txt", "x", 0, true);
  fs::current_path(before);
  EXPECT_TRUE(written);
  EXPECT_TRUE(fs::exists(scratch.path() / "here.txt"));
  EXPECT_FALSE(fs::exists(inUserFolder("here.txt")));
}

TEST_F(WriteFileTest, AFailingFolderCheckDoesNotStopTheWrite) {
  // A throwing folder check is swallowed: the write still succeeds and no box appears.
  context.checkUserFolders = [] { throw std::runtime_error("no documents folder"); };
  const std::string path = scratch.file("out.txt");
  EXPECT_TRUE(writeFile(context, path, "x", 0, true));
  EXPECT_EQ(readFileBytes(path), "x\r\n");
  EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(WriteFileTest, FailuresShowTheirBoxAndReportFalse) {
  const std::string folder = scratch.file("a folder");
  fs::create_directories(folder);
  struct Case {
    std::string path;
    int mode;
    std::string text;
  };
  // Box text depends on both the error and the mode: the error's words lead, then the line
  // reference, repeated after a CRLF, and modes 0 and 1 give different lines.
  std::vector<Case> cases = {
      {scratch.file("missing/out.txt"), 0,
       "Path not found. Error occurred at line: 11684\r\nError occurred at line: 11684"},
      {scratch.file("missing/out.txt"), 1,
       "Path not found. Error occurred at line: 11683\r\nError occurred at line: 11683"},
      {folder, 0, "Path/File access error. Error occurred at line: 11684\r\nError occurred at line: 11684"},
  };
  // A device is no file to write, even one that would take the text.
  if (fs::exists("/dev/full"))
    cases.push_back(
        {"/dev/full", 1, "Path/File access error. Error occurred at line: 11683\r\nError occurred at line: 11683"});

  for (const auto& c : cases) {
    // A fresh fake per case, so its box list holds only this case's box.
    FakeDialogs boxes;
    context.dialogs = &boxes;
    EXPECT_FALSE(writeFile(context, c.path, "text", c.mode, true)) << c.path;
    ASSERT_EQ(boxes.boxes().size(), 1u) << c.path;
    EXPECT_EQ(boxes.lastBox().text, c.text);
    EXPECT_EQ(boxes.lastBox().title, kTitle);
    EXPECT_EQ(boxes.lastBox().buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.lastBox().icon, MsgIcon::None);
  }
  // writeFile does not create a missing parent folder.
  EXPECT_FALSE(fs::exists(scratch.file("missing")));
}

// Folders count as existing with or without a trailing slash; the empty text and a path through a
// missing folder do not.
TEST(FileExists, FilesAndFoldersExistTheEmptyTextDoesNot) {
  ScratchDir scratch;
  test::writeFileBytes(scratch.file("VXE Filter.txt"), "x");
  EXPECT_TRUE(FileExists(scratch.file("VXE Filter.txt")));
  EXPECT_TRUE(FileExists(scratch.path().string()));
  EXPECT_TRUE(FileExists(scratch.path().string() + "/"));
  EXPECT_FALSE(FileExists(scratch.file("absent.txt")));
  EXPECT_FALSE(FileExists(scratch.file("absent/VXE Filter.txt")));
  EXPECT_FALSE(FileExists(""));
  // A link that leads nowhere is the user's: there, though it holds nothing.
  fs::create_symlink(scratch.file("gone/VXE Filter.txt"), scratch.file("link.txt"));
  EXPECT_TRUE(FileExists(scratch.file("link.txt")));
}

TEST(ReadTextFile, OnlyARegularFileIsReadOthersFailAtOnce) {
  // A pipe would block the read until a writer came; a device might never end it.
  test::ScratchDir dir;
  const std::string fifo = dir.file("map.dat");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  test::writeFileBytes(dir.file("plain.txt"), "text\r\n");
  const std::string nowhere = dir.file("gone/map.dat");
  fs::create_symlink(nowhere, dir.file("link.dat"));
  struct Case {
    std::string path;
    std::optional<int> error;  // none: read
    std::string says;          // the error's description
  };
  // Each non-regular path makes readTextFile throw at once with PathFileAccessError and words
  // naming what the path is, while a missing file gives FileNotFound.
  const Case cases[] = {
      {dir.file("plain.txt"), std::nullopt, ""},
      {dir.file("missing.txt"), err::FileNotFound, "File not found"},
      {dir.path().string(), err::PathFileAccessError, "it is a folder, not a regular file"},
      {fifo, err::PathFileAccessError, "it is a FIFO, not a regular file"},
      {"/dev/zero", err::PathFileAccessError, "it is a character device, not a regular file"},
      {dir.file("link.dat"), err::PathFileAccessError, "it is a link that leads nowhere (to \"" + nowhere + "\")"}};
  // A case with no error must read; one with an error must throw that number and description, so
  // any other outcome fails in one branch or the other.
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(readTextFile(c.path), "text\r\n") << c.path;
      EXPECT_FALSE(c.error) << c.path;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(std::optional<int>(e.number()), c.error) << c.path;
      EXPECT_EQ(e.description(), c.says) << c.path;
    }
  }
  // isReadableFile gives the same verdict without throwing: only the regular file passes, and the
  // empty path fails.
  EXPECT_TRUE(isReadableFile(dir.file("plain.txt")));
  for (const std::string& path :
       {fifo, dir.path().string(), dir.file("missing.txt"), dir.file("link.dat"), std::string()})
    EXPECT_FALSE(isReadableFile(path)) << path;
}

TEST(NullToDefault, NullGivesTheDefaultOrZeroAndValuesStay) {
  // NullToDefault works in constant expressions, and with no default given an empty optional
  // yields the type's zero.
  static_assert(NullToDefault(std::optional<int>{}) == 0);
  EXPECT_EQ(NullToDefault(std::optional<double>{}), 0.0);
  EXPECT_EQ(NullToDefault(std::optional<double>{12.5}), 12.5);
  // A present value is kept even when it is zero or empty; only an absent one takes the default.
  EXPECT_EQ(NullToDefault(std::optional<double>{0.0}, 7), 0.0);
  EXPECT_EQ(NullToDefault(std::optional<double>{}, 7), 7.0);
  EXPECT_EQ(NullToDefault(std::optional<std::string>{}, ""), "");
  EXPECT_EQ(NullToDefault(std::optional<std::string>{}, "n/a"), "n/a");
  EXPECT_EQ(NullToDefault(std::optional<std::string>{""}, "n/a"), "");
}

TEST(ValueTexts, FormatNullDateBlanksOnlyTheExactEmptyDate) {
  FakeDialogs dialogs;
  struct Case {
    const char* in;
    const char* out;
  };
  // Only the exact text "12:00:00 AM" is blanked; a change of case or a leading space leaves it as
  // it is.
  for (const Case& c : {Case{"12:00:00 AM", ""}, Case{"12:00:00 am", "12:00:00 am"},
                        Case{" 12:00:00 AM", " 12:00:00 AM"}, Case{"1/5/2018", "1/5/2018"}, Case{"", ""}}) {
    EXPECT_EQ(FormatNullDate(c.in, dialogs), c.out) << '"' << c.in << '"';
  }
  // None of these inputs shows a box.
  EXPECT_TRUE(dialogs.boxes().empty());
}

TEST(ValueTexts, FormatMinutesPadsASingleCharacter) {
  FakeDialogs dialogs;
  struct Case {
    const char* in;
    const char* out;
  };
  // Only a single character gets a leading zero; empty and longer texts pass through unchanged.
  for (const Case& c : {Case{"5", "05"}, Case{"0", "00"}, Case{"45", "45"}, Case{"", ""}, Case{"120", "120"}}) {
    EXPECT_EQ(FormatMinutes(c.in, dialogs), c.out) << '"' << c.in << '"';
  }
  EXPECT_TRUE(dialogs.boxes().empty());
}

}  // namespace
}  // namespace vxe
