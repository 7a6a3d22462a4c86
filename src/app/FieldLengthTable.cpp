/*
 * Reads the field length file from the program folder into a table of rows, splitting each line at
 * commas into export type, caption and code; a missing file gets its own message, and any other
 * error gets the procedure's report.
 */
#include "app/FieldLengthTable.h"

#include <filesystem>
#include <string_view>

#include "platform/ErrorBox.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileHelpers.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const auto at = text.find(separator);
    // When no separator is left, the rest is the last piece, so empty text gives one empty piece
    // and a trailing separator gives an empty last piece.
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + separator.size());
  }
}

}  // namespace

FieldLengthResult ReadFieldLengths(const std::string& programFolder, const std::string& sTextFile,
                                   FieldLengthTable& table, Dialogs& dialogs, const std::string& applicationTitle) {
  Procedure proc("Error in frmMirel: Function ReadFieldLengths");
  try {
    proc.at(9043);
    const char separator = static_cast<char>(fs::path::preferred_separator);
    const std::string path = programFolder.empty() ? sTextFile : programFolder + separator + sTextFile;
    proc.at(9044);
    std::string text;
    try {
      text = readTextFile(path);
    } catch (const RuntimeError& error) {
      // A file that is there but cannot be read (a folder or a FIFO in its
      // place, say) is named: the bare "Path/File access error" leaves the
      // user guessing which file.
      if (error.number() == err::FileNotFound) throw;
      throw RuntimeError(error.number(),
                         "The field length file \"" + path + "\" cannot be read: " + error.description());
    }
    proc.at(9046);
    const std::vector<std::string_view> lines = split(text, "\r\n");
    // One row is made per line, blank lines included, so row n always matches line n; a blank line
    // leaves its row at its defaults.
    table.emplace(lines.size());
    std::vector<FieldTypeRow>& rows = *table;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      proc.at(9047);
      if (lines[n].empty()) continue;
      proc.at(9048);
      const std::vector<std::string_view> fields = split(lines[n], ",");
      for (std::size_t k = 0; k < fields.size(); ++k) {
        proc.at(9050);
        switch (k) {
          case 0: rows[n].exportType = fields[k]; break;
          case 1: rows[n].caption = fields[k]; break;
          case 2: rows[n].code = fields[k]; break;
          // A line with more than three fields raises subscript out of range, which the handler
          // reports and turns into Failed; a line with fewer fields leaves the rest at their
          // defaults.
          default: raise(err::SubscriptOutOfRange);
        }
      }
    }
    proc.at(9053);
    return FieldLengthResult::Read;
  } catch (...) {
    // Any exception, not only a RuntimeError, is converted so that its number can be tested.
    const RuntimeError error = asRuntimeError(std::current_exception());
    if (error.number() == err::FileNotFound) {
      dialogs.message("Could not find the field length file \"" + sTextFile +
                          "\". This file is required by the program and must exist in the program directory. "
                          "Please reinstall the program to restore this file.",
                      MsgButtons::OK, MsgIcon::Critical, applicationTitle);
      return FieldLengthResult::Missing;
    }
    proc.report(dialogs, error);
    return FieldLengthResult::Failed;
  }
}

}  // namespace vxe
