/*
 * Tests how the map file is picked. mapFileSwitchValue takes the MAP_FILE value from the
 * command-line parts, and defaultMapFilePath builds the file name for an export type in a folder.
 * chooseMapFile tries an existing switch file, then the type's MapFiles record, then the default.
 * Its result carries path, as stored, and openPath, trimmed for opening.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run/fieldmap/MapFileChoice.h"
#include "support/FakeSettingsStore.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

using test::FakeSettingsStore;
using test::ScratchDir;

// Uses the platform separator, so the expected paths hold on any system.
constexpr char kSep = static_cast<char>(std::filesystem::path::preferred_separator);

TEST(MapFileChoice, TheSwitchValueIsTheLastPartNamingIt) {
  struct Case {
    std::vector<std::string> parts;
    std::string value;
  };
  const std::vector<Case> cases = {
      {{""}, ""},
      {{"", "AUTORUN 1", "TXN=Invoice"}, ""},
      {{"", "MAP_FILE=/home/me/a map.dat "}, "/home/me/a map.dat"},
      {{"", "map_file = C:\\Maps\\x.dat"}, "C:\\Maps\\x.dat"},  // any letter case, blanks trimmed
      {{"", "MAP_FILE=first", "MAP_FILE=second"}, "second"},    // the last part wins
      {{"", "MAP_FILE=first", "MAP_FILE="}, ""},                // even when empty
      {{"", "MAP_FILE=a=b"}, "a=b"},                            // after the first "=" only
      {{"", "MAP_FILE"}, "MAP_FILE"},                           // no "=": the whole part
      {{"", "FILENAME=out.csv MAP_FILE"}, "out.csv MAP_FILE"},  // one part may carry several switches
  };
  // parts.back() is streamed so that a failing case shows which input it was.
  for (const Case& c : cases) EXPECT_EQ(mapFileSwitchValue(c.parts), c.value) << c.parts.back();
}

TEST(MapFileChoice, TheDefaultFileIsNamedAfterTheTypeWithoutSlashes) {
  EXPECT_EQ(defaultMapFilePath("/u", "Invoice"), std::string("/u") + kSep + "Invoice map.dat");
  // Slashes in the type are removed, not replaced: A/R Aging/Detail gives AR AgingDetail.
  EXPECT_EQ(defaultMapFilePath("/u", "A/R Aging/Detail"), std::string("/u") + kSep + "AR AgingDetail map.dat");
}

TEST(MapFileChoice, SwitchThenRecordedPathThenDefault) {
  ScratchDir scratch;
  const std::string named = scratch.file("named.dat");
  // Only the named file is created; missing, recorded and the default file never exist.
  test::writeFileBytes(named, "[VXE 5.0 Map]\r\n");
  const std::string missing = scratch.file("missing.dat");
  const std::string recorded = scratch.file("recorded.dat");
  const std::string fallback = scratch.file("Invoice map.dat");

  struct Case {
    const char* what;
    std::vector<std::string> parts;
    std::string stored;  // "MapFiles" value of the type
    MapFileChoice choice;
  };
  const std::vector<Case> cases = {
      {"an existing switch file wins over the record", {"", "MAP_FILE=" + named}, recorded, {named, named}},
      {"a switch naming no file falls back to the record", {"", "MAP_FILE=" + missing}, recorded, {recorded, recorded}},
      {"the record is used without testing the file", {""}, missing, {missing, missing}},
      {"the record is opened trimmed but kept as stored",
       {""},
       "  " + recorded + " ",
       {"  " + recorded + " ", recorded}},
      {"without a switch or record: the default", {"", "MAP_FILE="}, "", {fallback, fallback}},
  };
  for (const Case& c : cases) {
    FakeSettingsStore settings;
    // An empty stored value stands for no record at all.
    if (!c.stored.empty()) settings.set("MapFiles", "Invoice", c.stored);
    // The scratch folder serves as the default folder, so the fallback is its Invoice map.dat.
    const MapFileChoice choice = chooseMapFile(c.parts, settings, scratch.path().string(), "Invoice");
    EXPECT_EQ(choice.path, c.choice.path) << c.what;
    EXPECT_EQ(choice.openPath, c.choice.openPath) << c.what;
  }
}

TEST(MapFileChoice, TheRecordOfAnotherTypeIsNotUsed) {
  FakeSettingsStore settings;
  settings.set("MapFiles", "Bill", "/maps/bill.dat");
  EXPECT_EQ(chooseMapFile(std::vector<std::string>{""}, settings, "/u", "Invoice").path,
            std::string("/u") + kSep + "Invoice map.dat");
  EXPECT_EQ(chooseMapFile(std::vector<std::string>{""}, settings, "/u", "bill").path, "/maps/bill.dat")
      << "settings keys compare without case";
}

}  // namespace
}  // namespace vxe
