#include "engine/ui/StepSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gw {

GW_COMPONENT(StepSound);

namespace {
// Values that add up to a step only to within float rounding still make it.
constexpr float kSlack = 1e-4f;
}  // namespace

void StepSound::fields(Fields& f) {
    Component::fields(f);
    f("source", source)("slider", slider)("text", text)("step", step);
}

void StepSound::onEnable() {
    lastValue_ = slider ? slider->value() : 0.f;
    lastText_ = text ? text->text : "";
}

void StepSound::update() {
    if (slider) {
        const float value = slider->value();
        if (value + kSlack >= lastValue_ + step) {
            play();
            lastValue_ = value;
        } else if (value < lastValue_) {
            lastValue_ = value;  // started again
        }
    }
    if (text && text->text != lastText_) {
        if (!text->text.empty() && !lastText_.empty()) play();
        lastText_ = text->text;
    }
}

void StepSound::play() {
    if (source && source->isActiveAndEnabled()) source->play();
}

}  // namespace gw
