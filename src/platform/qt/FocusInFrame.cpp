#include "platform/qt/FocusInFrame.h"

#include <QAbstractScrollArea>
#include <QVariant>

namespace vxe {

void showFocusInFrame(QAbstractScrollArea& view) {
  // Marked by a property, so that the rule reaches neither the view's headers
  // nor its scroll bars. Border and padding take the same room either way,
  // the padding in the rows' colour, as if the rows began there.
  view.setProperty("showsFocusInFrame", true);
  view.setStyleSheet(
      QStringLiteral("*[showsFocusInFrame=\"true\"] { border: 1px solid palette(mid); padding: 1px;"
                     " background-color: palette(base); }"
                     "*[showsFocusInFrame=\"true\"]:focus { border: 2px solid palette(highlight); padding: 0px; }"));
}

}  // namespace vxe
