/*
 * Reads numbers as doubles, finds members by name and words values for fault messages; the type
 * tag decides which union member may be read.
 */
#include "engine/assets/JsonValue.h"

#include <charconv>

namespace gw {

// An integer beyond 2^53 may round: 9007199254740993 gives 9007199254740992.
double JsonValue::asDouble() const {
    switch (type_) {
        case Type::Int:
            return static_cast<double>(int_);
        case Type::Unsigned:
            return static_cast<double>(unsigned_);
        case Type::Float:
            return float_;
        default:
            return 0.0;
    }
}

const JsonValue* JsonValue::find(std::string_view name) const {
    if (!isObject()) return nullptr;
    // A linear scan in file order, so of two members with the same name the first wins.
    for (const JsonValue& m : *this)
        if (m.key() == name) return &m;
    return nullptr;
}

std::string JsonValue::describe() const {
    switch (type_) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return bool_ ? "true" : "false";
        case Type::Int:
            return "the number " + std::to_string(int_);
        case Type::Unsigned:
            return "the number " + std::to_string(unsigned_);
        case Type::Float: {
            char buf[32];
            // Writes the shortest digits that read back as the same double, so 0.1 stays 0.1; 32
            // characters always suffice.
            const auto end = std::to_chars(buf, buf + sizeof buf, float_).ptr;
            return "the number " + std::string(buf, end);
        }
        case Type::String:
            return size_ <= 40 ? "the string \"" + std::string(asString()) + "\"" : "a string";
        case Type::Array:
            return "an array";
        case Type::Object:
            return "an object";
    }
    return "a value";
}

}  // namespace gw
