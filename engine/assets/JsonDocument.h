#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/JsonValue.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/LoadErrors.h"

namespace gw {

// A JSON asset file, read with JsonReader (comments allowed) into
// JsonValues that know their lines, so a fault found on any value names its line.
// A key written twice in one object is a fault: the file would say two things at once.
class JsonDocument {
public:
    JsonDocument(std::string file, std::string text);
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // Parses the text; a syntax error becomes a fault at the line the parser stopped on.
    // The text is dropped after this: every value owns a copy of what it needs.
    bool parse(LoadErrors& errors);

    const std::string& file() const { return file_; }
    // The parsed value; only after a successful parse().
    const JsonValue& root() const { return *root_; }

    // A fault located at `node` (its line).
    LoadError fault(const JsonValue* node, std::string objectPath, std::string field,
                    std::string message) const;

private:
    friend class JsonBuilder;
    // Room for `bytes` in the arena, aligned for any value.
    void* allocate(size_t bytes);

    std::string file_;
    std::string text_;
    const JsonValue* root_ = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    size_t blockUsed_ = 0;
    size_t blockSize_ = 0;
};

}  // namespace gw
