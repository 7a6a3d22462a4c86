#pragma once
// A drop-down list (cboPaidStatus): the user picks one of its entries, and
// its Text is the picked entry's text. Picking a different entry, by code or
// by the user, runs the click handler at once.

#include "platform/forms/ListControl.h"

namespace vxe {

class ComboBox : public ListControl {};

}  // namespace vxe
