#pragma once

#include <string>
#include <vector>

#include "engine/assets/JsonValue.h"
#include "engine/core/Field.h"

namespace gw {

// A reference as a file writes it ("@id" or "/path/to/object"), set once the whole file is read.
struct RefRequest {
    const JsonValue* where = nullptr;  // the string "@id" or "/path"
    int element = -1;                  // index in a list field; -1 for a single reference
};

// What is wrong with a value: which value (a list's element) and why.
struct FieldFault {
    const JsonValue* where = nullptr;
    std::string element;  // "[2]" for an element of a list, else ""
    std::string message;
};

// Reads the JSON value of one declared field into the member the field views. The same code
// serves components, prefab overrides and resources.
class FieldReader {
public:
    // False with `fault` filled when the value does not fit the field. References are not
    // set here but handed back in `refs`; an asset reference must name an existing file.
    static bool read(const FieldInfo& field, const JsonValue& value, std::vector<RefRequest>& refs,
                     FieldFault& fault);

    // Reads an [x, y, z] array (transform keys use it too).
    static bool readVec3(const JsonValue& value, Vec3& out, std::string& message);
};

}  // namespace gw
