#pragma once
// The about box (frmAbout) as a form model: every row, link and button of the
// box and their handlers, with no window. The Qt view (ui/AboutDialog)
// mirrors it.
//
// How the main window opens it:
//
//   AboutForm about(AboutContext{...}, texts);   // the three addresses
//   about.Form_Load();      // no error report: a failure reaches the opener
//   show the view modal; it calls FSR_Check.tick() every second while the
//   timer is on, the link handlers on a click, and closes on onUnloaded.
//
// Every fact is read at load, the memory rows again at every tick, so each
// opening shows fresh figures. The links and the update check open only
// addresses that pass the checks of WebAddress.h; one that does not is
// left unopened without a message, like one the desktop cannot open.

#include <functional>
#include <string>

#include "about/AboutBoxTexts.h"
#include "about/ProgramVersion.h"
#include "about/Timer.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/SystemInfo.h"
#include "platform/forms/Button.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace vxe {

struct AboutContext {
  Dialogs& dialogs;
  Shell& shell;
  SettingsStore& settings;  // the update site, read at every check
  const SystemInfo& systemInfo;
  bool serverEdition = false;
  ProgramVersion version = ProgramVersion::current();
};

class AboutForm {
 public:
  static constexpr const char* kProductName = "Varnley Exporter 7.0";
  static constexpr const char* kServerProductName = "Varnley Exporter 7.0 Server Edition";

  AboutForm(AboutContext context, AboutBoxTexts texts);
  AboutForm(const AboutForm&) = delete;
  AboutForm& operator=(const AboutForm&) = delete;

  // ---- the box, top to bottom; each row's initial text is what it shows
  //      until load (or, for the memory rows, the first tick) fills it ----
  Form frmAbout{"About Varnley Exporter 7.0"};
  Label NameLabel{kProductName};
  Label lblVersion{"Version: "};
  Label lblCopyright;
  Label lblComputerName{"Computer Name: "};
  Label lblUserName{"User Name"};
  Label lblCompanyName{"Company Name"};
  Label lblWindowsType{"Windows Type"};
  Label lblWindowsVersion{"Version:  "};
  Label lblWindowsBuild{"Build:  "};
  Label lblCpuTypeCaption{"CPU Type:"};
  Label lblCpuType;
  Label lblPhysicalCaption{"Physical Memory:"};
  Label lblPhysical{"Free Physical"};
  Label lblPagingCaption{"Paging Memory:"};
  Label lblPaging{"Free Paging"};
  Label lblVirtualCaption{"Virtual Memory:"};
  Label lblVirtual{"Free Virtual"};
  Label lblLoadCaption{"System Memory Load:"};
  Label lblLoad{"%  in Use"};
  Label lblHomeCaption{"Company Web Site"};
  Label Label7;  // the home page link
  Label lblOrderCaption{"Order Page"};
  Label Label9;  // the order page link
  Label lblEMailCaption{"E-Mail Address"};
  Label Label1;  // the e-mail link
  Button cmdUpdate{"Check for Updates"};
  Button CommandOK{"&OK"};
  Timer FSR_Check{1000};

  // What the opener handed over.
  const AboutBoxTexts& texts() const { return texts_; }

  // ---- handlers --------------------------------------------------------
  void Form_Load();
  void FSR_Check_Timer();
  void Label7_Click();
  void Label9_Click();
  void Label1_Click();
  void cmdUpdate_Click();
  void CommandOK_Click();
  void Form_Unload();

  bool loaded() const { return loaded_; }
  // Set by the view: closes the window once the box has unloaded.
  std::function<void()> onUnloaded;

 private:
  void openWebPage(const std::string& address);

  AboutContext context_;
  AboutBoxTexts texts_;
  bool loaded_ = false;
};

}  // namespace vxe
