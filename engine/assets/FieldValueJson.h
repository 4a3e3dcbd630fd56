#pragma once

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/Field.h"

namespace gw {

// The shortest number that reads back as the same float ("0.1", not 0.10000000149011612).
inline double shortestDouble(float f) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    double d = 0.0;
    std::from_chars(buf, end, d);
    return d;
}

// A field value of any kind but a reference or a list as JSON, in the form scene files use:
// numbers, booleans, strings, [x, y(, z)] vectors, [r, g, b, a] colours, enum names, asset
// paths (null when empty). References and lists are the caller's: they are written differently
// by the scene writer (ids) and the automation queries (paths). Json is nlohmann's json or
// ordered_json.
template <class Json>
Json plainFieldValue(const FieldInfo& f, FieldKind kind, const void* p) {
    auto num = [](float v) { return Json(shortestDouble(v)); };
    switch (kind) {
        case FieldKind::Bool:
            return *static_cast<const bool*>(p);
        case FieldKind::Int:
            return *static_cast<const int32_t*>(p);
        case FieldKind::Float:
            return num(*static_cast<const float*>(p));
        case FieldKind::String:
            return *static_cast<const std::string*>(p);
        case FieldKind::Vector2: {
            const Vec2& v = *static_cast<const Vec2*>(p);
            return Json::array({num(v.x), num(v.y)});
        }
        case FieldKind::Vector3: {
            const Vec3& v = *static_cast<const Vec3*>(p);
            return Json::array({num(v.x), num(v.y), num(v.z)});
        }
        case FieldKind::Color: {
            const Color& c = *static_cast<const Color*>(p);
            return Json::array({num(c.r), num(c.g), num(c.b), num(c.a)});
        }
        case FieldKind::Enum: {
            const int32_t v = *static_cast<const int32_t*>(p);
            if (f.enumNames && v >= 0 && static_cast<size_t>(v) < f.enumNames->names.size())
                return f.enumNames->names[v];
            return v;
        }
        case FieldKind::AssetRef: {
            const std::string& path = static_cast<const AssetRef*>(p)->path;
            return path.empty() ? Json(nullptr) : Json(path);
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
        case FieldKind::List:
            break;
    }
    return nullptr;
}

}  // namespace gw
