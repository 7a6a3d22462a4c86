/*
 * Checks how a command line, built from separate arguments or from one raw text, is joined into
 * text, cut into slash-led parts and searched for whole-line switches. It also checks how one part
 * is tested for a switch name and read for its value. Each test runs a table of cases through one
 * factory or helper and streams the input on failure, so a broken case names itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace vxe {
namespace {

using Parts = std::vector<std::string>;

// One argument list, the text it joins to (arguments separated by single blanks) and the parts
// expected from it.
struct ArgumentCase {
  std::vector<std::string> arguments;
  std::string text;
  Parts parts;
};

TEST(CommandLineTest, PartsComeFromArgumentsThatStartWithASlash) {
  // Even an empty list yields one empty leading part, so parts() is never empty. A lone "/"
  // followed by "x" makes a part holding just "x", because the blank after the slash is not kept.
  const ArgumentCase cases[] = {
      {{}, "", {""}},
      {{"/AUTORUN"}, "/AUTORUN", {"", "AUTORUN"}},
      // A following argument joins its part: "/AUTORUN 1" stays one part.
      {{"/AUTORUN", "1"}, "/AUTORUN 1", {"", "AUTORUN 1"}},
      {{"/DEPOSIT", "ABA", "/TXN=Deposit"}, "/DEPOSIT ABA /TXN=Deposit", {"", "DEPOSIT ABA", "TXN=Deposit"}},
      // Text before the first switch is a part of its own.
      {{"AUTORUN", "now", "/TXN=Bill"}, "AUTORUN now /TXN=Bill", {"AUTORUN now", "TXN=Bill"}},
      // A "/" inside an argument belongs to the value.
      {{"/FILENAME=/home/me/out.csv", "/RANGEFROM=1/1/2024"},
       "/FILENAME=/home/me/out.csv /RANGEFROM=1/1/2024",
       {"", "FILENAME=/home/me/out.csv", "RANGEFROM=1/1/2024"}},
      // An argument with blanks (a quoted path) stays whole.
      {{"/FILENAME=/tmp/my file.csv"}, "/FILENAME=/tmp/my file.csv", {"", "FILENAME=/tmp/my file.csv"}},
      {{"/", "x"}, "/ x", {"", "x"}},
      {{"/TXN", "=", "Bill"}, "/TXN = Bill", {"", "TXN = Bill"}},
  };
  for (const ArgumentCase& c : cases) {
    const CommandLine line = CommandLine::fromArguments(c.arguments);
    EXPECT_EQ(line.text(), c.text);
    // Streaming the joined text labels which table row failed.
    EXPECT_EQ(line.parts(), c.parts) << c.text;
  }
}

TEST(CommandLineTest, RawTextIsSplitAtEverySlash) {
  // Raw text is cut at each "/", even inside a date, so "1/1/2024" gives three parts and "//"
  // leaves an empty part between. Blanks before a slash stay in the part before it, as in
  // "FILENAME=C:\\out.csv ".
  const std::pair<std::string, Parts> cases[] = {
      {"", {""}},
      {"/AUTORUN 1", {"", "AUTORUN 1"}},
      {"AUTORUN /TXN=Invoice//x", {"AUTORUN ", "TXN=Invoice", "", "x"}},
      {"/RANGEFROM=1/1/2024", {"", "RANGEFROM=1", "1", "2024"}},
      {"/FILENAME=C:\\out.csv /NOEXCEL", {"", "FILENAME=C:\\out.csv ", "NOEXCEL"}},
  };
  for (const auto& [text, parts] : cases) {
    const CommandLine line = CommandLine::fromRawText(text);
    EXPECT_EQ(line.text(), text);
    EXPECT_EQ(line.parts(), parts) << text;
  }
}

TEST(CommandLineTest, AWholeLineSwitchIsFoundOnlyWhereASwitchMayBegin) {
  struct Case {
    std::vector<std::string> arguments;
    std::string switchText;
    LetterCase letterCase;
    bool holds;
  };
  // A match needs a switch start but no switch end: "/autorun 1/out.csv" still holds "/AUTORUN 1".
  // Another switch between "/AUTORUN" and "1" breaks the run. A letter whose case form has a
  // different UTF-8 length must not shift where the match is compared.
  const Case cases[] = {
      {{"/AUTORUN"}, "/AUTORUN", LetterCase::Ignored, true},
      {{"/autorun"}, "/AUTORUN", LetterCase::Ignored, true},
      {{"/TXN=Bill", "/AutoRun"}, "/AUTORUN", LetterCase::Ignored, true},
      // The text may run on over the next argument, or sit in one quoted argument.
      {{"/AUTORUN", "1"}, "/AUTORUN 1", LetterCase::Ignored, true},
      {{"/AUTORUN 1"}, "/AUTORUN 1", LetterCase::Ignored, true},
      {{"/AUTORUN", "/TXN=Bill", "1"}, "/AUTORUN 1", LetterCase::Ignored, false},
      // A "/" inside a path begins no switch.
      {{"/FILENAME=/srv/autorun/out.csv"}, "/AUTORUN", LetterCase::Ignored, false},
      {{"/QB_COMPANY_PATH=/srv/AUTORUN 1/co.qbw"}, "/AUTORUN", LetterCase::Ignored, false},
      {{"/FILENAME=/srv/x", "/autorun 1/out.csv"}, "/AUTORUN 1", LetterCase::Ignored, true},
      {{"/FILENAME=/tmp/x /AUTORUN"}, "/AUTORUN", LetterCase::Ignored, false},
      {{"AUTORUN"}, "/AUTORUN", LetterCase::Ignored, false},
      {{"/MAP_FILE=/srv/LOG_ERROR.dat"}, "/LOG_ERROR", LetterCase::AsTyped, false},
      {{"/LOG_ERROR"}, "/LOG_ERROR", LetterCase::AsTyped, true},
      {{"/log_error"}, "/LOG_ERROR", LetterCase::AsTyped, false},
      // A letter whose capital is shorter or longer in UTF-8 moves nothing.
      {{"/FILENAME=\xC4\xB1\xC4\xB1", "/\xC5\xBFHOW_GROUP"}, "/SHOW_GROUP", LetterCase::Ignored, true},
      {{}, "/AUTORUN", LetterCase::Ignored, false},
  };
  for (const Case& c : cases) {
    const CommandLine line = CommandLine::fromArguments(c.arguments);
    EXPECT_EQ(line.holds(c.switchText, c.letterCase), c.holds) << line.text() << " / " << c.switchText;
  }

  // On Windows no path holds "/": every "/" of the raw line begins a switch.
  EXPECT_TRUE(CommandLine::fromRawText("/FILENAME=C:\\out.csv/autorun 1").holds("/AUTORUN 1"));
  // Here "x/AUTORUN" holds because raw text lets a slash start a switch even right after other
  // text.
  EXPECT_TRUE(CommandLine::fromRawText("x/AUTORUN").holds("/AUTORUN"));
  // AsTyped compares letters exactly, so "/log_error" fails against "/LOG_ERROR".
  EXPECT_FALSE(CommandLine::fromRawText("AUTORUN /log_error").holds("/LOG_ERROR", LetterCase::AsTyped));
}

// The program token may be quoted and hold blanks, and blanks after it are dropped. With no
// arguments the result is empty, and an unclosed quote swallows the whole line, also giving empty.
TEST(CommandLineTest, ArgumentsOfARawCommandLineLeaveOutTheProgram) {
  EXPECT_EQ(argumentsOfRawCommandLine(R"("C:\Program Files\VXE\vxe.exe" /AUTORUN /TXN=Bill)"), "/AUTORUN /TXN=Bill");
  EXPECT_EQ(argumentsOfRawCommandLine(R"(vxe.exe   /AUTORUN 1)"), "/AUTORUN 1");
  EXPECT_EQ(argumentsOfRawCommandLine(R"(vxe.exe)"), "");
  EXPECT_EQ(argumentsOfRawCommandLine(R"("unclosed /AUTORUN)"), "");
}

TEST(CommandSwitchTest, APartCarriesEverySwitchItContainsInAnyCase) {
  struct Case {
    std::string part;
    std::string searchText;
    bool carries;
  };
  // Matching ignores case and finds the name anywhere in the part, so "TXN" is found inside a file
  // path value. "USER_FIELDS=" needs the equals sign right after the name, so "USER_FIELDS 5"
  // fails.
  const Case cases[] = {
      {"txn=invoice", "TXN", true},
      {" TxN = Invoice ", "TXN", true},
      {"USER_FIELDS 5", "USER_FIELDS=", false},
      {"USER_FIELDS=5", "USER_FIELDS=", true},
      // One part may carry several switches.
      {"FILENAME=c:\\noexcel\\txn.csv", "NOEXCEL", true},
      {"FILENAME=c:\\noexcel\\txn.csv", "TXN", true},
      {"LOG_ERROR", "AUTORUN", false},
      {"", "AUTORUN", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandSwitch::carries(c.part, c.searchText), c.carries) << c.part;
}

TEST(CommandSwitchTest, TheValueFollowsTheFirstEqualsSignTrimmedInItsOwnCase) {
  // The value is taken after the first "=" only, so "a=b.csv" stays whole. Without "=" the whole
  // trimmed part is returned, as "NOEXCEL" shows.
  const std::pair<std::string, std::string> cases[] = {
      {"TXN=Invoice", "Invoice"},      {"  TXN =  Sales Receipt  ", "Sales Receipt"},
      {"FILENAME=a=b.csv", "a=b.csv"}, {"QB_COMPANY_PATH=", ""},
      {"  NOEXCEL  ", "NOEXCEL"},      {"", ""},
  };
  for (const auto& [part, value] : cases) EXPECT_EQ(CommandSwitch::value(part), value) << part;
}

}  // namespace
}  // namespace vxe
