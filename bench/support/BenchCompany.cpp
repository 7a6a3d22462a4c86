/*
 * Builds the path of a benchmark company in the temporary folder and the generator options for it,
 * then writes the file only if nothing is at that path yet. The writing happens in a forked child
 * that the caller waits on. ensureInvoiceCompany puts the three together for the default-sized
 * invoice company.
 */
#include "support/BenchCompany.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace vxe::bench {

std::string companyPath(const std::string& tag, int count, int lines) {
  // With tag "" and the defaults, the name is "vxe-bench-export-100000x10.qbxml".
  const std::string name = "vxe-bench-export-" + tag + std::to_string(count) + "x" + std::to_string(lines) + ".qbxml";
  return (std::filesystem::temp_directory_path() / name).string();
}

qbgen::GeneratorOptions companyOptions(const std::function<void(qbgen::GeneratorOptions&)>& records) {
  qbgen::GeneratorOptions o;
  o.customers = 500;
  o.vendors = 50;
  o.items = 120;
  // The callback runs after the shared list sizes and before the seed and flags, so it can
  // override the sizes but not the seed or flags.
  records(o);
  o.seed = 7;
  o.customFields = true;
  o.unitsOfMeasure = true;
  o.sites = true;
  o.serialLot = true;
  return o;
}

void ensureCompany(const std::string& path, const qbgen::GeneratorOptions& options) {
  // Any file already at the path is reused as it stands.
  if (std::filesystem::exists(path)) return;
  const pid_t child = fork();
  if (child == 0) {
    try {
      qbgen::writeCompany(path, options);
      // _exit leaves the parent's exit handlers and stdio buffers alone in the child.
      _exit(0);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), e.what());
      _exit(1);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal or exiting non-zero raises here.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("company generation failed");
}

std::string ensureInvoiceCompany() {
  const std::string path = companyPath("");
  ensureCompany(path, companyOptions([](qbgen::GeneratorOptions& o) {
                  o.invoices = kRecords;
                  o.linesPerInvoice = kLinesPerRecord;
                }));
  return path;
}

}  // namespace vxe::bench
