// A saved filter-selections file of any bytes, decoded and applied to four
// filled lists as the program does: the reader fails only with its one
// run-time error, what it could not apply is said (with no NUL quoted), and
// the file saved from the checks it made applies the same checks again.

#include <array>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "filters/FilterSelectionsFile.h"
#include "platform/RuntimeError.h"
#include "platform/files/OldTextEncoding.h"

namespace {

using namespace vxe;

struct Lists {
  ListBox names{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox accounts{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox classes{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox items{ListBox::Options{.sorted = true, .checkBoxes = true}};

  Lists() {
    for (const char* e : {"Acme", "Acme:Job 1", "Café Zoë", "zeta & Co", "Acme"}) names.addItem(e);
    for (const char* e : {"1000 · Checking", "Sales", "Sales"}) accounts.addItem(e);
    for (const char* e : {"East", "West"}) classes.addItem(e);
    for (const char* e : {"Labor", "Widget", "Kit"}) items.addItem(e);
  }
  FilterLists lists() { return FilterLists{names, accounts, classes, items}; }

  std::vector<bool> checks() {
    std::vector<bool> out;
    for (ListBox* list : {&names, &accounts, &classes, &items})
      for (int i = 0; i < list->listCount(); ++i) out.push_back(list->isChecked(i));
    return out;
  }
};

void applySaved(Lists& lists, const std::string& bytes) {
  try {
    const SavedSelections saved = readFilterSelections(utf8FromFileLines(bytes));
    const std::vector<SavedSelection> unapplied = checkSavedSelections(saved, lists.lists());
    const std::string message = unappliedSelectionsText("VXE Filter.txt", saved, unapplied);
    fuzz::require(unapplied.empty() || !message.empty(), "every unapplied selection is said");
    fuzz::require(message.find('\0') == std::string::npos, "the message quotes no NUL");
  } catch (const RuntimeError& e) {
    fuzz::require(e.number() == err::SubscriptOutOfRange, "the selections reader fails only with error 9");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Lists read;
  applySaved(read, fuzz::text(data, size));
  const std::string saved = filterSelectionsText(read.lists()) + "\r\n";
  Lists again;
  applySaved(again, saved);
  fuzz::require(again.checks() == read.checks(), "saved selections apply the same checks", saved);
  return 0;
}
