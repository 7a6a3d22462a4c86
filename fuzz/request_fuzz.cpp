// The request/response path both ways: any request document put to a
// company is refused with a run-time error or answered with a well-formed
// response; any response text given to the reader is refused with a
// run-time error or read record by record, values, lines and custom fields.

#include <string>

#include <pugixml.hpp>

#include "FuzzInput.h"
#include "core/qb/QbFixtures.h"
#include "platform/RuntimeError.h"
#include "qb/Record.h"
#include "qb/ResponsePage.h"
#include "qb/qbxml/QueryKinds.h"
#include "qb/snapshot/SnapshotProcessor.h"

namespace {

using namespace vxe;

void readRecord(const qb::Record& record) {
  // Each read on its own: a value that does not read raises, the next is read anyway.
  auto tryRead = [](auto read) {
    try {
      read();
    } catch (const RuntimeError&) {
    }
  };
  tryRead([&] { (void)record.text("RefNumber"); });
  tryRead([&] { (void)record.text("CustomerRef.FullName"); });
  tryRead([&] { (void)record.date("TxnDate"); });
  tryRead([&] { (void)record.dateTime("TimeModified"); });
  tryRead([&] { (void)record.utcOffsetMinutes("TimeModified"); });
  tryRead([&] { (void)record.amount("Subtotal"); });
  tryRead([&] { (void)record.quantity("Quantity"); });
  tryRead([&] { (void)record.integer("TxnNumber"); });
  tryRead([&] { (void)record.boolean("IsPaid"); });
  tryRead([&] { (void)record.address("BillAddress"); });
  tryRead([&] { (void)record.customFields(); });
  tryRead([&] {
    const qb::LineList lines = record.itemLines();
    for (int j = 1; j <= lines.Count(); ++j) {
      const qb::Record line = lines.Item(j);
      (void)line.isGroupLine();
      (void)line.amount("Amount");
      (void)line.text("ItemRef.FullName");
    }
  });
  tryRead([&] {
    const qb::LineList links = record.linkedTxns();
    for (int j = 1; j <= links.Count(); ++j) (void)links.Item(j).amount("Amount");
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::text(data, size);

  qb::SnapshotProcessor processor(qb::test::smallCompany());
  try {
    const std::string response = processor.processRequest(input);
    pugi::xml_document doc;
    fuzz::require(static_cast<bool>(doc.load_string(response.c_str())), "every response is well-formed", response);
  } catch (const RuntimeError&) {
  }

  try {
    const auto page = qb::ResponsePage::parse(input, "InvoiceQueryRs", qb::findQueryKind("Invoice"));
    for (pugi::xml_node node : page->records()) readRecord(qb::Record(page, node));
  } catch (const RuntimeError&) {
  }
  return 0;
}
