// SaveGrid: choosing the kind, and the delimited text kinds.
//
// Text files are UTF-8 without BOM. A cell that holds the column separator,
// a double quote, CR or LF is written in double quotes with its quotes
// doubled, captions included, so that no value ever shifts a column or a
// row. Every row ends with CR LF; a custom row separator other than CR or LF
// is written as given (and quoted against like the column separator).

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/files/AtomicFile.h"
#include "platform/grid/Grid.h"
#include "platform/parallel/ComputedAhead.h"
#include "platform/parallel/ForEachPiece.h"
#include "platform/parallel/WorkerPool.h"

namespace vxe {

namespace {

struct Separators {
  std::string column;
  std::string rowEnd;
  bool customRowEnd = false;
};

std::size_t firstCharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size());
}

Separators separatorsFor(int kind, std::string_view clip) {
  if (kind == savekind::CommaText) return {",", "\r\n"};
  if (kind == savekind::TabText || clip.empty()) return {"\t", "\r\n"};
  const std::size_t length = firstCharacterLength(clip);
  const std::string_view rowSeparator = clip.substr(length);
  if (rowSeparator.empty() || rowSeparator == "\r" || rowSeparator == "\n" || rowSeparator == "\r\n")
    return {std::string(clip.substr(0, length)), "\r\n"};
  return {std::string(clip.substr(0, length)), std::string(rowSeparator), true};
}

// Rows as delimited text. With a file the text goes out a block at a time;
// without one it gathers, for the caller to write.
class DelimitedWriter {
 public:
  explicit DelimitedWriter(const Separators& separators, AtomicFile* file = nullptr) : file_(file), sep_(separators) {
    singleByte_ = sep_.column.size() == 1 && !sep_.customRowEnd;
    special_.fill(false);
    for (char c : {'"', '\r', '\n'}) special_[static_cast<unsigned char>(c)] = true;
    if (singleByte_) special_[static_cast<unsigned char>(sep_.column[0])] = true;
  }

  void writeRow(const RowCells& cells, int cols) {
    const int stored = std::min(cells.size(), cols);
    const std::string_view text = cells.textOfFirst(stored);
    // Most rows need no quotes at all: one scan over the row's text tells,
    // and such a row is copied cell after cell without further checks.
    if (singleByte_ && !hasSpecial(text)) {
      const char sep = sep_.column[0];
      char* out = room(text.size() + static_cast<std::size_t>(cols) + sep_.rowEnd.size());
      for (int c = 0; c < cols; ++c) {
        if (c < stored) {
          const std::string_view cell = cells.cell(c);
          if (!cell.empty()) std::memcpy(out, cell.data(), cell.size());
          out += cell.size();
        }
        *out++ = sep;
      }
      if (cols > 0) --out;  // no separator after the last cell
      std::memcpy(out, sep_.rowEnd.data(), sep_.rowEnd.size());
      used_ = static_cast<std::size_t>(out - buffer_.get()) + sep_.rowEnd.size();
      return;
    }
    for (int c = 0; c < cols; ++c) {
      if (c > 0) append(sep_.column);
      const std::string_view cell = c < stored ? cells.cell(c) : std::string_view();
      if (needsQuotes(cell)) {
        appendQuoted(cell);
      } else {
        append(cell);
      }
    }
    append(sep_.rowEnd);
  }

  void flush() {
    if (file_) file_->write(text());
    used_ = 0;
  }

  std::string_view text() const { return std::string_view(buffer_.get(), used_); }

  // Room for about this many bytes from the start, so that a batch's text
  // is not copied as it grows.
  void reserve(std::size_t bytes) {
    if (bytes <= capacity_) return;
    auto grown = std::make_unique_for_overwrite<char[]>(bytes);
    if (used_ > 0) std::memcpy(grown.get(), buffer_.get(), used_);
    buffer_ = std::move(grown);
    capacity_ = bytes;
  }

 private:
  static constexpr std::size_t kBufferSize = 1 << 20;

  // Space for n more bytes at the end of the buffer (written out first when
  // full and there is a file; else the buffer grows).
  char* room(std::size_t n) {
    if (used_ + n > capacity_) {
      if (file_ && used_ > 0) flush();
      if (used_ + n > capacity_) {
        const std::size_t capacity = std::max({used_ + n, kBufferSize, file_ ? std::size_t{0} : 2 * capacity_});
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (used_ > 0) std::memcpy(grown.get(), buffer_.get(), used_);
        buffer_ = std::move(grown);
        capacity_ = capacity;
      }
    }
    return buffer_.get() + used_;
  }

  void append(std::string_view bytes) {
    // An empty cell has no data pointer, and before the first row the buffer
    // has none either: copying nothing from or to null is still undefined.
    if (bytes.empty()) return;
    std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    used_ += bytes.size();
  }

  // Whether the text holds a quote, CR, LF or (single byte) the separator.
  // Eight bytes at a time: a byte equal to one of them leaves a zero byte
  // in the word xor-ed with that byte repeated.
  bool hasSpecial(std::string_view text) const {
    if (!singleByte_) {
      bool found = false;
      for (char c : text) found |= special_[static_cast<unsigned char>(c)];
      return found;
    }
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const auto hasZeroByte = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
    const std::uint64_t quote = kOnes * '"', cr = kOnes * '\r', lf = kOnes * '\n',
                        separator = kOnes * static_cast<unsigned char>(sep_.column[0]);
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      if (hasZeroByte(word ^ quote) || hasZeroByte(word ^ cr) || hasZeroByte(word ^ lf) ||
          hasZeroByte(word ^ separator))
        return true;
    }
    for (; i < text.size(); ++i)
      if (special_[static_cast<unsigned char>(text[i])]) return true;
    return false;
  }

  bool needsQuotes(std::string_view cell) const {
    if (singleByte_) return hasSpecial(cell);
    return cell.find_first_of("\"\r\n") != std::string_view::npos || cell.find(sep_.column) != std::string_view::npos ||
           (sep_.customRowEnd && cell.find(sep_.rowEnd) != std::string_view::npos);
  }

  void appendQuoted(std::string_view cell) {
    char* out = room(cell.size() * 2 + 2);
    *out++ = '"';
    for (char c : cell) {
      if (c == '"') *out++ = '"';
      *out++ = c;
    }
    *out++ = '"';
    used_ = static_cast<std::size_t>(out - buffer_.get());
  }

  AtomicFile* file_;
  const Separators& sep_;
  bool singleByte_ = false;
  std::array<bool, 256> special_{};
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

bool optionsAskForCaptions(std::string_view options) { return options.find_first_of("fF") != std::string_view::npos; }

}  // namespace

void Grid::SaveGrid(const std::string& file, int kind) {
  if (kind == savekind::Workbook) {
    saveWorkbook(file, false);
  } else {
    SaveGrid(file, kind, std::string_view());
  }
}

void Grid::SaveGrid(const std::string& file, int kind, std::string_view options) {
  if (kind == savekind::Workbook) {
    // The workbook's option is a number; a text must read as one.
    int number = 0;
    const auto [end, ec] = std::from_chars(options.data(), options.data() + options.size(), number);
    if (!options.empty() && (ec != std::errc() || end != options.data() + options.size())) raise(err::TypeMismatch);
    SaveGrid(file, kind, number);
    return;
  }
  if (kind < savekind::CommaText || kind > savekind::ClipText) raise(err::InvalidProcedureCall);
  saveText(file, kind, optionsAskForCaptions(options));
}

void Grid::SaveGrid(const std::string& file, int kind, int options) {
  if (kind != savekind::Workbook) {
    SaveGrid(file, kind, std::to_string(options));
    return;
  }
  if (options != 0 && options != 3) raise(err::InvalidPropertyValue);
  saveWorkbook(file, options == 3);
}

void Grid::saveText(const std::string& file, int kind, bool captions) const {
  AtomicFile out(file);
  out.open();
  const Separators separators = separatorsFor(kind, clipSeparators_);
  const std::size_t first = captions ? 0 : 1;
  const std::size_t total = rows_.size() - first;
  // A large grid's rows are made into text in batches side by side, and the
  // batches written in their order as they come; a small one on this thread.
  // A batch holds about a megabyte of text, whatever the rows' width: two
  // windows of batches are in hand at a time, and at a fixed 8,192 rows a
  // batch, a million rows of fifty cells held a tenth of a gigabyte.
  constexpr std::size_t kBatchBytes = 1 << 20;
  const std::size_t rowBytes = std::max<std::size_t>(1, arena_.liveBytes() / rows_.size());
  const std::size_t rowsPerBatch = std::clamp<std::size_t>(kBatchBytes / rowBytes, 256, 8192);
  const std::size_t batches = (total + rowsPerBatch - 1) / rowsPerBatch;
  const std::size_t threads = std::min(WorkerPool::defaultThreads(), batches > 1 ? batches - 1 : 0);
  if (threads < 2) {
    DelimitedWriter writer(separators, &out);
    for (std::size_t r = first; r < rows_.size(); ++r) {
      writer.writeRow(rows_[r].cells, Cols());
      reportProgress(r - first + 1, total);
    }
    writer.flush();
    out.commit();
    return;
  }
  const int cols = Cols();
  auto batch = [&](std::size_t p) {
    DelimitedWriter writer(separators);
    const std::size_t begin = first + p * rowsPerBatch, end = std::min(begin + rowsPerBatch, rows_.size());
    std::size_t bytes = 0;  // the rows' text and separators, quotes aside
    for (std::size_t r = begin; r < end; ++r)
      bytes += rows_[r].cells.textOfFirst(cols).size() + static_cast<std::size_t>(cols) * separators.column.size() +
               separators.rowEnd.size();
    writer.reserve(bytes + bytes / 16);
    for (std::size_t r = begin; r < end; ++r) writer.writeRow(rows_[r].cells, cols);
    return writer;
  };
  // The batches are made a window at a time on borrowed threads, the next
  // window while this one is written. Declared after what its work reads:
  // on a failed write it waits for the window in hand before those go.
  using Texts = std::vector<std::optional<DelimitedWriter>>;
  const std::size_t window = 2 * threads;  // batches made at once, each about a megabyte
  const std::size_t windows = (batches + window - 1) / window;
  auto make = [&](std::size_t w) {
    const std::size_t begin = w * window, count = std::min(window, batches - begin);
    Texts texts(count);
    forEachPiece(count, threads, [&](std::size_t p, std::size_t) { texts[p].emplace(batch(begin + p)); });
    return texts;
  };
  ComputedAhead<Texts> coming([&make] { return make(0); });
  for (std::size_t w = 0; w < windows; ++w) {
    const Texts texts = coming.get();
    if (w + 1 < windows) coming = ComputedAhead<Texts>([&make, w] { return make(w + 1); });
    for (std::size_t i = 0; i < texts.size(); ++i) {
      out.write(texts[i]->text());
      reportProgress(std::min((w * window + i + 1) * rowsPerBatch, total), total);
    }
  }
  out.commit();
}

}  // namespace vxe
