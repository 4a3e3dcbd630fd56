#include "engine/assets/JsonReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gw {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    // 0x7F counts as plain; bytes from 0x80 up do not and go through the UTF-8 check in
    // unescape().
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of the well-formed UTF-8 sequence at p (Unicode's table 3-7), or 0.
size_t utf8Length(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = p[0];
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range
    // Lead bytes C0 and C1 could only begin overlong forms, so they fall through to 0.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // The narrowed second byte keeps out overlong forms (after E0 and F0), surrogates (after
        // ED) and code points above U+10FFFF (after F4).
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // The length is checked before p[1] is read, so a sequence cut off by the end of the text
    // gives 0.
    if (static_cast<size_t>(end - p) < n) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    for (size_t i = 2; i < n; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return n;
}

// The lead byte carries the top bits and each following byte six more: U+00E9 gives C0 | 3 = C3,
// then 80 | 29 = A9, in hex. codePoint() passes no lone surrogates.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// A double from validated number text; overflow gives infinity, underflow zero or a
// subnormal, as strtod does. from_chars (where the library has it for doubles; the browser
// build's does not) is quicker and needs no terminated copy, but leaves both cases unset.
double toDouble(const char* begin, const char* end) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    double d = 0;
    if (std::from_chars(begin, end, d).ec == std::errc()) return d;
#endif
    // Up to 63 characters fit beside the terminator strtod needs; longer numbers go through a heap
    // string.
    char buf[64];
    const auto n = static_cast<size_t>(end - begin);
    if (n >= sizeof buf) return std::strtod(std::string(begin, end).c_str(), nullptr);
    std::memcpy(buf, begin, n);
    buf[n] = '\0';
    return std::strtod(buf, nullptr);
}

}  // namespace

bool JsonReader::read(JsonEvents& events) {
    Expect next = Expect::Value;
    for (;;) {
        bool ok = false;
        switch (next) {
            case Expect::Value:
                ok = value(events, next);
                break;
            case Expect::Key:
                ok = key(events);
                next = Expect::Value;
                break;
            case Expect::After:
                // With no container open the top-level value is finished, and only blanks and
                // comments may follow it.
                if (open_.empty()) {
                    if (!skipBlanks("value")) return false;
                    return p_ == end_ || unexpected("value", "end of input");
                }
                ok = after(events, next);
                break;
        }
        if (!ok) return false;
    }
}

bool JsonReader::value(JsonEvents& events, Expect& next) {
    if (!skipBlanks("value")) return false;
    if (p_ == end_) return unexpected("value", "'[', '{', or a literal");
    const char c = *p_;
    next = Expect::After;
    if (c == '{' || c == '[') {
        const bool object = c == '{';
        events.open(object, line_);
        ++p_;
        // An empty container closes here and never enters open_. Elsewhere a closing bracket is
        // not accepted where a key or value is due, which is what refuses the trailing comma in
        // [1,].
        if (!skipBlanks(object ? "object key" : "value")) return false;
        if (p_ != end_ && *p_ == (object ? '}' : ']')) {
            ++p_;
            events.close();
            return true;
        }
        open_.push_back(object);
        next = object ? Expect::Key : Expect::Value;
        return true;
    }
    if (c == '"') {
        const uint32_t line = line_;
        std::string_view text;
        // The view may point into scratch_, which the next string can overwrite, so the receiver
        // must copy what it keeps.
        if (!string(text, "value")) return false;
        events.string(text, line);
        return true;
    }
    if (c == '-' || isDigit(c)) return number(events);
    return literal(events);
}

bool JsonReader::key(JsonEvents& events) {
    if (!skipBlanks("object key")) return false;
    if (p_ == end_ || *p_ != '"') return unexpected("object key", "string literal");
    std::string_view name;
    if (!string(name, "object key")) return false;
    events.key(name);
    if (!skipBlanks("object separator")) return false;
    if (p_ == end_ || *p_ != ':') return unexpected("object separator", "':'");
    ++p_;
    return true;
}

bool JsonReader::after(JsonEvents& events, Expect& next) {
    const bool object = open_.back();
    const char* context = object ? "object" : "array";
    if (!skipBlanks(context)) return false;
    const char closing = object ? '}' : ']';
    if (p_ != end_ && *p_ == ',') {
        ++p_;
        next = object ? Expect::Key : Expect::Value;
        return true;
    }
    if (p_ != end_ && *p_ == closing) {
        ++p_;
        // Popped before the next turn, so After then looks at the enclosing container, or at the
        // end of the text when none is left.
        open_.pop_back();
        events.close();
        next = Expect::After;
        return true;
    }
    return unexpected(context, object ? "'}'" : "']'");
}

bool JsonReader::string(std::string_view& out, const char* context) {
    const char* begin = ++p_;
    // Plain ASCII without escapes is handed on where it lies.
    const char* p = begin;
    while (p != end_ && kPlain[static_cast<unsigned char>(*p)]) ++p;
    if (p != end_ && *p == '"') {
        out = {begin, static_cast<size_t>(p - begin)};
        p_ = p + 1;
        return true;
    }
    // Something other than plain text was met: what was passed so far is copied, and unescape()
    // carries on from p.
    scratch_.assign(begin, p);
    return unescape(p, out, context);
}

bool JsonReader::unescape(const char* p, std::string_view& out, const char* context) {
    while (p != end_) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            out = scratch_;
            p_ = p + 1;
            return true;
        }
        // Raw line breaks are refused here too, so a string stays on one line and line_ needs no
        // update.
        if (c < 0x20) {
            p_ = p;
            return fail(context, "invalid string: control character U+" +
                                     std::string(1, "0123456789ABCDEF"[c >> 4]) +
                                     "0123456789ABCDEF"[c & 15] + " must be escaped");
        }
        if (c >= 0x80) {
            const size_t n = utf8Length(reinterpret_cast<const unsigned char*>(p),
                                        reinterpret_cast<const unsigned char*>(end_));
            if (n == 0) {
                p_ = p;
                return fail(context, "invalid string: ill-formed UTF-8 byte");
            }
            scratch_.append(p, n);
            p += n;
            continue;
        }
        if (c != '\\') {
            scratch_.push_back(static_cast<char>(c));
            ++p;
            continue;
        }
        if (!codePoint(p, scratch_, context)) return false;
    }
    p_ = p;
    return fail(context, "invalid string: missing closing quote");
}

// The escape at p (a backslash) decoded onto out; p moves past it.
bool JsonReader::codePoint(const char*& p, std::string& out, const char* context) {
    auto hex4 = [&](const char* at, uint32_t& cp) {
        // All four digits must lie before end_; 00e9, for example, builds up to 0xE9.
        if (end_ - at < 4) return false;
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hexDigit(at[i]);
            if (d < 0) return false;
            cp = cp * 16 + static_cast<uint32_t>(d);
        }
        return true;
    };
    p_ = p;
    if (end_ - p < 2) return fail(context, "invalid string: missing closing quote");
    const char e = p[1];
    static constexpr std::string_view kFrom = "\"\\/bfnrt";
    static constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
    // The two strings run in parallel: 'n' is at index 5 of kFrom, and kTo[5] is the line feed.
    if (const size_t i = kFrom.find(e); i != std::string_view::npos) {
        out.push_back(kTo[i]);
        p += 2;
        return true;
    }
    if (e != 'u') return fail(context, "invalid string: forbidden character after backslash");
    uint32_t cp = 0;
    if (!hex4(p + 2, cp))
        return fail(context, "invalid string: '\\u' must be followed by 4 hex digits");
    p += 6;
    if (cp >= 0xDC00 && cp <= 0xDFFF)
        return fail(context, "invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        uint32_t low = 0;
        // p is already past the first escape, so a whole second one of six characters must follow.
        if (end_ - p < 6 || p[0] != '\\' || p[1] != 'u' || !hex4(p + 2, low) || low < 0xDC00 ||
            low > 0xDFFF)
            return fail(context,
                        "invalid string: surrogate U+D800..U+DBFF must be followed by "
                        "U+DC00..U+DFFF");
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        p += 6;
    }
    appendUtf8(out, cp);
    return true;
}

bool JsonReader::number(JsonEvents& events) {
    const char* begin = p_;
    const char* p = p_;
    const bool negative = *p == '-';
    if (negative) ++p;
    auto digits = [&] {
        const char* from = p;
        while (p != end_ && isDigit(*p)) ++p;
        return p != from;
    };
    auto invalid = [&](const char* what) {
        p_ = p;
        return fail("value", std::string("invalid number; ") + what + "; last read: '" +
                                 std::string(begin, p) + "'");
    };
    if (p == end_ || !isDigit(*p)) return invalid("expected digit after '-'");
    // A leading 0 stands alone: in 012 the number ends after the 0, and the 1 is then refused as
    // unexpected.
    if (*p == '0')
        ++p;
    else
        digits();
    bool whole = true;
    if (p != end_ && *p == '.') {
        ++p;
        whole = false;
        if (!digits()) return invalid("expected digit after '.'");
    }
    if (p != end_ && (*p == 'e' || *p == 'E')) {
        ++p;
        whole = false;
        if (p != end_ && (*p == '+' || *p == '-')) ++p;
        if (!digits()) return invalid("expected digit after exponent");
    }
    p_ = p;
    // Only text without a fraction or exponent is sent as an integer, so 1.0 and 1e3 arrive as
    // doubles. -0 becomes the integer 0.
    if (whole) {
        // Whole numbers out of 64-bit range are read as doubles.
        if (negative) {
            int64_t i = 0;
            if (std::from_chars(begin, p, i).ec == std::errc()) {
                events.integer(i, line_);
                return true;
            }
        } else {
            // Reaches 18446744073709551615; one more makes from_chars fail, and the text is read
            // as a double below.
            uint64_t u = 0;
            if (std::from_chars(begin, p, u).ec == std::errc()) {
                events.unsignedInteger(u, line_);
                return true;
            }
        }
    }
    const double d = toDouble(begin, p);
    if (!std::isfinite(d))
        return fail("value", "number overflow parsing '" + std::string(begin, p) + "'");
    events.number(d, line_);
    return true;
}

bool JsonReader::literal(JsonEvents& events) {
    const auto rest = static_cast<size_t>(end_ - p_);
    // Compares only the first letters: "truex" sends true, and the x is refused when the reader
    // looks for what follows.
    auto is = [&](std::string_view word) {
        return rest >= word.size() && std::memcmp(p_, word.data(), word.size()) == 0;
    };
    if (is("true")) {
        events.boolean(true, line_);
        p_ += 4;
    } else if (is("false")) {
        events.boolean(false, line_);
        p_ += 5;
    } else if (is("null")) {
        events.null(line_);
        p_ += 4;
    } else {
        return fail("value", "invalid literal; last read: '" + nextToken() + "'");
    }
    return true;
}

bool JsonReader::skipBlanksFrom(const char* context) {
    const char* p = p_;
    for (;;) {
        // Indentation comes in runs of spaces: eight at a time, then one by one.
        for (uint64_t eight = 0; end_ - p >= 8; p += 8) {
            // Copied with memcpy because p need not be aligned; the constant is eight 0x20 bytes,
            // so byte order does not matter.
            std::memcpy(&eight, p, 8);
            if (eight != 0x2020202020202020u) break;
        }
        while (p != end_ && *p == ' ') ++p;
        if (p == end_) break;
        const char c = *p;
        if (c == '\n') {
            ++line_;
        } else if (c == '/') {
            // comment() works on p_, so the local place is handed over and taken back. The
            // `continue` leaves the line break ending a // comment for the next turn, which counts
            // it.
            p_ = p;
            if (!comment(context)) return false;
            p = p_;
            continue;
        } else if (c != '\t' && c != '\r') {
            break;
        }
        ++p;
    }
    p_ = p;
    return true;
}

bool JsonReader::comment(const char* context) {
    if (end_ - p_ < 2 || (p_[1] != '/' && p_[1] != '*'))
        return fail(context, "invalid comment; expecting '/' or '*' after '/'");
    if (p_[1] == '/') {
        // Stops at the line break, not past it; a // comment may also end with the text.
        const void* nl = std::memchr(p_, '\n', static_cast<size_t>(end_ - p_));
        p_ = nl ? static_cast<const char*>(nl) : end_;
        return true;
    }
    const char* p = p_ + 2;
    for (; p + 1 < end_ && !(p[0] == '*' && p[1] == '/'); ++p)
        if (*p == '\n') ++line_;
    if (p + 1 >= end_) {
        p_ = end_;
        return fail(context, "invalid comment; missing closing '*/'");
    }
    p_ = p + 2;
    return true;
}

// Returns false so that callers can store the message and give up in one statement.
bool JsonReader::fail(const char* context, const std::string& what) {
    error_ = std::string("syntax error while parsing ") + context + " - " + what;
    return false;
}

bool JsonReader::unexpected(const char* context, const char* expected) {
    if (p_ == end_) return fail(context, std::string("unexpected end of input; expected ") + expected);
    const char c = *p_;
    std::string found;
    // strchr also matches the terminator, so a zero byte must be ruled out first.
    if (c != '\0' && std::strchr("[]{}:,", c))
        found = std::string("'") + c + "'";
    else if (c == '"')
        found = "string literal";
    else if (c == '-' || isDigit(c))
        found = "number literal";
    else if (c == 't' || c == 'f' || c == 'n')
        found = "literal";
    else
        return fail(context, "invalid literal; last read: '" + nextToken() + "'");
    return fail(context, "unexpected " + found + "; expected " + expected);
}

// The characters from the reader's place up to the next blank or bracket, for a message.
std::string JsonReader::nextToken() const {
    const char* p = p_;
    while (p != end_ && p - p_ < 16 && *p != '\0' && !std::strchr(" \t\r\n,:[]{}\"", *p)) ++p;
    // At least one character is shown, even a bracket or zero byte that stopped the loop at once.
    if (p == p_ && p != end_) ++p;
    std::string token;
    for (const char* q = p_; q != p; ++q) {
        const auto c = static_cast<unsigned char>(*q);
        // Works byte by byte, so an é of two UTF-8 bytes shows as <U+00C3><U+00A9>.
        if (c < 0x20 || c >= 0x7F) {
            char buf[12];
            std::snprintf(buf, sizeof buf, "<U+%04X>", c);
            token += buf;
        } else {
            token.push_back(static_cast<char>(c));
        }
    }
    return token;
}

}  // namespace gw
