#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/RuntimeError.h"
#include "qb/CompanySnapshot.h"
#include "qb/QbErrors.h"
#include "support/TestSupport.h"

namespace vxe::qb {
namespace {

TEST(CompanySnapshot, AMalformedSnapshotIsNamedWithFileLineAndElement) {
  struct Case {
    const char* what;
    std::string text;
    std::string line;
    std::string element;
  } const cases[] = {
      {"a closing tag that does not match",
       "<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n<CustomerRet><ListID>1-1</ListID><Name>A</Nam>\n</CustomerRet>\n",
       "line 4", "<Nam>"},
      {"the text ends inside a record",
       "<QBXML>\n<QBXMLMsgsRs>\n<InvoiceQueryRs>\n<InvoiceRet>\n<Memo>unfinished", "line 5", "<Memo>"},
      {"a fault after megabytes of lines (the file is read again block by block)",
       "<QBXML>\n<QBXMLMsgsRs>\n" + [] {
         std::string lines;
         for (int i = 0; i < 150000; ++i) lines += "<CustomerQueryRs statusCode=\"1\"></CustomerQueryRs>\n";
         return lines;
       }() + "<VendorQueryRs><VendorRet><Name>B</Nme></VendorRet>\n",
       "line 150003", "<Nme>"},
      {"not a company snapshot", "<?xml version=\"1.0\"?>\n<Company/>\n", "line 2", "<Company>"},
      {"no message set", "<QBXML>\n  <Other/>\n</QBXML>\n", "line 1", "<QBXML>"},
      {"a date that is no date",
       "<QBXML>\n<QBXMLMsgsRs>\n<InvoiceQueryRs>\n<InvoiceRet>\n<TxnID>1-1</TxnID>\n<TxnDate>2024-13-01</TxnDate>\n"
       "</InvoiceRet>\n</InvoiceQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n",
       "line 6", "<TxnDate>"},
      {"a flag that is no flag",
       "<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n<CustomerRet><ListID>1-1</ListID>\n<Name>A</Name>\n"
       "<IsActive>yes</IsActive></CustomerRet>\n</CustomerQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n",
       "line 6", "<IsActive>"},
      {"a modified time that is no time",
       "<QBXML>\n<QBXMLMsgsRs>\n<VendorQueryRs>\n<VendorRet><ListID>1-1</ListID>\n"
       "<TimeModified>yesterday</TimeModified></VendorRet>\n</VendorQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n",
       "line 5", "<TimeModified>"},
  };
  for (const Case& c : cases) {
    vxe::test::ScratchDir dir;
    const std::string path = dir.file("company.qbxml");
    vxe::test::writeFileBytes(path, c.text);
    try {
      CompanySnapshot::load(path);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::BadSnapshot) << c.what;
      EXPECT_NE(e.description().find("\"" + path + "\""), std::string::npos) << c.what << ": " << e.description();
      EXPECT_NE(e.description().find(c.line + ","), std::string::npos) << c.what << ": " << e.description();
      EXPECT_NE(e.description().find("element " + c.element), std::string::npos) << c.what << ": " << e.description();
    }
  }
}

TEST(CompanySnapshot, APathThatIsNoRegularFileIsRefusedWithoutReadingIt) {
  // A pipe would block the read until a writer came, a device might never end it.
  vxe::test::ScratchDir dir;
  const std::string fifo = dir.file("company.qbxml");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    try {
      CompanySnapshot::load(path);
      ADD_FAILURE() << path << ": loaded";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::CompanyNotOpen) << path;
      EXPECT_NE(e.description().find("\"" + path + "\" is not a regular file."), std::string::npos) << e.description();
    }
  }
}

TEST(CompanySnapshot, IsReadOncePerPathUntilTheFileChanges) {
  vxe::test::ScratchDir dir;
  const std::string path = dir.file("company.qbxml");
  vxe::test::writeFileBytes(path, "<QBXML><QBXMLMsgsRs/></QBXML>");
  const auto first = CompanySnapshot::load(path);
  EXPECT_EQ(CompanySnapshot::load(path), first);
  EXPECT_EQ(CompanySnapshot::load(dir.path().string() + "/./company.qbxml"), first) << "one file, one snapshot";

  vxe::test::writeFileBytes(path, "<QBXML accessDenied=\"true\"><QBXMLMsgsRs/></QBXML>");
  const auto second = CompanySnapshot::load(path);
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->accessDenied());
  EXPECT_FALSE(first->accessDenied());
}

}  // namespace
}  // namespace vxe::qb
