#pragma once
// The parts of the main window that the retrieval run, the export and the
// grid tools work on: the result grid, the status bar, the window (for the
// mouse pointer and repaints) and the dialogs that show their boxes.
//
// The main form hands these out over its own members; tests build them from
// loose controls and fakes.

#include <string>

#include "platform/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/StatusBar.h"
#include "platform/grid/Grid.h"

namespace vxe {

struct WindowParts {
  Grid& fg;
  StatusBar& sta;
  Form& frm;
  Dialogs& dialogs;
  // Title of the program's own message boxes (not of error reports).
  std::string appTitle;

  void status(std::string text) const { sta.setSimpleText(std::move(text)); }
};

}  // namespace vxe
