/*
 * Parses JSON text into a tree of JsonValues held in an arena that the document owns. parse() runs
 * a JsonReader, whose events drive JsonBuilder: a key event is held until the next value takes it,
 * values gather on the done_ stack, and each close() moves a container's members into the arena.
 * Strings are copied there too, which lets parse() drop the text. Arena blocks never move and are
 * freed with the document, so values and pointers to them are valid only during its lifetime.
 */
#include "engine/assets/JsonDocument.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/JsonReader.h"

namespace gw {

namespace {

constexpr size_t kFirstBlock = 16u << 10;
constexpr size_t kLargestBlock = 1u << 20;

}  // namespace

// Turns the reader's events into JsonValues: finished members of open containers wait on a
// stack and move into the arena, side by side, when their container closes.
class JsonBuilder final : public JsonEvents {
public:
    explicit JsonBuilder(JsonDocument& doc) : doc_(doc) {}

    void null(uint32_t line) override { push(JsonValue::Type::Null, line); }
    void boolean(bool b, uint32_t line) override {
        push(JsonValue::Type::Bool, line).bool_ = b;
    }
    void integer(int64_t n, uint32_t line) override {
        push(JsonValue::Type::Int, line).int_ = n;
    }
    void unsignedInteger(uint64_t n, uint32_t line) override {
        // Anything that fits int64_t is stored as Int, so readers meet Unsigned only from
        // 9223372036854775808 up.
        if (n <= static_cast<uint64_t>(INT64_MAX))
            push(JsonValue::Type::Int, line).int_ = static_cast<int64_t>(n);
        else
            push(JsonValue::Type::Unsigned, line).unsigned_ = n;
    }
    void number(double n, uint32_t line) override {
        push(JsonValue::Type::Float, line).float_ = n;
    }
    void string(std::string_view s, uint32_t line) override {
        JsonValue& v = push(JsonValue::Type::String, line);
        v.text_ = copy(s);
        v.size_ = s.size();
    }
    void key(std::string_view k) override {
        key_ = copy(k);
        keySize_ = static_cast<uint32_t>(k.size());
    }
    void open(bool object, uint32_t line) override {
        // The container takes its pending key now, before its members' keys overwrite it, and
        // notes the stack height at which they will start.
        open_.push_back(
            {make(object ? JsonValue::Type::Object : JsonValue::Type::Array, line), done_.size()});
    }
    void close() override;

    const JsonValue* root() const { return done_.size() == 1 ? &done_.front() : nullptr; }
    // A key written twice in one object: where the second one is.
    const JsonValue* duplicate() const { return duplicate_; }

private:
    struct Open {
        JsonValue value;
        size_t first;  // where its members start on the stack
    };

    JsonValue make(JsonValue::Type type, uint32_t line) {
        JsonValue v;
        v.type_ = type;
        v.line_ = line;
        v.key_ = key_;
        v.keySize_ = keySize_;
        v.size_ = 0;
        v.unsigned_ = 0;
        key_ = nullptr;
        keySize_ = 0;
        return v;
    }

    JsonValue& push(JsonValue::Type type, uint32_t line) {
        done_.push_back(make(type, line));
        return done_.back();
    }

    void findDuplicate(const JsonValue& object);

    const char* copy(std::string_view s) {
        // Copies carry no terminator, so text must be read with its size. Empty text needs no
        // arena room and still gets a non-null pointer.
        if (s.empty()) return "";
        auto* p = static_cast<char*>(doc_.allocate(s.size()));
        std::memcpy(p, s.data(), s.size());
        return p;
    }

    JsonDocument& doc_;
    std::vector<JsonValue> done_;
    std::vector<Open> open_;
    const char* key_ = nullptr;
    uint32_t keySize_ = 0;
    const JsonValue* duplicate_ = nullptr;
    std::vector<const JsonValue*> sorted_;
};

void JsonBuilder::close() {
    // In {"a": 1, "b": [2, 3]} the array opens with one value on the stack, so first is 1; on
    // closing, 3 - 1 = 2 values move to the arena and the array itself becomes the second value on
    // the stack.
    Open o = open_.back();
    open_.pop_back();
    const size_t n = done_.size() - o.first;
    auto* items = static_cast<JsonValue*>(doc_.allocate(n * sizeof(JsonValue)));
    if (n) std::memcpy(static_cast<void*>(items), &done_[o.first], n * sizeof(JsonValue));
    done_.resize(o.first);
    o.value.items_ = items;
    o.value.size_ = n;
    // Searched after the move to the arena: a pointer into done_ would dangle as the stack
    // changes. Only the first duplicate found is kept, and inner objects close before outer ones.
    if (o.value.isObject() && !duplicate_) findDuplicate(o.value);
    done_.push_back(o.value);
}

void JsonBuilder::findDuplicate(const JsonValue& object) {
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
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const JsonValue* a, const JsonValue* b) {
        return a->key() < b->key();
    });
    for (size_t i = 1; i < sorted_.size(); ++i)
        if (sorted_[i]->key() == sorted_[i - 1]->key()) {
            // Members lie in file order, so the higher address is the key written later.
            duplicate_ = std::max(sorted_[i], sorted_[i - 1]);
            return;
        }
}

JsonDocument::JsonDocument(std::string file, std::string text)
    : file_(std::move(file)), text_(std::move(text)) {}

JsonDocument::~JsonDocument() = default;

void* JsonDocument::allocate(size_t bytes) {
    // Rounds up to the alignment: if it is 8, 13 bytes become (13 + 7) & ~7 = 16, and the next
    // piece starts aligned too.
    bytes = (bytes + alignof(JsonValue) - 1) & ~(alignof(JsonValue) - 1);
    if (blocks_.empty() || blockUsed_ + bytes > blockSize_) {
        // Blocks double from 16 KiB to 1 MiB; a larger request gets a block of its own size, and
        // the unused end of the previous block is abandoned.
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
    JsonBuilder builder(*this);
    JsonReader reader(text_);
    const bool read = reader.read(builder);
    // The builder copied its strings and the reader's error is a string of its own, so nothing
    // below needs the text. A second parse() would find it empty.
    text_.clear();
    text_.shrink_to_fit();
    if (!read || !builder.root()) {
        errors.add({file_, reader.errorLine(), "", "",
                    read ? "no JSON value" : reader.error()});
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
