/*
 * Decides whether a web address may be opened and words the refusal. checkLink() tests the length,
 * scheme and characters of the whole address first, then splits off the host part for
 * checkAuthority() and gives the rest to checkEscapes(). The helpers return only the fault, or ""
 * for none, and why() puts the quoted address in front. The first fault found is the one reported.
 */
#include "engine/services/LinkCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace gw {

namespace {

constexpr size_t kShownLength = 80;
constexpr size_t kMaxHostLength = 253, kMaxLabelLength = 63;

// Bytes of 0x80 and above fail whether char is signed (negative) or unsigned (above 0x7f).
bool printableAscii(char c) {
    return c > ' ' && c < 0x7f;
}
// The cast matters: std::isalnum is undefined for negative values other than EOF.
bool isAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool isHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}
bool isDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A DNS name: labels of letters, digits and hyphens, none empty, none starting or ending
// with a hyphen.
bool plainHostName(std::string_view host) {
    if (host.size() > kMaxHostLength) return false;
    // The loop runs once more when start equals the size, so an empty host and the empty label
    // after a final dot are seen and refused. For "a.com." the last round starts at 6 and finds
    // nothing.
    for (size_t start = 0; start <= host.size();) {
        const size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.size() > kMaxLabelLength) return false;
        if (label.front() == '-' || label.back() == '-') return false;
        if (!std::all_of(label.begin(), label.end(), [](char c) { return isAlnum(c) || c == '-'; }))
            return false;
        start = dot + 1;
    }
    return true;
}

std::string checkPort(std::string_view port) {
    // At most five digits reach std::stol, so it cannot overflow. The empty port of "example.com:"
    // is refused here too.
    if (!isDigits(port) || port.size() > 5) return "names a port that is not a number";
    const long number = std::stol(std::string(port));
    if (number < 1 || number > 65535) return "names a port outside 1 to 65535";
    return "";
}

// The part between "//" and the path: [host][:port]. No user name or password may come
// first: "https://store.example@elsewhere.example/" opens elsewhere.
std::string checkAuthority(std::string_view authority) {
    if (authority.find('@') != std::string_view::npos)
        return "carries a user name or password before its host";
    // The first colon ends the host, so a bracketed IPv6 address leaves "[" as the host and is
    // refused.
    const size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty()) return "names no host";
    if (!plainHostName(host)) return "names a host that is not a plain DNS name or IPv4 address";
    if (colon != std::string_view::npos) return checkPort(authority.substr(colon + 1));
    return "";
}

std::string checkEscapes(std::string_view rest) {
    if (rest.find('\\') != std::string_view::npos)
        return "holds a backslash (browsers read it as a slash)";
    for (size_t i = rest.find('%'); i != std::string_view::npos; i = rest.find('%', i + 1)) {
        // Both digits must lie inside the text: "%41" passes, while "%4" at the end has i + 2
        // equal to the size and fails.
        if (i + 2 >= rest.size() || !isHex(rest[i + 1]) || !isHex(rest[i + 2]))
            return "holds a % that does not begin an escape of two hexadecimal digits";
    }
    return "";
}

std::string why(std::string_view address, const std::string& what) {
    return "\"" + shownLink(address) + "\" " + what;
}

}  // namespace

// Works byte by byte, so a character of several bytes gives several escapes: "é" in UTF-8 becomes
// \xc3\xa9. The backslash is escaped as well, so an escape cannot be confused with the address's
// own text.
std::string shownLink(std::string_view address) {
    std::string out;
    for (size_t i = 0; i < address.size() && out.size() < kShownLength; ++i) {
        const char c = address[i];
        if ((printableAscii(c) || c == ' ') && c != '"' && c != '\\') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            out += escaped;
        }
    }
    if (out.size() >= kShownLength && address.size() > kShownLength) out += "...";
    return out;
}

std::string checkLink(std::string_view address) {
    if (address.size() > kMaxLinkLength)
        return why(address, "is longer than " + std::to_string(kMaxLinkLength) + " characters");
    const size_t colon = address.find("://");
    const std::string scheme = lower(address.substr(0, colon));
    if (colon == std::string_view::npos || (scheme != "http" && scheme != "https"))
        return why(address, "is not an http or https address");
    for (const char c : address) {
        // Where char is signed, bytes of 0x80 and above are negative; c >= 0 keeps them out of
        // this case so that they get the ASCII message below.
        if (c == ' ' || c == '\t' || (c >= 0 && c < ' ') || c == 0x7f)
            return why(address, "holds a blank or a control character");
        if (!printableAscii(c)) return why(address, "holds a character that is not plain ASCII");
    }
    const std::string_view rest = address.substr(colon + 3);
    const size_t end = std::min(rest.find_first_of("/?#"), rest.size());
    if (std::string fault = checkAuthority(rest.substr(0, end)); !fault.empty())
        return why(address, fault);
    if (std::string fault = checkEscapes(rest.substr(end)); !fault.empty())
        return why(address, fault);
    return "";
}

}  // namespace gw
