#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// What a JsonReader hands on, in file order. `line` is the line the value starts on. A key
// comes right before its member's value; open and close bracket an object's or an array's
// members.
class JsonEvents {
public:
    virtual void null(uint32_t line) = 0;
    virtual void boolean(bool value, uint32_t line) = 0;
    // A number without fraction or exponent that fits: negative ones as integer, the rest
    // as unsignedInteger. Any other number is a double.
    virtual void integer(int64_t value, uint32_t line) = 0;
    virtual void unsignedInteger(uint64_t value, uint32_t line) = 0;
    virtual void number(double value, uint32_t line) = 0;
    // The text with its escapes decoded; it lives only until the call returns.
    virtual void string(std::string_view text, uint32_t line) = 0;
    virtual void key(std::string_view name) = 0;
    virtual void open(bool object, uint32_t line) = 0;
    virtual void close() = 0;

protected:
    ~JsonEvents() = default;
};

// Reads one JSON value (RFC 8259, with // and /* */ comments allowed as blanks) straight from
// the text, a pointer at a time, and stops at the first fault: asset files are read on every
// launch and scene load, and nlohmann-json's event parser, which read them before, spent most
// of its time handing characters one by one through an input adapter into a token buffer.
// Strings must be valid UTF-8; containers nest without recursion, so depth costs no stack.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // False on a syntax fault, with error() and errorLine() saying what and where.
    bool read(JsonEvents& events);

    // "syntax error while parsing array - unexpected '{'; expected ']'".
    const std::string& error() const { return error_; }
    int errorLine() const { return static_cast<int>(line_); }

private:
    enum class Expect : uint8_t { Value, Key, After };

    bool value(JsonEvents& events, Expect& next);
    bool key(JsonEvents& events);
    bool after(JsonEvents& events, Expect& next);
    bool string(std::string_view& out, const char* context);
    bool unescape(const char* from, std::string_view& out, const char* context);
    bool codePoint(const char*& p, std::string& out, const char* context);
    bool number(JsonEvents& events);
    bool literal(JsonEvents& events);
    // Past blanks and comments; false on a broken comment. Most tokens are followed straight
    // by the next one, so that case does not call out.
    bool skipBlanks(const char* context) {
        if (p_ != end_ && static_cast<unsigned char>(*p_) > ' ' && *p_ != '/') return true;
        return skipBlanksFrom(context);
    }
    bool skipBlanksFrom(const char* context);
    bool comment(const char* context);
    bool fail(const char* context, const std::string& what);
    bool unexpected(const char* context, const char* expected);
    std::string nextToken() const;

    const char* p_;
    const char* end_;
    uint32_t line_ = 1;
    std::vector<bool> open_;  // the containers around the reader: true for an object
    std::string scratch_;     // a string whose escapes are being decoded
    std::string error_;
};

}  // namespace gw
