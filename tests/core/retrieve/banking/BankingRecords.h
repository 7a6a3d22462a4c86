#pragma once
// Builders of the banking and time records the retrieval tests run over.
// Each writes the record's identity and times, then `body` in protocol order.

#include <string>

#include "../TestCompany.h"

namespace vxe::test {

// A transaction `element` ("JournalEntryRet", ...) dated `date`, modified at `modified`.
inline std::string txn(const std::string& element, const std::string& txnId, const std::string& date,
                       const std::string& body, const std::string& modified = "2024-01-12T10:00:00") {
  return "<" + element + ">" + el("TxnID", txnId) + el("TimeCreated", "2024-01-12T10:00:00-05:00") +
         el("TimeModified", modified + "-05:00") + el("EditSequence", "1") + (date.empty() ? "" : el("TxnDate", date)) +
         body + "</" + element + ">\n";
}

// A journal line: `kind` "Debit" or "Credit".
inline std::string journalLine(const std::string& kind, const std::string& account, const std::string& amount,
                               const std::string& more = "") {
  return "<Journal" + kind + "Line>" + el("TxnLineID", "L-" + account) + ref("AccountRef", account) +
         el("Amount", amount) + more + "</Journal" + kind + "Line>";
}

inline std::string depositLine(const std::string& payer, const std::string& amount, const std::string& more = "") {
  return "<DepositLineRet>" + el("TxnLineID", "DL") + (payer.empty() ? "" : ref("EntityRef", payer)) + more +
         el("Amount", amount) + "</DepositLineRet>";
}

}  // namespace vxe::test
