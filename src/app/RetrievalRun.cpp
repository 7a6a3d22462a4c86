// "Retrieve Data": a fresh layout, the range check, a fresh connection, then
// the retrieval of the selected export type with the buttons disabled, and
// the settings saved. No retrieval routine is wired in yet: the grid keeps
// its caption row.

#include "app/MainForm.h"
#include "app/ProductInfo.h"

namespace vxe {

void MainForm::cmdRetrieveTxns_Click() {
  gRunReportedError = false;
  lstTxn_Click();

  if (optFilter.value(0) && trimBlanks(txtRefNoFrom.text()).empty() && trimBlanks(txtRefNoTo.text()).empty()) {
    const MsgAnswer answer = platform_.dialogs.message(
        "No filter criteria was set. Do you want to get all " + lstTxn.text() + "s?", MsgButtons::YesNo,
        MsgIcon::Question, applicationTitle());
    if (answer != MsgAnswer::Yes) return;
    optFilter.select(0);
    txtRefNoTo.setText("ZZZZ");
  }

  frm.setMousePointer(MousePointer::Hourglass);
  if (!fnQBConnect()) {
    gRunReportedError = true;
    frm.setMousePointer(MousePointer::Default);
    return;
  }

  sta.setSimpleText(gAutoRun ? "AutoRun - Retrieving Records, Please Wait.." : "Retrieving Records, Please Wait..");
  disableButtons();

  const std::string paidStatus = cboPaidStatus.text();
  gPaidStatus = paidStatus == "Paid" ? "PAID" : paidStatus == "Unpaid" ? "UNPAID" : "";

  frm.setMousePointer(MousePointer::Default);
  sta.setSimpleText("Idle");
  SaveSettings();
  enableButtons();

  if (!gAutoRun && fg.Rows() < 2) {
    platform_.dialogs.message("No matching records found. Please check filter criteria and try again",
                              MsgButtons::OK, MsgIcon::Exclamation, applicationTitle());
  }
}

}  // namespace vxe
