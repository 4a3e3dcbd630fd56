/*
 * Checks the JSON reader against nlohmann-json, then on its own for fault lines, value lines and
 * deep nesting. Each text goes into a JsonDocument, parse() tells whether it was read and puts a
 * fault into a LoadErrors, and root() is looked at only after parse() returned true. toJson()
 * rebuilds the tree as an nlohmann value so that the two readings can be compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/JsonDocument.h"

namespace gw::test {
namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

// Recurses once per level of nesting, so it suits only shallow texts; the deep nesting test does
// without it.
json toJson(const JsonValue& v) {
    switch (v.type()) {
        case JsonValue::Type::Null:
            return nullptr;
        case JsonValue::Type::Bool:
            return v.asBool();
        case JsonValue::Type::Int:
            return v.asInt();
        case JsonValue::Type::Unsigned:
            return v.asUnsigned();
        case JsonValue::Type::Float:
            return v.asDouble();
        case JsonValue::Type::String:
            return std::string(v.asString());
        case JsonValue::Type::Array: {
            // Starts as an explicit array: a default json is null, and an empty [] would then come
            // out as null.
            json a = json::array();
            for (const JsonValue& e : v) a.push_back(toJson(e));
            return a;
        }
        case JsonValue::Type::Object: {
            json o = json::object();
            for (const JsonValue& m : v) o[std::string(m.key())] = toJson(m);
            return o;
        }
    }
    return nullptr;
}

// Every text nlohmann-json reads (comments allowed) reads to the same values, number kinds
// included; every text it refuses is refused.
TEST(JsonReaderTest, ReadsWhatNlohmannReadsAndRefusesWhatItRefuses) {
    // The place in the list decides nothing, since nlohmann's verdict is taken afresh for each
    // text: 1e400 stands in the first group, yet it overflows a double and is refused. The long
    // integers sit on the limits: 9223372036854775808 still fits an unsigned 64-bit value,
    // 18446744073709551616 fits none and becomes a float.
    const char* const texts[] = {
        "{}", "[]", "  [ ]  ", "0", "-0", "17", "-17", "3.25", "-0.5e-3", "1E+2", "1e400",
        "9223372036854775807", "9223372036854775808", "18446744073709551615",
        "18446744073709551616", "-9223372036854775808", "-9223372036854775809", "1e-400",
        "true", "false", "null", R"("")", R"("plain")", R"("tab\tnew\nquote\"back\\slash\/")",
        R"("\u00e9\u20ac\ud83d\ude00\u0000")", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"",
        R"({"a": [1, {"b": null}], "c": {"d": [true, false]}, "e": ""})",
        "// a comment\n{\"a\": /* inside */ 1} // after", "/* only */ [1,\n2]",
        "[[[[[[[[[[1]]]]]]]]]]", "\t\r\n [1]\n",
        // Refused:
        "", " ", "[1,]", "{\"a\":1,}", "[1 2]", "{\"a\" 1}", "{1: 2}", "01", "1.", ".5", "-",
        "1e", "+1", "tru", "nul", "[1", "{\"a\":1", "\"open", "\"ctl\x01\"", "\"\\x\"",
        "\"\\u12\"", "\"\\ud83d\"", "\"\\ude00\"", "\"\\ud83d\\u0041\"", "\"\xC3\"",
        "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xFF\"", "[1] 2", "/",
        "/* never closed", "[1] /", "{\"a\":1}}", "[\"a\",\x01]", "NaN",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string s(text);
        // The arguments mean no callback, no exceptions and comments skipped; a refused text gives
        // a discarded value instead of a throw.
        const json expected = json::parse(s, nullptr, false, true);
        JsonDocument doc("t.json", s);
        LoadErrors errors;
        const bool ok = doc.parse(errors);
        EXPECT_EQ(ok, !expected.is_discarded());
        if (!ok || expected.is_discarded()) continue;
        // (nlohmann's == takes 1 and 1.0 for equal: the kind is compared apart.)
        EXPECT_EQ(toJson(doc.root()), expected);
        // nlohmann counts unsigned values as integers too, so isInteger() must hold for
        // 18446744073709551615 as well as for -17.
        EXPECT_EQ(doc.root().isInteger(), expected.is_number_integer());
    }
}

// A fault names the line it is on and what the reader found there.
TEST(JsonReaderTest, FaultsNameTheirLineAndWhatWasFound) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"{\n  \"a\": [\n    1\n    2\n  ]\n}", 4,
         "syntax error while parsing array - unexpected number literal; expected ']'"},
        {"{\n\"a\": 1,\n}", 3,
         "syntax error while parsing object key - unexpected '}'; expected string literal"},
        {"{\"a\" 1}", 1, "syntax error while parsing object separator - unexpected number"},
        {"[1,\n/* open\n\n", 3, "invalid comment; missing closing '*/'"},
        {"\n\n[tru]", 3, "syntax error while parsing value - invalid literal; last read: 'tru'"},
        {"[\"a\nb\"]", 1, "control character U+0A must be escaped"},
        {"[1e999]", 1, "number overflow parsing '1e999'"},
        {"[-x]", 1, "invalid number; expected digit after '-'"},
        {"[1]\n[2]", 2, "unexpected '['; expected end of input"},
        {"", 1, "unexpected end of input; expected '[', '{', or a literal"},
        {"\"\\ud800\"", 1, "must be followed by U+DC00..U+DFFF"},
        {"\"\xE2\x82\"", 1, "ill-formed UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonDocument doc("f.json", c.text);
        LoadErrors errors;
        ASSERT_FALSE(doc.parse(errors));
        // One fault and no more, as reading ends there; the assertion also guards the [0] below.
        ASSERT_EQ(errors.all().size(), 1u);
        EXPECT_EQ(errors.all()[0].line, c.line);
        EXPECT_THAT(errors.all()[0].message, HasSubstr(c.message));
    }
}

// Each value knows the line it starts on, past comments and blank lines.
TEST(JsonReaderTest, ValuesKnowTheirLines) {
    JsonDocument doc("l.json",
                     "// head\n{\n  \"a\": 1,\n  /* two\n lines */ \"b\": [\n    true,\n"
                     "    \"s\"\n  ]\n}\n");
    LoadErrors errors;
    ASSERT_TRUE(doc.parse(errors));
    const JsonValue& root = doc.root();
    EXPECT_EQ(root.line(), 2);
    EXPECT_EQ(root.find("a")->line(), 3);
    EXPECT_EQ(root.find("b")->line(), 5);
    EXPECT_EQ((*root.find("b"))[0].line(), 6);
    EXPECT_EQ((*root.find("b"))[1].line(), 7);
}

// Nesting costs no stack: a file of a hundred thousand open brackets is refused, not a crash.
TEST(JsonReaderTest, DeepNestingIsReadWithoutRecursion) {
    // The unclosed text tests the refusal, the closed one the whole tree: building it and
    // destroying it at the end of the test must both manage this depth.
    const size_t depth = 100'000;
    JsonDocument open("d.json", std::string(depth, '['));
    LoadErrors errors;
    EXPECT_FALSE(open.parse(errors));
    JsonDocument closed("d.json", std::string(depth, '[') + std::string(depth, ']'));
    LoadErrors none;
    ASSERT_TRUE(closed.parse(none));
    EXPECT_EQ(closed.root().size(), 1u);
}

}  // namespace
}  // namespace gw::test
