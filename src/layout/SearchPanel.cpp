/*
 * Handles two clicks on the search panel: the question asked when "Include Customer Acct No" is
 * ticked, and the enabling of the range boxes, date pickers and "Use Date Modified" for the chosen
 * search option. Each handler marks its steps with proc.at, so an error it catches is reported
 * through the dialogs, when there are any.
 */
#include "layout/SearchPanel.h"

#include "platform/ErrorBox.h"

namespace vxe {

namespace {
using Ctl = LayoutTarget::Ctl;
}  // namespace

void chkIncludeAcctNo_Click(LayoutTarget& target, const LayoutContext& context, bool& includeAcctNoConfirmed) {
  Procedure proc("Error in frmMain: Sub chkIncludeAcctNo_Click");
  try {
    // The store, not the flag, decides on every click.
    proc.at(1);
    // Without a settings store the flag is false, so the question is asked on every ticking.
    includeAcctNoConfirmed =
        context.settings != nullptr && context.settings->get("Settings", "WarnSaveIncludeAcctNo") == "True";
    proc.at(2);
    // An unticking (any value but 1) or an answer already stored ends here without a box.
    if (target.includeAcctNoValue() != 1 || includeAcctNoConfirmed) return;
    proc.at(3);
    MessageBoxRequest question{
        "Do you want to retrieve customer account numbers? If you have a lot of customers this may take a "
        "very "
        "long time!",
        MsgButtons::YesNo, MsgIcon::Question, 2, context.appTitle};
    // Without dialogs, defaultAnswer takes the default button, 2, which gives No and so unticks
    // the box.
    const MsgAnswer answer = context.dialogs ? context.dialogs->message(question) : defaultAnswer(question);
    if (answer == MsgAnswer::Yes) {
      proc.at(4);
      if (context.settings) context.settings->set("Settings", "WarnSaveIncludeAcctNo", "True");
      proc.at(5);
      includeAcctNoConfirmed = true;
    } else {
      // Nothing stored: the question comes again at the next ticking.
      proc.at(7);
      target.untickIncludeAcctNo();
    }
  } catch (...) {
    if (context.dialogs) proc.report(*context.dialogs);
  }
}

void optFilter_Click(LayoutTarget& target, const LayoutContext& context, int index) {
  Procedure proc("Error in frmMain: Sub optFilter_Click");
  try {
    const bool range = index == 0;
    const bool dates = index == 1;
    proc.at(1);
    target.setEnabled(Ctl::txtRefNoFrom, range);
    proc.at(2);
    target.setEnabled(Ctl::txtRefNoTo, range);
    // The ref-no boxes look editable only for option 0; any other option greys them with the
    // button face colour.
    const auto color = range ? LayoutTarget::SystemColor::WindowBackground : LayoutTarget::SystemColor::ButtonFace;
    proc.at(3);
    target.setBackColor(Ctl::txtRefNoFrom, color);
    proc.at(4);
    target.setBackColor(Ctl::txtRefNoTo, color);
    proc.at(5);
    target.setEnabled(Ctl::dtpFrom, dates);
    proc.at(6);
    target.setEnabled(Ctl::dtpTo, dates);
    proc.at(7);
    target.setEnabled(Ctl::chkUseDateModified, dates);
  } catch (...) {
    if (context.dialogs) proc.report(*context.dialogs);
  }
}

}  // namespace vxe
