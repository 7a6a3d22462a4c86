#include "platform/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace vxe {
namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kMailto = "mailto:";

bool isAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return std::tolower(static_cast<unsigned char>(t)) == p;
         });
}

std::string lower(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return result;
}

std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // Only spaces and tabs are trimmed; a text of blanks alone becomes empty.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "host" or "host:port" as it stands between "https://" and the path.
bool isPlainAuthority(std::string_view authority) {
  // A host never holds a colon, so the first one splits "host:8080" into "host" and "8080".
  const auto colon = authority.find(':');
  if (colon == std::string_view::npos) return isPlainHostName(authority);
  const std::string_view port = authority.substr(colon + 1);
  // At most five digits keeps stoi within int; "0" and "70000" pass this test but fail the range
  // check.
  if (port.empty() || port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const int number = std::stoi(std::string(port));
  return number >= 1 && number <= 65535 && isPlainHostName(authority.substr(0, colon));
}

// Characters a path, query or fragment may hold unescaped (RFC 3986's
// unreserved and reserved sets), plus well-formed percent escapes.
bool isPlainUrlTail(std::string_view tail) {
  constexpr std::string_view kOthers = "-._~:/?#[]@!$&'()*+,;=";
  for (std::size_t i = 0; i < tail.size(); ++i) {
    const char c = tail[i];
    if (c == '%') {
      // A "%" needs two hex digits after it: "%4" at the end or "%zz" fails. The skip by two, plus
      // the loop's step, moves past the escape.
      if (i + 2 >= tail.size() || !isHex(tail[i + 1]) || !isHex(tail[i + 2])) return false;
      i += 2;
      continue;
    }
    // Anything else fails the whole tail: a blank, backslash, quote, control character or
    // non-ASCII byte.
    if (!isAsciiAlnum(c) && kOthers.find(c) == std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

bool isPlainHostName(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  std::size_t start = 0;
  while (true) {
    const auto dot = host.find('.', start);
    const std::string_view label =
        host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    if (!std::all_of(label.begin(), label.end(), [](char c) { return isAsciiAlnum(c) || c == '-'; })) return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

std::optional<std::string> checkedSite(std::string_view setting) {
  std::string_view text = trimBlanks(setting);
  if (!startsWithNoCase(text, kHttps)) return std::nullopt;
  std::string_view authority = text.substr(kHttps.size());
  if (!authority.empty() && authority.back() == '/') authority.remove_suffix(1);
  if (!isPlainAuthority(authority)) return std::nullopt;
  // The scheme is rebuilt in lower case, whatever case the setting used.
  return std::string(kHttps) + lower(authority);
}

bool isSafeWebPage(std::string_view address) {
  if (!startsWithNoCase(address, kHttps)) return false;
  const std::string_view rest = address.substr(kHttps.size());
  // Userinfo such as "user@host" stays in the authority, where the "@" fails the host check.
  const auto end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, end);
  // The tail keeps its leading "/", "?" or "#".
  const std::string_view tail = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return isPlainAuthority(authority) && isPlainUrlTail(tail);
}

std::optional<std::string> mailtoLink(std::string_view address) {
  std::string_view text = trimBlanks(address);
  if (startsWithNoCase(text, kMailto)) text.remove_prefix(kMailto.size());
  // Splits at the first "@"; a second one lands in the domain and fails the host check.
  const auto at = text.find('@');
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view local = text.substr(0, at);
  const std::string_view domain = text.substr(at + 1);
  // Only the characters that need no escaping in a mailto address; a "?"
  // would start headers (a subject, a body, an attachment).
  constexpr std::string_view kLocalOthers = "!$'*+-=_~.";
  const bool plainLocal = !local.empty() && local.size() <= 64 && local.front() != '.' && local.back() != '.' &&
                          local.find("..") == std::string_view::npos &&
                          std::all_of(local.begin(), local.end(), [&](char c) {
                            return isAsciiAlnum(c) || kLocalOthers.find(c) != std::string_view::npos;
                          });
  if (!plainLocal || !isPlainHostName(domain)) return std::nullopt;
  // The prefix is always the lower-case "mailto:", even when the input carried it in another case.
  return std::string(kMailto) + std::string(text);
}

}  // namespace vxe
