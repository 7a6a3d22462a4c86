// Writes the field-type file from the layouts:
//   write_data_dict data/fields.vxe
// Run it after changing a layout; a test keeps the shipped file in step.

#include <exception>
#include <iostream>

#include "layout/DataDictionary.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_data_dict <path of fields.vxe>\n";
    return 2;
  }
  try {
    vxe::writeDataDictionary(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "write_data_dict: cannot write " << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
