#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw::test {

enum class Mode : int32_t { Idle, Dig, Dump };

// A machine part that follows a target; its awake notes whether its references were already set.
class Mover : public Component {
    GW_COMPONENT_DECL(Mover)

public:
    float speed = 1.f;
    Ref<GameObject> target;
    Ref<Mover> leader;

    void fields(Fields& f) override { f("speed", speed)("target", target)("leader", leader); }
    void awake() override;
};

// Awake of every Mover since the last clear: "path: target set" or "path: target empty".
std::vector<std::string>& moverWakes();

// One field of every kind, lists included.
class EveryKind : public Component {
    GW_COMPONENT_DECL(EveryKind)

public:
    bool flag = false;
    int32_t count = 0;
    float speed = 0.f;
    std::string label;
    Vec2 size{0.f};
    Vec3 offset{0.f};
    Color tint;
    Mode mode = Mode::Idle;
    Ref<GameObject> target;
    Ref<Mover> mover;
    Ref<Transform> pivot;
    AssetRef sound;
    AssetRef prefab;
    std::vector<int32_t> counts;
    std::vector<float> speeds;
    std::vector<std::string> labels;
    std::vector<Vec2> sizes;
    std::vector<Vec3> points;
    std::vector<Color> tints;
    std::vector<Ref<GameObject>> targets;
    std::vector<Ref<Mover>> movers;
    std::vector<AssetRef> sounds;

    void fields(Fields& f) override;
};

// A mode manager's level list: one environment per level index, each with a "startposition".
class LevelSet : public Component {
    GW_COMPONENT_DECL(LevelSet)

public:
    int32_t levelCount = 0;
    std::vector<Ref<GameObject>> levels;

    void fields(Fields& f) override { f("levelCount", levelCount)("levels", levels); }
    void validate(ValidationContext& v) const override;
};

// Names and tags a component looks up at run time.
class Lookup : public Component {
    GW_COMPONENT_DECL(Lookup)

public:
    std::vector<std::string> names;
    std::vector<std::string> tags;

    void fields(Fields& f) override { f("names", names)("tags", tags); }
    void validate(ValidationContext& v) const override;
};

// A settings asset with a per-level list.
class TestSettings : public Resource {
    GW_RESOURCE_DECL(TestSettings)

public:
    int32_t levels = 0;
    float time = 0.f;
    std::vector<int32_t> pieces;
    AssetRef picture;

    void fields(Fields& f) override {
        f("levels", levels)("time", time)("pieces", pieces);
        f.asset("picture", picture, AssetKind::Sprite);
    }
    void validate(ValidationContext& v) const override;
};

class OtherSettings : public Resource {
    GW_RESOURCE_DECL(OtherSettings)

public:
    std::string title;
    void fields(Fields& f) override { f("title", title); }
};

}  // namespace gw::test
