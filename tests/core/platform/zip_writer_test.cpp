// Zip archives written with ZipWriter, an entry deflated in pieces on
// several threads, read back by an independent reader (Python's zipfile,
// which checks every entry's CRC), with and without the 64-bit extension.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/workbook/zip/ParallelDeflate.h"
#include "platform/workbook/zip/ZipWriter.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;

// Extracts every entry into the folder argv[2] and prints one line per
// entry: name, size, whether its local header carries the 64-bit extension,
// and whether its deflate stream ends where the entry does (zipfile alone
// takes a stream that never ends). Reading an entry whole checks its CRC.
constexpr const char* kListScript = R"(
import struct, sys, zipfile, zlib
with zipfile.ZipFile(sys.argv[1]) as z, open(sys.argv[1], "rb") as raw:
    for info in z.infolist():
        raw.seek(info.header_offset)
        head = raw.read(30)
        name_len, extra_len = struct.unpack("<HH", head[26:30])
        raw.seek(info.header_offset + 30 + name_len)
        extra = raw.read(extra_len)
        ids = []
        while len(extra) >= 4:
            id, size = struct.unpack("<HH", extra[:4])
            ids.append(id)
            extra = extra[4 + size:]
        stream = zlib.decompressobj(-15)
        stream.decompress(raw.read(info.compress_size))
        ended = stream.eof and not stream.unused_data
        with open(sys.argv[2] + "/" + info.filename.replace("/", "_"), "wb") as out:
            out.write(z.read(info))
        print(info.filename, info.file_size, "zip64" if 1 in ids else "plain", "ended" if ended else "unended")
)";

std::string python() { return fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

std::string listArchive(const test::ScratchDir& dir, const std::string& archive) {
  const std::string script = dir.file("list.py");
  const std::string out = dir.file("list.txt");
  fs::create_directory(dir.file("out"));
  test::writeFileBytes(script, kListScript);
  const std::string command = python() + " " + script + " " + archive + " " + dir.file("out") + " > " + out + " 2>&1";
  const int status = std::system(command.c_str());
  const std::string text = test::readFileBytes(out);
  EXPECT_EQ(status, 0) << text;
  return text;
}

std::string randomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

// Writes a small whole entry, then `pieces` as one entry deflated piece by
// piece, and reads both back.
void roundTrip(const char* what, const std::vector<std::string>& pieces, unsigned threads) {
  for (const bool zip64 : {false, true}) {
    SCOPED_TRACE(std::string(what) + (zip64 ? ", zip64" : ""));
    test::ScratchDir dir;
    const std::string path = dir.file("out.zip");
    std::string whole;
    for (const std::string& piece : pieces) whole += piece;
    {
      ZipWriter zip(path, zip64);
      zip.add("first.txt", "a small entry");
      zip.openDeflated("dir/pieces.bin", 6);
      StreamSum sum;
      std::size_t next = 0;
      deflatePieces(
          pieces.size(), [&](std::size_t i, std::string& out) { out = pieces[i]; },
          [&](std::size_t i, DeflatedPiece& piece) {
            EXPECT_EQ(i, next++);
            zip.writeDeflated(piece.bytes);
            sum.add(piece);
          },
          6, threads);
      EXPECT_EQ(sum.size, whole.size());
      zip.closeDeflated(sum.crc, sum.size);
      zip.close();
    }
    const char* kind = zip64 ? "zip64" : "plain";
    EXPECT_EQ(listArchive(dir, path), std::string("first.txt 13 ") + kind + " ended\ndir/pieces.bin " +
                                          std::to_string(whole.size()) + " " + kind + " ended\n");
    EXPECT_EQ(test::readFileBytes(dir.file("out/first.txt")), "a small entry");
    EXPECT_TRUE(test::readFileBytes(dir.file("out/dir_pieces.bin")) == whole) << "the pieces' content differs";
  }
}

TEST(ZipWriter, PiecesDeflatedApartReadBackAsOneEntry) {
  const std::string text(300000, 'x');
  roundTrip("one piece", {"hello"}, 0);
  roundTrip("empty pieces among others, the last empty too", {"", "abc", "", text, "def", ""}, 0);
  roundTrip("more pieces than in the works at once", std::vector<std::string>(25, "<row r=\"1\">cells</row>"), 2);
  // Random bytes grow when deflated: the output buffer has to grow too.
  roundTrip("pieces that do not compress",
            {randomBytes(200000, 1), randomBytes(1, 2), randomBytes(70000, 3), randomBytes(100000, 4)}, 3);
}

TEST(ZipWriter, AFailureInAPieceOrInTheTakerReachesTheCaller) {
  for (const bool inMake : {true, false}) {
    SCOPED_TRACE(inMake ? "making a piece" : "taking a piece");
    std::vector<std::size_t> taken;
    try {
      deflatePieces(
          10,
          [&](std::size_t i, std::string& out) {
            if (inMake && i == 3) throw std::runtime_error("piece 3");
            out = "piece " + std::to_string(i);
          },
          [&](std::size_t i, DeflatedPiece&) {
            if (!inMake && i == 3) throw std::runtime_error("piece 3");
            taken.push_back(i);
          },
          6, 4);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "piece 3");
    }
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2}));
  }
}

TEST(ZipWriter, AnArchiveThatCannotBeCreatedSaysWhy) {
  test::ScratchDir dir;
  try {
    ZipWriter zip(dir.file("missing/out.zip"), false);
    ADD_FAILURE() << "no error";
  } catch (const ZipError& e) {
    EXPECT_EQ(e.systemError, ENOENT);
    EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vxe
