/*
 * Writes a zip archive through minizip, one entry at a time. add hands minizip the whole content
 * to compress; openDeflated, writeDeflated and closeDeflated pass through data deflated elsewhere,
 * and the caller supplies its CRC-32 and size. Each minizip call is preceded by clearing errno and
 * goes through check, which turns a failing status into a ZipError.
 */
#include "platform/workbook/zip/ZipWriter.h"

#include <minizip/zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vxe {

namespace {

// minizip takes at most this much in one write.
constexpr std::size_t kSlice = std::size_t{1} << 30;

// Every entry is dated 1 January 1980, the earliest a zip holds: the
// archive's bytes then depend on its content alone.
zip_fileinfo entryInfo() {
  zip_fileinfo info{};
  info.tmz_date.tm_mday = 1;
  info.tmz_date.tm_year = 1980;
  return info;
}

}  // namespace

ZipWriter::ZipWriter(const std::string& path, bool zip64) : zip64_(zip64) {
  // Cleared first so that a failure reports this call's error number, or 0 when the library set
  // none.
  errno = 0;
  zip_ = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip_) {
    // Read before the message is built, since building it may itself change errno.
    const int error = errno;
    throw ZipError("cannot create the file (" + std::string(std::strerror(error)) + ")", error);
  }
}

ZipWriter::~ZipWriter() {
  if (zip_) zipClose(zip_, nullptr);
}

void ZipWriter::check(int status, const char* what) const {
  if (status == ZIP_OK) return;
  // Only a ZIP_ERRNO status carries a system error. Every caller clears errno just before the
  // call, so the number is never left over from an earlier one.
  const int error = status == ZIP_ERRNO ? errno : 0;
  std::string text = std::string(what) + " failed";
  if (error != 0)
    text += " (" + std::string(std::strerror(error)) + ")";
  else if (status == ZIP_BADZIPFILE)
    text += " (an entry passed 4 GiB without the 64-bit extension)";
  throw ZipError(text, error);
}

void ZipWriter::openEntry(const std::string& name, int level, bool raw) {
  const zip_fileinfo info = entryInfo();
  errno = 0;
  // A raw flag of 1 makes minizip store the bytes unchanged and only record the level. -MAX_WBITS
  // selects deflate data without a zlib header.
  check(zipOpenNewFileInZip4_64(zip_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, level,
                                raw ? 1 : 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0,
                                zip64_ ? 1 : 0),
        "opening an entry");
}

void ZipWriter::add(const std::string& name, std::string_view content) {
  openEntry(name, Z_DEFAULT_COMPRESSION, false);
  write(content);
  errno = 0;
  check(zipCloseFileInZip(zip_), "closing an entry");
}

void ZipWriter::openDeflated(const std::string& name, int level) { openEntry(name, level, true); }

void ZipWriter::writeDeflated(std::string_view bytes) { write(bytes); }

void ZipWriter::write(std::string_view bytes) {
  while (!bytes.empty()) {
    // Slices of at most 1 GiB keep each length within the unsigned count the call takes; a 3 GiB
    // write goes as three calls.
    const std::size_t slice = std::min(bytes.size(), kSlice);
    errno = 0;
    check(zipWriteInFileInZip(zip_, bytes.data(), static_cast<unsigned>(slice)), "writing");
    bytes.remove_prefix(slice);
  }
}

void ZipWriter::closeDeflated(std::uint32_t crc, std::uint64_t size) {
  errno = 0;
  // minizip never saw the uncompressed bytes of a raw entry, so their size and CRC-32 must come
  // from the caller.
  check(zipCloseFileInZipRaw64(zip_, size, crc), "closing an entry");
}

void ZipWriter::close() {
  // zip_ is cleared before closing so the destructor cannot close the archive a second time, even
  // when check throws.
  void* zip = zip_;
  zip_ = nullptr;
  errno = 0;
  check(zipClose(zip, nullptr), "closing the file");
}

}  // namespace vxe
