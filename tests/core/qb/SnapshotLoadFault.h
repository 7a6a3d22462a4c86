#pragma once
// A company loaded from a file, read ahead as `scale` says, and from text:
// both must refuse it alike.

#include <gtest/gtest.h>

#include <string>

#include "platform/RuntimeError.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/snapshot/CompanySnapshot.h"
#include "support/TestSupport.h"

namespace vxe::qb::test {

// The error, or "loaded".
inline std::string loadFault(const std::string& text, const SnapshotScale& scale) {
  vxe::test::ScratchDir dir;
  const std::string path = dir.file("company.qbxml");
  vxe::test::writeFileBytes(path, text);
  std::string faults[2];
  for (int fromFile = 0; fromFile < 2; ++fromFile) {
    try {
      if (fromFile)
        CompanySnapshot::readFile(path, scale);
      else
        CompanySnapshot::fromText(text, path);
      faults[fromFile] = "loaded";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::BadSnapshot) << e.description();
      faults[fromFile] = e.description();
    }
  }
  EXPECT_EQ(faults[0], faults[1]) << "from text, from a file";
  return faults[1];
}

}  // namespace vxe::qb::test
