#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "run/fieldmap/MapFileRead.h"

namespace vxe {
namespace {

std::vector<FieldMapEntry> freshRows() {
  return {{"RefNumber", "True", "RefNumber", "", "1"}, {"Memo", "True", "Memo", "", "2"}};
}

// ASCII text as UTF-16 of either byte order, after its byte-order mark.
std::string utf16(const std::string& text, bool littleEndian) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char c : text) {
    bytes += littleEndian ? c : '\0';
    bytes += littleEndian ? '\0' : c;
  }
  return bytes;
}

// The map as a Windows editor saves it: header on line 1, RefNumber's row
// on line 2 (bytes 32 to 77), Memo's on line 3 (bytes 78 to 115).
const std::string kMap = "[VXE 5.0 Map]\r\nRefNumber,True,Ref,,1\r\nMemo,True,Note,,2\r\n";

TEST(MapFileRead, AUtf16MapThatLostOrGainedAByteIsRefusedNamingTheLine) {
  auto lost = [](std::string bytes, std::size_t at) { return bytes.erase(at, 1); };
  auto gained = [](std::string bytes, std::size_t at) { return bytes.insert(at, 1, 'x'); };
  auto outOfStep = [](int line) {
    return MapFileFault{line, "this UTF-16 file lost or gained a byte in line " + std::to_string(line) +
                                  ": no line break stands where its rows should be"};
  };
  auto odd = [](int line) {
    return MapFileFault{line, "this UTF-16 file has an odd number of bytes: a byte was lost or gained in line " +
                                  std::to_string(line) + " or after it"};
  };
  const std::string le = utf16(kMap, true);
  const std::string be = utf16(kMap, false);
  struct Case {
    const char* what;
    std::string bytes;
    MapFileFault fault;
  };
  const std::vector<Case> cases = {
      {"the line feed of the header lost its second byte", lost(le, 31), outOfStep(2)},
      {"a byte lost in the first row", lost(le, 40), outOfStep(2)},
      {"a byte gained in the first row", gained(le, 40), outOfStep(2)},
      {"a byte lost late in the first row", lost(le, 60), outOfStep(2)},
      {"a byte lost in the last row", lost(le, 90), outOfStep(3)},
      {"big endian, a byte lost in the first row", lost(be, 40), outOfStep(2)},
      {"a byte lost, then one gained: an even length", gained(lost(le, 40), 90), outOfStep(2)},
      {"a stray byte after the last line end", le + "\n", odd(3)},
      {"big endian, a stray byte after the last line end", be + std::string(1, '\0'), odd(3)},
      {"the last line end cut in half", le.substr(0, le.size() - 1), odd(3)},
      // Lines counted as the reader splits them: CR CR LF ends one line.
      {"converted to CR LF twice, a byte lost in the last row",
       [&] {
         std::string text = kMap;
         for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 3))
           text.insert(at, "\r");
         return lost(utf16(text, true), 100);
       }(),
       outOfStep(3)},
  };
  for (const Case& c : cases) {
    std::vector<FieldMapEntry> rows = freshRows();
    EXPECT_EQ(readMapFileBytes(rows, c.bytes), std::optional<MapFileFault>(c.fault)) << c.what;
    EXPECT_EQ(rows, freshRows()) << c.what << ": a refused map changes no row";
  }
}

TEST(MapFileRead, EachLineEndAndEncodingReadsTheSameMap) {
  const std::vector<FieldMapEntry> mapped = {{"RefNumber", "True", "Ref", "", "1"}, {"Memo", "True", "Note", "", "2"}};
  auto withEnds = [](std::string text, const std::string& end) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + end.size()))
      text.replace(at, 2, end);
    return text;
  };
  const std::string legacy = "True,Ref\r\nTrue,Note\r\n";
  const std::pair<const char*, std::string> files[] = {
      {"CR LF", kMap},
      {"LF", withEnds(kMap, "\n")},
      {"CR", withEnds(kMap, "\r")},
      {"CR CR LF", withEnds(kMap, "\r\r\n")},
      {"UTF-16LE with CR ends", utf16(withEnds(kMap, "\r"), true)},
      {"UTF-16BE with LF ends", utf16(withEnds(kMap, "\n"), false)},
      {"legacy, CR LF", legacy},
      {"legacy, LF", withEnds(legacy, "\n")},
      {"legacy, CR", withEnds(legacy, "\r")},
      {"legacy in UTF-16LE, CR", utf16(withEnds(legacy, "\r"), true)},
      // Converted to CR LF twice: still one line end, not an empty line
      // that would apply every later line to the row after its own.
      {"legacy, CR CR LF", withEnds(legacy, "\r\r\n")},
      {"legacy in UTF-16BE, CR CR LF", utf16(withEnds(legacy, "\r\r\n"), false)},
  };
  for (const auto& [what, bytes] : files) {
    std::vector<FieldMapEntry> rows = freshRows();
    EXPECT_EQ(readMapFileBytes(rows, bytes), std::nullopt) << what;
    EXPECT_EQ(rows, mapped) << what;
  }
}

TEST(MapFileRead, AMapWhoseBytesAreNotAMapsTextIsRefusedNamingTheLine) {
  auto nul = [](int line) {
    return MapFileFault{line, "line " + std::to_string(line) +
                                  " holds a NUL, which no map's text holds: the file is damaged or is no map"};
  };
  auto replacement = [](int line) {
    return MapFileFault{line, "line " + std::to_string(line) +
                                  " holds U+FFFD, which stands where bytes are no character: the file is damaged or "
                                  "is no map"};
  };
  auto header = [](int line, const std::string& where) {
    return MapFileFault{line, "the header is not the first line: line " + std::to_string(line) + " holds it" + where};
  };
  const std::string le = utf16(kMap, true);
  struct Case {
    const char* what;
    std::string bytes;
    MapFileFault fault;
  };
  const std::vector<Case> cases = {
      // Read as bytes of the Windows code page, every other character a NUL.
      {"UTF-16 that lost the second byte of its byte-order mark", le.substr(0, 1) + le.substr(2), nul(1)},
      {"UTF-16 that lost the first byte of its byte-order mark", le.substr(1), nul(1)},
      {"a NUL in a field name", "[VXE 5.0 Map]\r\nRef" + std::string(1, '\0') + "Number,True,Ref,,1\r\n", nul(2)},
      {"a NUL in a line that names no row",
       "[VXE 5.0 Map]\nMemo,True,Note,,2\nOther,True,O" + std::string(1, '\0') + ",,1\n", nul(3)},
      {"a NUL in a line read by position", "True,Ref\r\nTrue,No" + std::string(1, '\0') + "te\r\n", nul(2)},
      {"U+FFFD in a label", "[VXE 5.0 Map]\r\nRefNumber,True,Ref\xEF\xBF\xBD,,1\r\n", replacement(2)},
      // A header that is not the first line: read by position, each row
      // would take the line before its own, the header itself a row.
      {"a blank line before the header", "\r\n[VXE 5.0 Map]\r\nRefNumber,True,Ref,,1\r\n", header(2, "")},
      {"a row before the header", "True,Ref,1\r\n[VXE 5.0 Map]\r\n", header(2, "")},
      {"the header in lower case", "[vxe 5.0 map]\r\nRefNumber,True,Ref,,1\r\n",
       header(1, " as \"[vxe 5.0 map]\", not exactly [VXE 5.0 Map]")},
      {"the earlier version's header after a blank", " [VXE 3.0 Map]\nRefNumber,True,Ref,,1\n",
       header(1, " as \" [VXE 3.0 Map]\", not exactly [VXE 3.0 Map]")},
      {"a second byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBF[VXE 5.0 Map]\r\nRefNumber,True,Ref,,1\r\n",
       header(1, " after a second byte-order mark")},
  };
  for (const Case& c : cases) {
    std::vector<FieldMapEntry> rows = freshRows();
    std::vector<KeptMapLine> kept;
    EXPECT_EQ(readMapFileBytes(rows, c.bytes, &kept), std::optional<MapFileFault>(c.fault)) << c.what;
    EXPECT_EQ(rows, freshRows()) << c.what << ": a refused map changes no row";
    EXPECT_TRUE(kept.empty()) << c.what;
  }
}

}  // namespace
}  // namespace vxe
