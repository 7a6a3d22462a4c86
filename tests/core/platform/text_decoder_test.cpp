/*
 * Checks TextDecoder for each supported encoding: decoding in one call and a byte at a time must
 * give the same UTF-8 text. A sequence that is no character stops decoding with a message and
 * keeps what came before it. textEncodingNamed maps an encoding's names to the encoding, or to
 * nothing. decode takes the bytes, a flag saying whether they are the last ones, and a string it
 * appends to. It returns std::nullopt on success, or the message.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/values/TextDecoder.h"

namespace vxe {
namespace {

// The bytes decoded in one go, and again a byte at a time (a character
// cut between calls, a surrogate pair between its halves).
std::string decodedWhole(TextEncoding encoding, const std::string& bytes) {
  // Success is std::nullopt; any message here would fail the case.
  std::string out;
  EXPECT_EQ(TextDecoder(encoding).decode(bytes, true, out), std::nullopt);
  return out;
}

std::string decodedByteByByte(TextEncoding encoding, const std::string& bytes) {
  TextDecoder decoder(encoding);
  std::string out;
  // Only the final call says it is the last, so the decoder must hold a part character across
  // calls. For UTF-16 each call holds half a code unit.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    EXPECT_EQ(decoder.decode(bytes.substr(i, 1), i + 1 == bytes.size(), out), std::nullopt) << i;
  return out;
}

// Both routes must give the same text, so any state kept between calls is checked against the
// single-call result.
TEST(TextDecoder, EachEncodingIsDecodedExactly) {
  struct Case {
    TextEncoding encoding;
    std::string bytes, text;
  } const cases[] = {
      {TextEncoding::Latin1, "M\xFCller \xA0\xFF", "M\xC3\xBCller \xC2\xA0\xC3\xBF"},
      {TextEncoding::Latin1, "\x80\x9F", "\xC2\x80\xC2\x9F"},  // the C1 controls are Latin-1's
      {TextEncoding::Windows1252, "M\xFCller \x80\x93\x9F", "M\xC3\xBCller \xE2\x82\xAC\xE2\x80\x9C\xC5\xB8"},
      {TextEncoding::Ascii, "plain\r\n\t~", "plain\r\n\t~"},
      {TextEncoding::Utf16LE, std::string("M\0\xFC\0l\0\n\0", 8), "M\xC3\xBCl\n"},
      {TextEncoding::Utf16BE, std::string("\0M\x6C\x34\xD8\x3D\xDE\x00", 8), "M\xE6\xB0\xB4\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(decodedWhole(c.encoding, c.bytes), c.text);
    EXPECT_EQ(decodedByteByByte(c.encoding, c.bytes), c.text);
  }
}

TEST(TextDecoder, AByteSequenceThatIsNoCharacterEndsTheTextWhereItStands) {
  struct Case {
    TextEncoding encoding;
    std::string bytes;
    std::string before;  // what was decoded
    std::string says;
  } const cases[] = {
      {TextEncoding::Ascii,
       "ab\xFC"
       "c",
       "ab", "the byte 0xFC is no character in US-ASCII"},
      {TextEncoding::Windows1252, "a\x80\x81", "a\xE2\x82\xAC",
       "the byte 0x81 is no character in Windows-1252 (it leaves the byte undefined)"},
      {TextEncoding::Utf16LE,
       std::string("a\0\0\xD8"
                   "b\0",
                   6),
       "a", "the bytes 0x00 0xD8 are no character in UTF-16LE"},
      {TextEncoding::Utf16BE, std::string("\0a\xDC\0", 4), "a", "the bytes 0xDC 0x00 are no character in UTF-16BE"},
      {TextEncoding::Utf16LE, std::string("a\0b", 3), "a",
       "the text ends inside a character of UTF-16LE (the byte 0x62)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    TextDecoder decoder(c.encoding);
    std::string out;
    // After a failure, out holds exactly the text decoded before the bad sequence. For "a\0b" in
    // UTF-16LE, the first two bytes give "a", and the lone third byte cannot complete a unit once
    // the input is marked last.
    EXPECT_EQ(decoder.decode(c.bytes, true, out), c.says);
    EXPECT_EQ(out, c.before);
  }
  // A file of the user's own keeps the five bytes Windows-1252 leaves
  // undefined, as Windows reads them.
  std::string out;
  // Undefined::Kept turns each undefined byte into the character of the same code instead of
  // ending the text.
  EXPECT_EQ(TextDecoder(TextEncoding::Windows1252, TextDecoder::Undefined::Kept).decode("\x81\x9D", true, out),
            std::nullopt);
  EXPECT_EQ(out, "\xC2\x81\xC2\x9D");
}

TEST(TextDecoder, AnEncodingIsFoundByAnyOfItsNames) {
  struct Case {
    const char* name;
    std::optional<TextEncoding> encoding;
  } const cases[] = {
      {"UTF-8", TextEncoding::Utf8},
      {"utf8", TextEncoding::Utf8},
      {"UTF-16", TextEncoding::Utf16},
      {"utf-16le", TextEncoding::Utf16LE},
      {"ISO-8859-1", TextEncoding::Latin1},
      {"latin1", TextEncoding::Latin1},
      {"Windows-1252", TextEncoding::Windows1252},
      {"CP1252", TextEncoding::Windows1252},
      {"US-ASCII", TextEncoding::Ascii},
      {"ascii", TextEncoding::Ascii},
      {"ISO-8859-15", std::nullopt},
      {"Shift_JIS", std::nullopt},
      {"UTF-32", std::nullopt},
      {"nosuch", std::nullopt},
      {"", std::nullopt},
  };
  // The listed names show that case and hyphens do not matter and that aliases are known. Unknown
  // names, including the empty one, give std::nullopt.
  for (const Case& c : cases) EXPECT_EQ(textEncodingNamed(c.name), c.encoding) << c.name;
}

}  // namespace
}  // namespace vxe
