#pragma once
// The splash window: a fixed white window without frame buttons, centred,
// 6405 by 2805 twips, showing the loading text, the product's tag line and
// the status line where a colour-scheme failure is reported.

#include <QWidget>

namespace vxe {

class SplashForm;

class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SplashWindow(SplashForm& splash, QWidget* parent = nullptr);
};

}  // namespace vxe
