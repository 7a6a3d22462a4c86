/*
 * Measures the floor for an export inside a child process. The child reads the export's file off
 * the clock and counts its records. It then times reading the snapshot, parsing it in place and
 * writing those same bytes to floorOut. The child's peak resident size is taken at the end, and
 * the parent removes floorOut once the child has ended.
 */
#include "support/ExportFloor.h"

#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "qb/qbxml/XmlReadOptions.h"
#include "support/Measuring.h"

namespace vxe::bench {

namespace {

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot open " + path);
  // The stream opens at the end (ios::ate), so tellg gives the file's size.
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in) throw std::runtime_error("cannot read " + path);
  return bytes;
}

// One run of the floor; its time in seconds.
double floorOnce(const std::string& snapshot, const std::string& csv, const std::string& floorOut) {
  const auto start = std::chrono::steady_clock::now();
  std::ifstream in(snapshot, std::ios::binary | std::ios::ate);
  const auto size = static_cast<std::size_t>(in.tellg());
  std::unique_ptr<char[]> text(new char[size + 1]);
  in.seekg(0);
  in.read(text.get(), static_cast<std::streamsize>(size));
  if (!in) throw std::runtime_error("cannot read " + snapshot);
  {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(text.get(), size, qb::kCompanyParse | pugi::parse_embed_pcdata, pugi::encoding_utf8);
    if (!parsed || !doc.first_child()) throw std::runtime_error("the snapshot does not parse");
    std::ofstream out(floorOut, std::ios::binary);
    out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
    if (!out.flush()) throw std::runtime_error("cannot write the floor's file");
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::size_t delimitedRecords(std::string_view text) {
  std::size_t records = 0;
  bool quoted = false;  // a doubled quote inside quotes leaves and enters again
  for (const char c : text) {
    // For example, "a""b" followed by a line end toggles four times and ends unquoted, counting
    // one record.
    if (c == '"') quoted = !quoted;
    if (c == '\n' && !quoted) ++records;
  }
  // For example, "a\nb" counts 2.
  if (!text.empty() && text.back() != '\n') ++records;  // a last row without its row end
  return records;
}

FloorSample measureFloor(const std::string& snapshot, const std::string& exported, const std::string& floorOut,
                         bool warm) {
  const FloorSample sample = inChildProcess<FloorSample>([&] {
    keepFreedMemory();
    const std::string csv = readWhole(exported);
    FloorSample s;
    s.records = static_cast<double>(delimitedRecords(csv));
    s.seconds = floorOnce(snapshot, csv, floorOut);
    // A warm run replaces the cold time with the second run's time.
    if (warm) s.seconds = floorOnce(snapshot, csv, floorOut);
    // VmHWM is in kB and covers both runs.
    s.peakBytes = static_cast<double>(statusKb("VmHWM")) * 1024;
    return s;
  });
  std::filesystem::remove(floorOut);
  return sample;
}

}  // namespace vxe::bench
