// Finding a text in a longer one: the same place std::string_view::find
// gives, wherever the text stands against the stretches of sixteen or
// thirty-two bytes the search takes at a time, in each way this machine
// can search.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/FindText.h"

namespace vxe {
namespace {

TEST(FindText, FindsWhatFindFindsEverywhere) {
  std::mt19937 random(7);
  // Few letters, so that near misses (first and last byte alike) abound.
  const auto someText = [&](std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += "<</tI"[random() % 5];
    return text;
  };
  const std::vector<FindTextForm> forms = findTextForms();
  for (int round = 0; round < 20000; ++round) {
    const std::string text = someText(random() % 80);
    const std::string what = someText(1 + random() % 6);
    const std::size_t from = random() % (text.size() + 2);
    const std::size_t found = std::string_view(text).find(what, from);
    ASSERT_EQ(findText(text, what, from), found) << "\"" << what << "\" in \"" << text << "\" from " << from;
    for (std::size_t f = 0; f < forms.size(); ++f)
      ASSERT_EQ(forms[f](text, what, from), found) << "form " << f << ": \"" << what << "\" in \"" << text << "\"";
  }
}

TEST(FindText, TheEdgesOfTheText) {
  const std::string text = std::string(40, 'x') + "</InvoiceRet>";
  struct Case {
    std::string_view what;
    std::size_t from;
    std::size_t found;
  };
  const Case cases[] = {
      {">", 0, text.size() - 1},  // the last byte
      {"</InvoiceRet>", 0, 40},   // ending the text
      {"</InvoiceRet>", 41, std::string_view::npos},
      {"x", 39, 39},
      {"</InvoiceRet>x", 0, std::string_view::npos},  // runs past the end
      {"x", text.size(), std::string_view::npos},
      {"x", text.size() + 1, std::string_view::npos},
  };
  for (const FindTextForm form : findTextForms())
    for (const Case& c : cases) EXPECT_EQ(form(text, c.what, c.from), c.found) << c.what << " from " << c.from;
}

}  // namespace
}  // namespace vxe
