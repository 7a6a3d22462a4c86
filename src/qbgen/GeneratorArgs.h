#pragma once
// The command line of the company generator tool, parsed apart from the
// tool so that bad arguments are testable.

#include <string>
#include <vector>

#include "qbgen/CompanyGenerator.h"

namespace vxe::qbgen {

struct GeneratorCommand {
  std::string outPath;
  GeneratorOptions options;
  bool help = false;  // --help: print the usage and do nothing else
};

// `args` without the program name. Accepts "--name value" and "--name=value".
// Throws std::invalid_argument with a message naming the bad argument;
// the options are validated too.
GeneratorCommand parseGeneratorArgs(const std::vector<std::string>& args);

std::string generatorUsage();

}  // namespace vxe::qbgen
