#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gw {

class AudioSource;
class Slider;
class Text;

// Plays a sound at each step of a progress shown on the screen: when the watched slider's
// value has risen by `step` since the last sound (a task's completion bar), or when the
// watched text changes to another non-empty one (a percentage, a count-down's number). What
// they show when it becomes active is where it starts counting from.
class StepSound final : public Component {
    GW_COMPONENT_DECL(StepSound)

public:
    Ref<AudioSource> source;
    Ref<Slider> slider;
    Ref<Text> text;
    float step = 0.1f;

    void fields(Fields& f) override;
    void onEnable() override;
    void update() override;

private:
    void play();

    float lastValue_ = 0.f;
    std::string lastText_;
};

}  // namespace gw
