// generate_company: writes a deterministic company snapshot for tests,
// benchmarks and the sample company. Run with --help for the options.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "qbgen/CompanyGenerator.h"
#include "qbgen/GeneratorArgs.h"

int main(int argc, char** argv) {
  using namespace vxe::qbgen;
  GeneratorCommand cmd;
  try {
    cmd = parseGeneratorArgs(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "generate_company: %s\n\n%s", e.what(), generatorUsage().c_str());
    return 2;
  }
  if (cmd.help) {
    std::fputs(generatorUsage().c_str(), stdout);
    return 0;
  }
  try {
    writeCompany(cmd.outPath, cmd.options);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "generate_company: out of memory\n");
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "generate_company: %s\n", e.what());
    return 1;
  }
  return 0;
}
