#pragma once
// What the main window hands the about box when it opens it: the support
// e-mail address and the two web pages of the maker.

#include <string>

namespace vxe {

struct AboutBoxTexts {
  std::string m_EMailURLText;
  std::string m_HomeURLText;
  std::string m_OrderURLText;
};

}  // namespace vxe
