#include "about/AboutForm.h"

#include "about/SystemFactTexts.h"
#include "about/UpdatePage.h"
#include "platform/ErrorBox.h"
#include "platform/WebAddress.h"
#include "product/InstallationSettings.h"
#include "product/ProductInfo.h"

namespace vxe {

AboutForm::AboutForm(AboutContext context, AboutBoxTexts texts)
    : context_(std::move(context)), texts_(std::move(texts)) {
  cmdUpdate.setClickHandler([this] { cmdUpdate_Click(); });
  CommandOK.setClickHandler([this] { CommandOK_Click(); });
  FSR_Check.setTimerHandler([this] { FSR_Check_Timer(); });
}

void AboutForm::Form_Load() {
  const SystemFacts facts = context_.systemInfo.facts();
  loaded_ = true;

  // The platform's user and operating system stand where a registered owner
  // and the Windows name were read; a fact it cannot give leaves the row's
  // initial text. It knows no registered organisation: that row keeps
  // "Company Name".
  if (!facts.user.empty()) lblUserName.setCaption(facts.user);
  if (!facts.osName.empty()) lblWindowsType.setCaption(facts.osName);
  if (const auto version = readOsVersion(facts.osVersion)) {
    lblWindowsVersion.setCaption(osVersionText(*version));
    lblWindowsBuild.setCaption(osBuildText(*version));
  }
  lblCpuType.setCaption(processorText(facts.processorCount, facts.processor));

  FSR_Check.setEnabled(true);

  Label7.setCaption(texts_.m_HomeURLText);
  Label9.setCaption(texts_.m_OrderURLText);
  Label1.setCaption(texts_.m_EMailURLText);

  lblComputerName.setCaption("Computer Name: " + facts.machine);
  lblVersion.setCaption(aboutVersionText(context_.version));
  lblCopyright.setCaption(kCopyright);

  NameLabel.setCaption(context_.serverEdition ? kServerProductName : kProductName);
  frmAbout.setCaption(std::string("About ") + (context_.serverEdition ? kServerProductName : kProductName));
}

void AboutForm::FSR_Check_Timer() {
  // A refresh that fails leaves the rows as they were: a box every second
  // would bury the about box.
  try {
    const SystemFacts facts = context_.systemInfo.facts();
    lblPhysical.setCaption(freeMemoryText(facts.memoryAvailableBytes));
    lblPaging.setCaption(freeMemoryText(facts.pageFileAvailableBytes));
    // A process's free address space is no figure worth showing on a 64-bit
    // system, and the platform does not give it.
    lblVirtual.setCaption(freeMemoryText(std::nullopt));
    if (const auto load = memoryLoadText(facts.memoryTotalBytes, facts.memoryAvailableBytes)) lblLoad.setCaption(*load);
  } catch (...) {
  }
}

void AboutForm::openWebPage(const std::string& address) {
  if (isSafeWebPage(address)) context_.shell.openUrl(address);
}

void AboutForm::Label7_Click() { openWebPage(texts_.m_HomeURLText); }

void AboutForm::Label9_Click() { openWebPage(texts_.m_OrderURLText); }

void AboutForm::Label1_Click() {
  if (const auto link = mailtoLink(texts_.m_EMailURLText)) context_.shell.openUrl(*link);
}

void AboutForm::cmdUpdate_Click() {
  Procedure proc("Error in frmAbout: Sub cmdUpdate_Click");
  try {
    const std::string address = updatePageAddress(InstallationSettings::read(context_.settings).downloadSite,
                                                  context_.serverEdition, context_.version);
    frmAbout.setMousePointer(MousePointer::Hourglass);
    context_.shell.openUrl(address);
    frmAbout.setMousePointer(MousePointer::Default);
  } catch (...) {
    frmAbout.setMousePointer(MousePointer::Default);
    proc.report(context_.dialogs);
  }
}

void AboutForm::CommandOK_Click() { Form_Unload(); }

void AboutForm::Form_Unload() {
  if (!loaded_) return;
  FSR_Check.setEnabled(false);
  loaded_ = false;
  if (onUnloaded) onUnloaded();
}

}  // namespace vxe
