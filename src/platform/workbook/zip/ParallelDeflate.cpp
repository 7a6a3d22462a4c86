#include "platform/workbook/zip/ParallelDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <deque>
#include <future>
#include <memory>
#include <new>
#include <stdexcept>

#include "platform/parallel/MachineThreads.h"
#include "platform/parallel/WorkerPool.h"

namespace vxe {

namespace {

// zlib counts its buffers in unsigned ints; a longer piece goes through in
// slices of this size.
constexpr std::size_t kSlice = std::size_t{1} << 30;

class Deflater {
 public:
  explicit Deflater(int level) {
    if (deflateInit2(&z_, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  }
  ~Deflater() { deflateEnd(&z_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // The whole of `in`, then a sync flush, or the stream's end when last.
  std::string run(const std::string& in, bool last) {
    std::string out(deflateBound(&z_, static_cast<uLong>(std::min(in.size(), kSlice))) + 64, '\0');
    std::size_t fed = 0, produced = 0;
    const int finish = last ? Z_FINISH : Z_SYNC_FLUSH;
    for (;;) {
      if (z_.avail_in == 0 && fed < in.size()) {
        const std::size_t slice = std::min(in.size() - fed, kSlice);
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data() + fed));
        z_.avail_in = static_cast<uInt>(slice);
        fed += slice;
      }
      if (produced == out.size()) out.resize(out.size() + out.size() / 2);
      const std::size_t room = std::min(out.size() - produced, kSlice);
      z_.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
      z_.avail_out = static_cast<uInt>(room);
      const int flush = fed == in.size() && z_.avail_in == 0 ? finish : Z_NO_FLUSH;
      const int status = deflate(&z_, flush);
      produced += room - z_.avail_out;
      if (status == Z_STREAM_END) break;
      if (status != Z_OK && status != Z_BUF_ERROR) throw std::runtime_error("deflate failed");
      // A sync flush is complete once deflate leaves output room unused.
      if (flush == Z_SYNC_FLUSH && z_.avail_out != 0) break;
    }
    out.resize(produced);
    return out;
  }

 private:
  z_stream z_{};
};

DeflatedPiece deflatePiece(const std::string& raw, int level, bool last) {
  DeflatedPiece piece;
  piece.size = raw.size();
  piece.crc = static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(raw.data()), raw.size()));
  piece.bytes = Deflater(level).run(raw, last);
  return piece;
}

}  // namespace

void StreamSum::add(const DeflatedPiece& piece) {
  crc = static_cast<std::uint32_t>(crc32_combine64(crc, piece.crc, static_cast<z_off64_t>(piece.size)));
  size += piece.size;
}

void deflatePieces(std::size_t count, const std::function<void(std::size_t, std::string&)>& make,
                   const std::function<void(std::size_t, DeflatedPiece&)>& take, int level, unsigned threads) {
  // The save's own threads, joined before it returns, whatever happens: the
  // pieces in the works read `make`.
  WorkerPool pool(threads > 0 ? threads : machineThreads());
  // Enough pieces ahead that no thread waits while the oldest is written,
  // few enough that the pieces held stay small.
  const std::size_t ahead = 2 * std::max<std::size_t>(1, pool.threads());
  std::deque<std::future<DeflatedPiece>> pending;  // oldest first
  std::size_t started = 0;
  for (std::size_t taken = 0; taken < count; ++taken) {
    for (; started < count && pending.size() < ahead; ++started) {
      auto promise = std::make_shared<std::promise<DeflatedPiece>>();
      pending.push_back(promise->get_future());
      pool.submit([promise, &make, index = started, level, last = started + 1 == count] {
        try {
          std::string raw;
          make(index, raw);
          promise->set_value(deflatePiece(raw, level, last));
        } catch (...) {
          promise->set_exception(std::current_exception());
        }
      });
    }
    DeflatedPiece piece = pending.front().get();
    pending.pop_front();
    take(taken, piece);
  }
}

}  // namespace vxe
