/*
 * Generates the field-type file's text from the layouts. For each catalogue type, with both
 * switchable entries offered, it gathers the captions of every layout everyLayoutCaptions returns,
 * then writes one line per distinct caption with its data-type code. writeDataDictionary replaces
 * the file at a path and raises the path/file access error when opening, writing or closing fails.
 */
#include "layout/DataDictionary.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <memory>
#include <vector>

#include "layout/EveryLayout.h"
#include "layout/ExportTypes.h"
#include "platform/RuntimeError.h"
#include "platform/files/RegularFile.h"
#include "platform/values/TextCase.h"

namespace vxe {

int dataDictionaryCode(std::string_view caption) {
  static constexpr std::array<std::string_view, 10> kAmounts{"Applied To Invoice Amount",
                                                             "Applied To Invoice Disc Amount",
                                                             "TxnExpLine Amount",
                                                             "txnItemLine Cost",
                                                             "txnItemLine Amount",
                                                             "TxnLine Cost",
                                                             "TxnLine Amount",
                                                             "Subtotal",
                                                             "SalesTaxTotal",
                                                             "BalanceRemaining"};
  for (auto amount : kAmounts)
    if (equalsNoCase(caption, amount)) return 5;
  return 0;
}

std::string dataDictionaryText() {
  std::string text;
  // Both switches are on, so every type of the catalogue is covered.
  for (const auto& exportType : exportTypeCatalogue(true, true)) {
    // Each caption once, in the order of the widest layout that has it.
    std::vector<std::string> captions;
    for (const auto& layout : everyLayoutCaptions(exportType)) {
      for (const auto& caption : layout) {
        // Empty captions are skipped, and a caption already seen in an earlier layout keeps its
        // first position.
        if (caption.empty() || std::find(captions.begin(), captions.end(), caption) != captions.end()) continue;
        captions.push_back(caption);
      }
    }
    for (const auto& caption : captions)
      text += exportType + "," + caption + "," + std::to_string(dataDictionaryCode(caption)) + "\r\n";
  }
  return text;
}

void writeDataDictionary(const std::string& path) {
  // The deleter closes the stream if anything below throws before the explicit close.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(toStream(openRegularFile(path, FileOpening::Replace), "wb"),
                                                      &std::fclose);
  if (!out) raise(err::PathFileAccessError);
  const std::string text = dataDictionaryText();
  // A short write is only recorded here, so the file is still closed before the error is raised.
  const bool written = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
  // release hands the stream to this fclose so it is not closed twice; a failed close is raised
  // like a failed write.
  if (std::fclose(out.release()) != 0 || !written) raise(err::PathFileAccessError);
}

}  // namespace vxe
