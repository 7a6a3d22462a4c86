/*
 * Maps a box's buttons and defaultButton to the answer taken; any defaultButton but 2 picks the
 * first button.
 */
#include "platform/Dialogs.h"

namespace vxe {

MsgAnswer defaultAnswer(const MessageBoxRequest& box) {
  const bool second = box.defaultButton == 2;
  switch (box.buttons) {
    case MsgButtons::OK: return MsgAnswer::OK;
    case MsgButtons::OKCancel: return second ? MsgAnswer::Cancel : MsgAnswer::OK;
    case MsgButtons::YesNo: return second ? MsgAnswer::No : MsgAnswer::Yes;
  }
  return MsgAnswer::OK;
}

}  // namespace vxe
