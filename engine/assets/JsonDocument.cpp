#include "engine/assets/JsonDocument.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>

namespace gw {

namespace {

constexpr size_t kFirstBlock = 16u << 10;
constexpr size_t kLargestBlock = 1u << 20;

// Counts lines as the parser reads characters. Each event comes right after the parser read
// its token, so the line of the last non-blank character read is the line of that token.
struct LineCount {
    uint32_t line = 1;
    uint32_t tokenLine = 1;
};

class CountingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator() = default;
    CountingIterator(const char* p, LineCount* count) : p_(p), count_(count) {}
    reference operator*() const { return *p_; }
    CountingIterator& operator++() {
        const char c = *p_++;
        if (c == '\n')
            count_->line++;
        else if (c != ' ' && c != '\t' && c != '\r')
            count_->tokenLine = count_->line;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& o) const { return p_ == o.p_; }

private:
    const char* p_ = nullptr;
    LineCount* count_ = nullptr;
};

// nlohmann's message without its prefix: "syntax error while parsing value - ...".
std::string parserMessage(const std::string& what) {
    const size_t column = what.find(", column ");
    const size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    if (colon != std::string::npos) return what.substr(colon + 2);
    const size_t bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

}  // namespace

// Turns parser events into JsonValues: finished members of open containers wait on a stack
// and move into the arena, side by side, when their container closes.
class JsonBuilder {
public:
    using json = nlohmann::json;
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    JsonBuilder(JsonDocument& doc, const LineCount& lines) : doc_(doc), lines_(lines) {}

    bool null() {
        push(JsonValue::Type::Null);
        return true;
    }
    bool boolean(bool b) {
        push(JsonValue::Type::Bool).bool_ = b;
        return true;
    }
    bool number_integer(number_integer_t n) {
        push(JsonValue::Type::Int).int_ = n;
        return true;
    }
    bool number_unsigned(number_unsigned_t n) {
        if (n <= static_cast<uint64_t>(INT64_MAX))
            push(JsonValue::Type::Int).int_ = static_cast<int64_t>(n);
        else
            push(JsonValue::Type::Unsigned).unsigned_ = n;
        return true;
    }
    bool number_float(number_float_t n, const string_t&) {
        push(JsonValue::Type::Float).float_ = n;
        return true;
    }
    bool string(string_t& s) {
        JsonValue& v = push(JsonValue::Type::String);
        v.text_ = copy(s);
        v.size_ = s.size();
        return true;
    }
    bool binary(binary_t&) { return false; }  // JSON text has none
    bool key(string_t& k) {
        key_ = copy(k);
        keySize_ = static_cast<uint32_t>(k.size());
        return true;
    }
    bool start_object(std::size_t) { return open(JsonValue::Type::Object); }
    bool start_array(std::size_t) { return open(JsonValue::Type::Array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = parserMessage(e.what());
        errorLine_ = static_cast<int>(lines_.tokenLine);
        return false;
    }

    const JsonValue* root() const { return done_.size() == 1 ? &done_.front() : nullptr; }
    const std::string& error() const { return error_; }
    int errorLine() const { return errorLine_; }
    // A key written twice in one object: where the second one is.
    const JsonValue* duplicate() const { return duplicate_; }

private:
    struct Open {
        JsonValue value;
        size_t first;  // where its members start on the stack
    };

    JsonValue make(JsonValue::Type type) {
        JsonValue v;
        v.type_ = type;
        v.line_ = lines_.tokenLine;
        v.key_ = key_;
        v.keySize_ = keySize_;
        v.size_ = 0;
        v.unsigned_ = 0;
        key_ = nullptr;
        keySize_ = 0;
        return v;
    }

    JsonValue& push(JsonValue::Type type) {
        done_.push_back(make(type));
        return done_.back();
    }

    bool open(JsonValue::Type type) {
        open_.push_back({make(type), done_.size()});
        return true;
    }

    bool close() {
        Open o = open_.back();
        open_.pop_back();
        const size_t n = done_.size() - o.first;
        auto* items = static_cast<JsonValue*>(doc_.allocate(n * sizeof(JsonValue)));
        if (n) std::memcpy(static_cast<void*>(items), &done_[o.first], n * sizeof(JsonValue));
        done_.resize(o.first);
        o.value.items_ = items;
        o.value.size_ = n;
        if (o.value.isObject() && !duplicate_) findDuplicate(o.value);
        done_.push_back(o.value);
        return true;
    }

    void findDuplicate(const JsonValue& object) {
        // Objects of a few keys are compared pair by pair; larger ones are sorted by key.
        constexpr size_t kPairwise = 12;
        if (object.size() <= kPairwise) {
            for (size_t i = 1; i < object.size(); ++i)
                for (size_t k = 0; k < i; ++k)
                    if (object[i].key() == object[k].key()) {
                        duplicate_ = &object[i];
                        return;
                    }
            return;
        }
        sorted_.clear();
        for (const JsonValue& m : object) sorted_.push_back(&m);
        std::stable_sort(
            sorted_.begin(), sorted_.end(),
            [](const JsonValue* a, const JsonValue* b) { return a->key() < b->key(); });
        for (size_t i = 1; i < sorted_.size(); ++i)
            if (sorted_[i]->key() == sorted_[i - 1]->key()) {
                duplicate_ = std::max(sorted_[i], sorted_[i - 1]);
                return;
            }
    }

    const char* copy(const string_t& s) {
        if (s.empty()) return "";
        auto* p = static_cast<char*>(doc_.allocate(s.size()));
        std::memcpy(p, s.data(), s.size());
        return p;
    }

    JsonDocument& doc_;
    const LineCount& lines_;
    std::vector<JsonValue> done_;
    std::vector<Open> open_;
    const char* key_ = nullptr;
    uint32_t keySize_ = 0;
    std::string error_;
    int errorLine_ = 0;
    const JsonValue* duplicate_ = nullptr;
    std::vector<const JsonValue*> sorted_;
};

JsonDocument::JsonDocument(std::string file, std::string text)
    : file_(std::move(file)), text_(std::move(text)) {}

JsonDocument::~JsonDocument() = default;

void* JsonDocument::allocate(size_t bytes) {
    bytes = (bytes + alignof(JsonValue) - 1) & ~(alignof(JsonValue) - 1);
    if (blocks_.empty() || blockUsed_ + bytes > blockSize_) {
        blockSize_ = std::max(
            bytes, std::min(kLargestBlock, blocks_.empty() ? kFirstBlock : blockSize_ * 2));
        // Left unset (make_unique would zero it): every byte handed out is written before it
        // is read, and the part of the last block never handed out is never touched at all.
        blocks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[blockSize_]));
        blockUsed_ = 0;
    }
    void* p = blocks_.back().get() + blockUsed_;
    blockUsed_ += bytes;
    return p;
}

bool JsonDocument::parse(LoadErrors& errors) {
    LineCount lines;
    JsonBuilder builder(*this, lines);
    const char* begin = text_.data();
    try {
        nlohmann::json::sax_parse(CountingIterator(begin, &lines),
                                  CountingIterator(begin + text_.size(), &lines), &builder,
                                  nlohmann::json::input_format_t::json, true, true);
    } catch (const std::exception& e) {
        errors.add({file_, 0, "", "", std::string("cannot read: ") + e.what()});
        return false;
    }
    text_.clear();
    text_.shrink_to_fit();
    if (!builder.error().empty() || !builder.root()) {
        errors.add({file_, builder.errorLine(), "", "",
                    builder.error().empty() ? "no JSON value" : builder.error()});
        return false;
    }
    if (const JsonValue* dup = builder.duplicate()) {
        errors.add(
            fault(dup, "", std::string(dup->key()), "the key is written twice in one object"));
        return false;
    }
    // The root is the one value left on the builder's stack; keep it in the arena.
    auto* root = static_cast<JsonValue*>(allocate(sizeof(JsonValue)));
    std::memcpy(static_cast<void*>(root), builder.root(), sizeof(JsonValue));
    root_ = root;
    return true;
}

LoadError JsonDocument::fault(const JsonValue* node, std::string objectPath, std::string field,
                              std::string message) const {
    return {file_, node ? node->line() : 0, std::move(objectPath), std::move(field),
            std::move(message)};
}

}  // namespace gw
