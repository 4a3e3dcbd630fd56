#pragma once

#include <string>
#include <string_view>

namespace gw {

// The rule for a web address the game hands to the platform's browser: at most kMaxLinkLength
// characters, every one of them printable ASCII (anything else, from a non-breaking blank to a
// zero-width or right-to-left mark, must be percent-encoded), the scheme http or https, no user
// name or password before the host, a host that is a plain DNS name (letters, digits and
// hyphens in dot-separated labels) or an IPv4 address, an optional port from 1 to 65535, and
// well-formed percent escapes. "" when `address` keeps the rule, else what breaks it, quoting
// the address as shownLink() does.
std::string checkLink(std::string_view address);

// An address as a log line may show it: at most 80 characters; quotes, backslashes and every
// character that is neither printable ASCII nor the blank written as \xNN. A refused address
// can thus neither flood the log nor reorder its text.
std::string shownLink(std::string_view address);

inline constexpr size_t kMaxLinkLength = 2048;

}  // namespace gw
