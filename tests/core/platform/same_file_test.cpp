// Two paths are one file when they lead to the same inode, however they are
// spelt; a path that names nothing is no file at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/files/SameFile.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;

// Each case builds a second path beside dir/data/file.txt and checks isSameFile in both argument
// orders. Only a path that reaches the same file counts; a copy with equal bytes does not.
TEST(SameFile, EverySpellingAndLinkOfAFileIsThatFile) {
  struct Case {
    const char* what;
    // Makes, beside dir/data/file.txt, the other path to compare with it.
    std::function<std::string(const fs::path& dir)> other;
    bool same;
  };
  // The lambdas run in a fresh scratch folder for each case, so the links and copies they make
  // never meet another case's names.
  const Case cases[] = {
      {"the path itself", [](const fs::path& dir) { return (dir / "data/file.txt").string(); }, true},
      {"through a folder and back", [](const fs::path& dir) { return (dir / "data/sub/../file.txt").string(); }, true},
      {"with doubled and dotted separators", [](const fs::path& dir) { return dir.string() + "//data/./file.txt"; },
       true},
      {"a link",
       [](const fs::path& dir) {
         fs::create_symlink(dir / "data/file.txt", dir / "link.csv");
         return (dir / "link.csv").string();
       },
       true},
      {"a relative link to a link",
       [](const fs::path& dir) {
         // A relative link target resolves against the link's own folder. "first" lies in dir, so
         // "data/file.txt" reaches the file from there, and "second.csv" reaches it through two
         // hops.
         fs::create_symlink("data/file.txt", dir / "first");
         fs::create_symlink("first", dir / "second.csv");
         return (dir / "second.csv").string();
       },
       true},
      {"a link to its folder",
       [](const fs::path& dir) {
         // Only the folder is linked here, so the path runs through the link in its middle and
         // keeps the file's own name at its end.
         fs::create_directory_symlink(dir / "data", dir / "elsewhere");
         return (dir / "elsewhere/file.txt").string();
       },
       true},
      {"a hard link",
       [](const fs::path& dir) {
         // A hard link is a second name for the same inode, with no link to follow.
         fs::create_hard_link(dir / "data/file.txt", dir / "hard.csv");
         return (dir / "hard.csv").string();
       },
       true},
      {"a copy",
       [](const fs::path& dir) {
         // A copy holds the same bytes in a new inode, so it must count as another file.
         fs::copy_file(dir / "data/file.txt", dir / "copy.txt");
         return (dir / "copy.txt").string();
       },
       false},
      {"a name not taken", [](const fs::path& dir) { return (dir / "data/other.txt").string(); }, false},
      {"a link that leads nowhere",
       [](const fs::path& dir) {
         // The link itself exists but its target does not, so the path names nothing and matches
         // no file.
         fs::create_symlink(dir / "gone.txt", dir / "dangling.csv");
         return (dir / "dangling.csv").string();
       },
       false},
      {"no path", [](const fs::path&) { return std::string(); }, false},
  };
  for (const Case& c : cases) {
    test::ScratchDir dir;
    // Each case makes data/sub anew, so "data/sub/../file.txt" has a real folder to step through
    // and back.
    fs::create_directories(dir.path() / "data/sub");
    const std::string file = dir.file("data/file.txt");
    test::writeFileBytes(file, "company");
    const std::string other = c.other(dir.path());
    EXPECT_EQ(isSameFile(other, file), c.same) << c.what;
    EXPECT_EQ(isSameFile(file, other), c.same) << c.what;
  }
}

// Equal spelling is not enough. A path that names nothing is unequal even to itself, whether the
// file, its folder or the whole path is missing.
TEST(SameFile, PathsThatNameNothingAreNoFileEvenWhenSpeltAlike) {
  test::ScratchDir dir;
  const std::string missing = dir.file("missing.csv");
  EXPECT_FALSE(isSameFile(missing, missing));
  EXPECT_FALSE(isSameFile(dir.file("no/folder/x"), dir.file("no/folder/x")));
  EXPECT_FALSE(isSameFile("", ""));
}

// A file not there yet has its place: the same name in the same folder,
// however the folder is reached. A file that is there is its own place.
TEST(SameFile, ThePlaceOfAFileNotThereYetIsItsNameInItsFolder) {
  struct Case {
    const char* what;
    const char* first;  // under the scratch folder; "data" holds file.txt, "link" leads to "data"
    const char* second;
    bool same;
  };
  // isSamePlace compares a path that names nothing by its folder and its last name, the folder
  // resolved like any path. So "link/new.lock" and "data/new.lock" agree, while "gone/new.lock"
  // has no folder to resolve and matches nothing, not even itself.
  const Case cases[] = {
      {"a name not taken, by itself", "data/new.lock", "data/new.lock", true},
      {"a name not taken, spelt another way", "data/sub/../new.lock", "data/./new.lock", true},
      {"a name not taken, through a link to its folder", "link/new.lock", "data/new.lock", true},
      {"a file there, and its path", "data/file.txt", "link/file.txt", true},
      {"another name in the folder", "data/new.lock", "data/other.lock", false},
      {"the same name in another folder", "data/new.lock", "data/sub/new.lock", false},
      {"a file there, and another name beside it", "data/file.txt", "data/new.lock", false},
      {"a folder not there", "gone/new.lock", "gone/new.lock", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir dir;
    fs::create_directories(dir.path() / "data/sub");
    test::writeFileBytes(dir.file("data/file.txt"), "company");
    // The link to "data" is made before each case, so any case can reach the folder through it.
    fs::create_directory_symlink(dir.path() / "data", dir.path() / "link");
    EXPECT_EQ(isSamePlace(dir.file(c.first), dir.file(c.second)), c.same);
    EXPECT_EQ(isSamePlace(dir.file(c.second), dir.file(c.first)), c.same);
  }
  // An empty path has neither folder nor name, so two empty paths are no place.
  EXPECT_FALSE(isSamePlace("", ""));
}

}  // namespace
}  // namespace vxe
