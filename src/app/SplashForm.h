#pragma once
// The splash window (frmSplash): up while the program starts. It has no code
// of its own; start-up sets its texts and the colour-scheme load reports a
// failure on its status line.

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace vxe {

class SplashForm {
 public:
  static constexpr const char* kTagLine = "The fastest, easiest and most powerful way to export data from QuickBooks";
  static constexpr const char* kDesignedFor = "Designed for use with";
  // Under that line, where the product's picture would stand: its name.
  static constexpr const char* kDesignedForProduct = "QuickBooks";

  Form frmSplash;
  Label lblProcessing{"Processing...Please Wait"};
  Label lblStatus;

  void repaint() const { frmSplash.repaint(); }
};

}  // namespace vxe
