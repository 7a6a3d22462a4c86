#pragma once
// The checks every address passes before the program hands it to the shell.
// The addresses come from settings, which anyone with access to the user's
// settings store can change; so only https pages of a plain host name and
// plain mailto addresses are let through, and never a text that a browser or
// mail program could read as something else (userinfo before the host,
// blanks, backslashes, quotes, control or non-ASCII characters, a mailto
// with headers such as an attachment).

#include <optional>
#include <string>
#include <string_view>

namespace vxe {

// A host name: dot-separated labels of ASCII letters, digits and hyphens
// (1 to 63 characters, no hyphen at either end), at most 253 characters.
bool isPlainHostName(std::string_view host);

// A site setting, "https://host" or "https://host:port", an optional "/" at
// the end and blanks around it, as "https://host[:port]" with the scheme
// and host in lower case; nullopt for anything else (another scheme, a path,
// a query, userinfo, a bad host or port).
std::optional<std::string> checkedSite(std::string_view setting);

// True for "https://host[:port]" followed by nothing or by a path, query or
// fragment of printable URL characters (percent escapes well-formed).
bool isSafeWebPage(std::string_view address);

// The mailto link for an e-mail address ("name@host", with or without a
// leading "mailto:"); nullopt when the address is not a plain one.
std::optional<std::string> mailtoLink(std::string_view address);

}  // namespace vxe
