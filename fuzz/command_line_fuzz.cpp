// A command line of any switches and values (one argument a line): the
// program starts, runs unattended when asked, and ends without a crash; only
// https and mailto addresses reach the shell; an unattended run that does not
// end "OK" never exits with status 0.

#include <string>
#include <vector>

#include "FuzzInput.h"
#include "ShellCheck.h"
#include "core/app/ShellFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vxe;
  const std::vector<std::string> arguments = fuzz::split(fuzz::text(data, size), '\n');
  // The raw form of a Windows command line splits the same text its own way.
  (void)CommandLine::fromRawText(fuzz::text(data, size));

  test::ShellFixture f;
  MainForm& form = f.start(arguments);
  if (!form.unloaded()) form.Form_Activate();
  fuzz::requireOnlySafeAddresses(f.shell);
  if (form.autoRunResult() && *form.autoRunResult() != "OK")
    fuzz::require(form.exitStatus() != 0, "an unattended run that failed does not exit with status 0");
  return 0;
}
