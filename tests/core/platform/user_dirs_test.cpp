// The documents folder's name as user-dirs.dirs gives it, bytes and all,
// read as Qt reads the file: the value the program checks must be the one
// Qt then uses.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/UserDirs.h"

namespace vxe {
namespace {

TEST(UserDirs, TheFolderIsTheLastLineThatNamesIt) {
  struct Case {
    const char* what;
    std::string_view text;
    std::optional<std::string> documents;
  };
  const Case cases[] = {
      {"as the desktop writes it",
       "# This file is written by xdg-user-dirs-update\n"
       "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_DOCUMENTS_DIR=\"$HOME/Dok\xE9\"\n"
       "XDG_MUSIC_DIR=\"$HOME/Music\"\n",
       "$HOME/Dok\xE9"},
      {"an absolute path with CR LF ends", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\r\nXDG_MUSIC_DIR=\"/m\"\r\n", "/srv/docs"},
      {"without quotes, its blanks kept", "XDG_DOCUMENTS_DIR=$HOME/My Docs ", "$HOME/My Docs "},
      {"the last of two lines", "XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\xE9\"\n", "$HOME/b\xE9"},
      // Quotes come off only around something.
      {"two quotes alone", "XDG_DOCUMENTS_DIR=\"\"", "\"\""},
      {"three quotes", "XDG_DOCUMENTS_DIR=\"\"\"", "\""},
      {"an empty value", "XDG_DOCUMENTS_DIR=\n", ""},
      {"no line for it", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", std::nullopt},
      {"a commented line", "#XDG_DOCUMENTS_DIR=\"$HOME/x\"\n", std::nullopt},
      {"a line indented", "  XDG_DOCUMENTS_DIR=\"$HOME/x\"\n", std::nullopt},
      {"another folder whose name ends alike", "XDG_MY_DOCUMENTS_DIR=\"$HOME/x\"\n", std::nullopt},
      // The folder's name runs to the last "_DIR=", so this line names
      // another folder.
      {"a value that holds _DIR=", "XDG_DOCUMENTS_DIR=\"$HOME/a_DIR=b\"\n", std::nullopt},
      {"an empty file", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(userDirsValue(c.text, "DOCUMENTS"), c.documents) << c.what;
}

}  // namespace
}  // namespace vxe
