// A field-type file of any content: the program starts with it and lays out
// every export type without a crash.

#include "FuzzInput.h"
#include "core/app/ShellFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vxe;
  test::ShellFixture f;
  f.writeFieldFile(fuzz::text(data, size));
  MainForm& form = f.start();
  if (form.unloaded()) return 0;
  for (int i = 0; i < form.lstTxn.listCount(); ++i) form.lstTxn.setListIndex(i);
  form.chkSuppress.setValue(CheckBox::Checked);
  return 0;
}
