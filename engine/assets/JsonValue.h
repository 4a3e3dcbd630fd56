#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gw {

// One value of a parsed asset file, with the line it starts on. Values live in their
// JsonDocument's arena (plain data, never destroyed one by one), so reading a file makes no
// allocation per value and dropping it is a handful of frees.
class JsonValue {
public:
    enum class Type : uint8_t { Null, Bool, Int, Unsigned, Float, String, Array, Object };

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    // Int or Unsigned: a number written without fraction or exponent.
    bool isInteger() const { return type_ == Type::Int || type_ == Type::Unsigned; }
    bool isNumber() const { return isInteger() || type_ == Type::Float; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    bool asBool() const { return bool_; }
    // Integers: exact when the value is in range (Int holds negatives, Unsigned the rest).
    int64_t asInt() const {
        return type_ == Type::Unsigned ? static_cast<int64_t>(unsigned_) : int_;
    }
    uint64_t asUnsigned() const {
        return type_ == Type::Unsigned ? unsigned_ : static_cast<uint64_t>(int_);
    }
    double asDouble() const;
    std::string_view asString() const { return {text_, size_}; }

    // Array elements or object members, in file order.
    size_t size() const { return isArray() || isObject() ? size_ : 0; }
    const JsonValue* begin() const { return items_; }
    const JsonValue* end() const { return items_ + size(); }
    const JsonValue& operator[](size_t i) const { return items_[i]; }
    // The member's name, for a value inside an object.
    std::string_view key() const { return {key_, keySize_}; }
    // The member called `name`, or null.
    const JsonValue* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }

    int line() const { return static_cast<int>(line_); }
    // "the string \"fast\"", "an array": how fault messages name a value.
    std::string describe() const;

private:
    friend class JsonBuilder;
    Type type_ = Type::Null;
    uint32_t line_ = 0;
    uint32_t keySize_ = 0;
    const char* key_ = nullptr;
    size_t size_ = 0;  // string length, or count of items
    union {
        bool bool_;
        int64_t int_;
        uint64_t unsigned_;
        double float_;
        const char* text_;
        const JsonValue* items_;
    };
};

}  // namespace gw
