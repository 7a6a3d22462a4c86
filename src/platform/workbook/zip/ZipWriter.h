#pragma once
// A zip archive written front to back, every entry deflated (minizip).
//
// An entry is either given whole (add), or opened and given as raw deflate
// data that was compressed elsewhere, with the CRC-32 and size of what it
// holds (openDeflated, writeDeflated, closeDeflated). With zip64 every entry
// carries the 64-bit extension, so entries and the archive may pass 4 GiB;
// without it, an entry that does is refused when it is closed.
//
// Failures throw ZipError with the system's error number when the system
// gave one (a full disk, a file past the size limit).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vxe {

struct ZipError : std::runtime_error {
  ZipError(const std::string& what, int error) : std::runtime_error(what), systemError(error) {}
  int systemError;  // errno, or 0
};

class ZipWriter {
 public:
  ZipWriter(const std::string& path, bool zip64);
  ~ZipWriter();  // an archive not closed is left incomplete
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  void add(const std::string& name, std::string_view content);

  // `level` is the one the data was compressed at (zlib's 0-9, or -1).
  void openDeflated(const std::string& name, int level);
  void writeDeflated(std::string_view bytes);
  void closeDeflated(std::uint32_t crc, std::uint64_t size);

  // Writes the central directory and closes the file.
  void close();

 private:
  void openEntry(const std::string& name, int level, bool raw);
  // The entry's content, or its deflated data in a raw entry.
  void write(std::string_view bytes);
  void check(int status, const char* what) const;

  void* zip_ = nullptr;
  bool zip64_;
};

}  // namespace vxe
