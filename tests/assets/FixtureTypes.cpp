/*
 * Holds the bodies behind the fixture component and resource types: the wake list, the field table
 * of EveryKind and the validation rules. The validate methods pass their demands to the
 * ValidationContext and return nothing themselves.
 */
#include "FixtureTypes.h"

#include "engine/assets/ValidationContext.h"

namespace gw::test {

GW_COMPONENT(Mover);
GW_COMPONENT(EveryKind);
GW_COMPONENT(LevelSet);
GW_COMPONENT(Lookup);
GW_RESOURCE(TestSettings);
GW_RESOURCE(OtherSettings);

// Created on the first call and shared by all Movers, so the list grows across scenes until a
// caller clears it.
std::vector<std::string>& moverWakes() {
    static std::vector<std::string> wakes;
    return wakes;
}

void Mover::awake() {
    moverWakes().push_back(gameObject().path() + (target ? ": target set" : ": target empty"));
}

void EveryKind::fields(Fields& f) {
    // The names stand in the order of Mode's enumerators, so "Dump" is entry 2.
    static const EnumNames modes{{"Idle", "Dig", "Dump"}};
    f("flag", flag)("count", count)("speed", speed)("label", label)("size", size)("offset", offset)(
        "tint", tint);
    f.enumeration("mode", mode, modes);
    f("target", target)("mover", mover)("pivot", pivot);
    f.asset("sound", sound, AssetKind::Sound);
    f.asset("prefab", prefab, AssetKind::Prefab);
    f("counts", counts)("speeds", speeds)("labels", labels)("sizes", sizes)("points", points)(
        "tints", tints)("targets", targets)("movers", movers);
    f.assets("sounds", sounds, AssetKind::Sound);
}

void LevelSet::validate(ValidationContext& v) const {
    v.requireEntries("levels", levels.size(), static_cast<size_t>(levelCount));
    // An empty entry is skipped, as there is no object to search. The index in the label names the
    // entry concerned, such as levels[1].
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i])
            v.requireDescendant(*levels[i], "startposition", "levels[" + std::to_string(i) + "]");
}

void Lookup::validate(ValidationContext& v) const {
    for (size_t i = 0; i < names.size(); ++i)
        v.requireNamed(names[i], "names[" + std::to_string(i) + "]");
    for (size_t i = 0; i < tags.size(); ++i)
        v.requireTagged(tags[i], "tags[" + std::to_string(i) + "]");
}

void TestSettings::validate(ValidationContext& v) const {
    v.requireEntries("pieces", pieces.size(), static_cast<size_t>(levels));
}

}  // namespace gw::test
