// Stored settings of any values ("section/key=value", one a line): the
// program starts with them, restores them, opens the about box with its
// links and update check, and saves its settings again without a crash; only
// https and mailto addresses reach the shell.

#include <string>
#include <vector>

#include "FuzzInput.h"
#include "ShellCheck.h"
#include "about/AboutForm.h"
#include "core/app/ShellFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vxe;
  test::ShellFixture f;
  for (const std::string& line : fuzz::split(fuzz::text(data, size), '\n')) {
    const auto slash = line.find('/');
    const auto equals = line.find('=', slash == std::string::npos ? 0 : slash);
    if (slash == std::string::npos || equals == std::string::npos) continue;
    const std::string section = line.substr(0, slash);
    const std::string key = line.substr(slash + 1, equals - slash - 1);
    if (section.empty() || key.empty()) continue;  // no store holds a value without both
    f.settings.set(section, key, line.substr(equals + 1));
  }

  MainForm& form = f.start();
  if (!form.unloaded()) {
    form.showAboutBox = [&form](const AboutBoxTexts& texts) {
      Platform& p = form.platform();
      AboutForm about(AboutContext{p.dialogs, p.shell, p.settings, p.systemInfo, form.app.serverEdition}, texts);
      about.Form_Load();
      about.Label1_Click();
      about.Label7_Click();
      about.Label9_Click();
      about.cmdUpdate.click();
    };
    form.cmdAbout.click();
    form.SaveSettings();
  }
  fuzz::requireOnlySafeAddresses(f.shell);
  return 0;
}
