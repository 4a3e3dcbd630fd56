#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Field.h"

namespace gw {

class Component;
class GameObject;

// A declared field's value as JSON: numbers, booleans, strings, [x, y(, z)] vectors,
// [r, g, b, a] colours, enum names, object paths (null when empty) and lists of these.
nlohmann::json fieldToJson(const FieldInfo& field);

// Reads COMPONENT.FIELD (or COMPONENT.FIELD.x) of an object. Transform's pose is readable
// as Transform.position, localPosition, eulerAngles, localEulerAngles and localScale;
// GameObject.active, activeSelf, name, tag and layer describe the object itself;
// AudioSource.isPlaying, volume, pitch and playCount what a sound is doing.
// Returns false with `error` set when the component or field does not exist.
bool readMember(GameObject& object, const std::string& member, nlohmann::json& value,
                std::string& error);

// Everything about an object that a `get PATH` prints.
nlohmann::json describeObject(GameObject& object);

}  // namespace gw
