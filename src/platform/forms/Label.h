#pragma once
// A label: a caption that code sets and the user only reads (lblLastDate).

#include <string>

#include "platform/forms/Control.h"

namespace vxe {

class Label : public Control {
 public:
  explicit Label(std::string caption = {}) : caption_(std::move(caption)) {}

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    notify(Aspect::Caption);
  }

 private:
  std::string caption_;
};

}  // namespace vxe
