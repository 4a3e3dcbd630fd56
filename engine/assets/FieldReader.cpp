/*
 * Converts JSON values into typed members, checking type, size and range and describing what does
 * not fit. FieldReader::read() sends a single value, or each element of a list, to readValue(),
 * which picks the reader for the field's kind. Helpers return false with a message, and read()
 * adds where the fault lies. References take another path: readRef() only queues a RefRequest
 * holding a pointer to the JSON value, so the document must outlive the queue's use.
 */
#include "engine/assets/FieldReader.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/assets/Assets.h"

namespace gw {

namespace {

std::string expected(const char* what, const JsonValue& v) {
    return std::string("expected ") + what + ", got " + v.describe();
}

bool readFloat(const JsonValue& v, float& out, std::string& msg) {
    if (!v.isNumber()) {
        msg = expected("a number", v);
        return false;
    }
    const double d = v.asDouble();
    // Checked before the cast, because converting a double beyond float's range is undefined; 1e39
    // is refused here, as FLT_MAX is about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) {
        msg = v.describe() + " is out of range for a float";
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool readInt(const JsonValue& v, int32_t& out, std::string& msg) {
    if (!v.isInteger()) {
        msg = expected("a whole number", v);
        return false;
    }
    // The type is tested first so that asInt() is read only from an Int; 3000000000 is an Int but
    // exceeds INT32_MAX, 2147483647, and is refused.
    if (v.type() != JsonValue::Type::Int || v.asInt() < INT32_MIN || v.asInt() > INT32_MAX) {
        msg = v.describe() + " is out of range for a 32-bit int";
        return false;
    }
    out = static_cast<int32_t>(v.asInt());
    return true;
}

// A failure part-way leaves the earlier elements written, so callers pass a local array and copy
// it to the member only on success.
bool readFloats(const JsonValue& v, float* out, size_t n, const char* what, std::string& msg) {
    if (!v.isArray() || v.size() != n) {
        msg = expected(what, v);
        return false;
    }
    for (size_t i = 0; i < n; ++i)
        if (!readFloat(v[i], out[i], msg)) return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
bool readHexColor(std::string_view s, Color& out) {
    // Both lengths are odd, so after the '#' the digits pair up and s[i + 1] stays in range.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float ch[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // Two digits make one channel of 0 to 1: in "#ff8000", 80 is 8 * 16 + 0 = 128, or about
        // 0.502; without a fourth pair alpha keeps its 1.
        ch[c] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

bool readColor(const JsonValue& v, Color& out, std::string& msg) {
    const char* what = "a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"";
    if (v.isString()) {
        if (readHexColor(v.asString(), out)) return true;
        msg = expected(what, v);
        return false;
    }
    float ch[4] = {1.f, 1.f, 1.f, 1.f};
    if (!v.isArray() || v.size() < 3 || v.size() > 4) {
        msg = expected(what, v);
        return false;
    }
    // Three numbers leave alpha at 1. Values are not clamped, so [2, 0, 0] is accepted as it
    // stands.
    if (!readFloats(v, ch, v.size(), what, msg)) return false;
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// Stores the position of the name in enumNames, which must be set: with names "low" and "high",
// "high" gives 1. The match is exact, and a number is refused even if it is a valid index.
bool readEnum(const FieldInfo& f, const JsonValue& v, int32_t& out, std::string& msg) {
    const std::vector<std::string>& names = f.enumNames->names;
    if (v.isString())
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == v.asString()) {
                out = static_cast<int32_t>(i);
                return true;
            }
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    msg = expected(("one of " + list).c_str(), v);
    return false;
}

bool readAsset(const FieldInfo& f, const JsonValue& v, AssetRef& out, std::string& msg) {
    if (v.isNull()) {
        out = {};
        return true;
    }
    if (!v.isString()) {
        msg = expected("an asset path or null", v);
        return false;
    }
    const std::string path(v.asString());
    if (path.empty()) {
        out = {};
        return true;
    }
    if (std::string why = Assets::checkPath(path); !why.empty()) {
        msg = why;
        return false;
    }
    // Suffixes are compared exactly, so "tree.GLB" is refused as a model; kinds other than prefab,
    // resource and model have no suffix rule here.
    const bool isJson = f.assetKind == AssetKind::Prefab || f.assetKind == AssetKind::Resource;
    if (isJson && !path.ends_with(".json")) {
        msg = "a prefab or resource is a .json file, not \"" + path + "\"";
        return false;
    }
    if (f.assetKind == AssetKind::Model && !path.ends_with(".glb") && !path.ends_with(".gltf")) {
        msg = "a model is a .glb or .gltf file, not \"" + path + "\"";
        return false;
    }
    if (!Assets::exists(path)) {
        msg = "no asset \"" + path + "\" in " + Assets::root().string();
        return false;
    }
    out = {path};
    return true;
}

bool readRef(const JsonValue& v, int element, std::vector<RefRequest>& refs, std::string& msg) {
    // Null and "" succeed without a request, so the member is left as it was rather than cleared.
    if (v.isNull()) return true;
    if (!v.isString()) {
        msg = expected("a reference \"@id\", \"/path\" or null", v);
        return false;
    }
    const std::string_view text = v.asString();
    if (text.empty()) return true;
    if (text.size() < 2 || (text[0] != '@' && text[0] != '/')) {
        msg = expected("a reference \"@id\", \"/path\" or null", v);
        return false;
    }
    refs.push_back({&v, element});
    return true;
}

// One value of kind `kind` into `ptr` (a member, or an element of a list member).
bool readValue(const FieldInfo& f, FieldKind kind, void* ptr, const JsonValue& v, int element,
               std::vector<RefRequest>& refs, std::string& msg) {
    // Each cast relies on `kind` matching the type behind `ptr`; enum members are written as
    // int32_t.
    switch (kind) {
        case FieldKind::Bool:
            if (!v.isBool()) {
                msg = expected("true or false", v);
                return false;
            }
            *static_cast<bool*>(ptr) = v.asBool();
            return true;
        case FieldKind::Int:
            return readInt(v, *static_cast<int32_t*>(ptr), msg);
        case FieldKind::Float:
            return readFloat(v, *static_cast<float*>(ptr), msg);
        case FieldKind::String:
            if (!v.isString()) {
                msg = expected("a string", v);
                return false;
            }
            static_cast<std::string*>(ptr)->assign(v.asString());
            return true;
        case FieldKind::Vector2: {
            float xy[2];
            if (!readFloats(v, xy, 2, "[x, y]", msg)) return false;
            *static_cast<Vec2*>(ptr) = Vec2(xy[0], xy[1]);
            return true;
        }
        case FieldKind::Vector3:
            return FieldReader::readVec3(v, *static_cast<Vec3*>(ptr), msg);
        case FieldKind::Color:
            return readColor(v, *static_cast<Color*>(ptr), msg);
        case FieldKind::Enum:
            return readEnum(f, v, *static_cast<int32_t*>(ptr), msg);
        case FieldKind::AssetRef:
            return readAsset(f, v, *static_cast<AssetRef*>(ptr), msg);
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return readRef(v, element, refs, msg);
        case FieldKind::List:
            break;
    }
    msg = "a list of lists is not a field kind";
    return false;
}

}  // namespace

bool FieldReader::read(const FieldInfo& f, const JsonValue& v, std::vector<RefRequest>& refs,
                       FieldFault& fault) {
    // Set before anything is read, so a fault in a single value or a non-list points at the value
    // itself; a bad element moves it below.
    fault.where = &v;
    if (f.kind != FieldKind::List) return readValue(f, f.kind, f.ptr, v, -1, refs, fault.message);
    if (!v.isArray()) {
        fault.message = expected("a list [...]", v);
        return false;
    }
    // The list takes its new size before its elements are read: if [2] of four fails, the list has
    // four elements and only the first two were read.
    f.listOps->resize(f.ptr, v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        if (readValue(f, f.elementKind, f.listOps->at(f.ptr, i), v[i], static_cast<int>(i), refs,
                      fault.message))
            continue;
        fault.where = &v[i];
        fault.element.append("[").append(std::to_string(i)).append("]");
        return false;
    }
    return true;
}

bool FieldReader::readVec3(const JsonValue& v, Vec3& out, std::string& message) {
    float xyz[3];
    if (!readFloats(v, xyz, 3, "[x, y, z]", message)) return false;
    out = Vec3(xyz[0], xyz[1], xyz[2]);
    return true;
}

}  // namespace gw
