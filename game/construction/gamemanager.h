#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

class FollowCamera;
class Text;
class Slider;
class TrackPad;

// The construction mode's level manager: one per construction scene, reached by the scene's
// other components (triggers, machine controllers, level scripts) through instance().
class gamemanager final : public Component {
    GW_COMPONENT_DECL(gamemanager)

public:
    // The live manager of the loaded construction scene, or null.
    static gamemanager* instance();

    // ---- per-level lists, indexed by the level index (0..20)
    std::vector<Ref<GameObject>> levels;
    std::vector<Ref<GameObject>> cars;
    std::vector<Ref<GameObject>> controlers;
    std::vector<Ref<GameObject>> simpleCamera;
    std::vector<Ref<Text>> startText;
    std::vector<std::string> gameObjectivestext;
    std::vector<int32_t> levelRewards;
    std::vector<Ref<Slider>> CompletionSlider;

    // ---- run state
    int32_t levelNum = 0;
    float time = 0.f;
    bool isTime = false;
    bool okbtnPressed = false;
    Ref<GameObject> startPosition;

    // ---- scene references
    Ref<FollowCamera> cam;
    Ref<TrackPad> trackpad;

    void fields(Fields& f) override;
    void awake() override;

private:
    static Ref<gamemanager>& registered();
};

}  // namespace gw
