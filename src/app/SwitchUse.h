#pragma once
// What became of each part of the command line.
//
// The switches are applied as they always were; alongside, each part is
// marked taken when a switch used its value, or refused with the reason why
// it applies nowhere. An unattended run goes on only when every part that
// holds any text was used: a misspelt switch, a blank where "=" belongs, a
// value no option has, or a value given to a switch that takes none would
// otherwise be passed over without a word, and the run would export
// something other than what it was asked for.
//
// A part may carry several switches (its text is searched for each name),
// so a part is used when any switch it carries used it: "FILENAME=/x/txn.csv"
// is a file name even though it also carries "TXN".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vxe {

class SwitchUse {
 public:
  SwitchUse() = default;
  explicit SwitchUse(std::vector<std::string> parts);

  // A switch that takes a value used the part's. A part without "=" hands
  // such a switch its whole text, its own name included, which is never the
  // value meant ("/TXN Invoice"): that part stays unused.
  void taken(std::size_t part);
  // The part applies nowhere, for this reason; the first reason given stays,
  // and it stands even when a switch took the part.
  void refuse(std::size_t part, std::string reason);

  // The message of the first part, in command-line order, that was refused
  // or that nothing used; nothing when every part was used.
  std::optional<std::string> refusal() const;

 private:
  std::vector<std::string> parts_;
  std::vector<bool> taken_;
  std::vector<std::optional<std::string>> refused_;
};

// The unattended run's message for a part and why it was refused. A long
// part is quoted in part (see clippedText): the message names the switch,
// it does not echo a value of any length.
std::string switchRefusal(std::string_view part, std::string_view reason);

// The unattended run's message for a part whose bytes are not UTF-8 text;
// nothing for a part that is. A path (QB_COMPANY_PATH, FILENAME, MAP_FILE)
// is taken as its bytes: one typed in another encoding would otherwise be
// decoded with replacement characters into another name, and two such names
// into one file. Any other value would reach the settings so, its raw bytes
// the settings record and replacement characters the settings file.
std::optional<std::string> notUtf8SwitchRefusal(std::string_view part);

// True when the part holds nothing but switches that take no value (flags
// such as "NOEXCEL", "DEPOSIT ABA", "AUTORUN 1"): the part is used by being
// there.
bool holdsOnlyFlags(std::string_view part);

// Why no switch used this part: it names none, has no "=" or no value, gives
// a value to a switch that takes none, or gives one its switch does not take.
std::string unusedPartReason(std::string_view part);

}  // namespace vxe
