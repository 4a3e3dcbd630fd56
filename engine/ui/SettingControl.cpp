/*
 * Ties a Slider or Button on the same object to one player setting, in both directions. The
 * control's events write to PlayerSettings, and show() copies the setting back to the slider and
 * the text. update() compares revisions, so a change made elsewhere is shown without a listener on
 * the settings.
 */
#include "engine/ui/SettingControl.h"

#include "engine/assets/ValidationContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PlayerSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gw {

GW_COMPONENT(SettingControl);

void SettingControl::fields(Fields& f) {
    Component::fields(f);
    f("setting", setting)("valueText", valueText);
}

void SettingControl::validate(ValidationContext& context) const {
    const PlayerSettings::Entry* entry = PlayerSettings::entry(setting);
    if (!entry) {
        context.fault("setting", "no setting '" + setting + "'");
        return;
    }
    const bool slider = gameObject().getComponent<Slider>() != nullptr;
    const bool button = gameObject().getComponent<Button>() != nullptr;
    if (entry->choices.empty() && !slider)
        context.fault("setting", "'" + setting + "' is a number: it needs a Slider on the object");
    if (!entry->choices.empty() && !button)
        context.fault("setting", "'" + setting + "' is a choice: it needs a Button on the object");
    if (valueText && !valueText->getComponent<Text>())
        context.fault("valueText", "no Text on " + valueText->path());
}

void SettingControl::onEnable() {
    if (Slider* s = gameObject().getComponent<Slider>())
        sliderListener_ = s->onValueChanged.add([this](float v) { slid(v); });
    if (Button* b = gameObject().getComponent<Button>())
        buttonListener_ = b->onClick.add([this] { pressed(); });
    show();
}

void SettingControl::onDisable() {
    // Taken off here because onEnable adds them again; otherwise one click would step the setting
    // twice.
    if (Slider* s = gameObject().getComponent<Slider>()) s->onValueChanged.remove(sliderListener_);
    if (Button* b = gameObject().getComponent<Button>()) b->onClick.remove(buttonListener_);
    sliderListener_ = buttonListener_ = -1;
}

void SettingControl::update() {
    if (engine().system<PlayerSettings>().revision() != shownRevision_) show();
}

void SettingControl::show() {
    PlayerSettings& settings = engine().system<PlayerSettings>();
    // Noted before the entry check, so an unknown setting does not bring update() back here each
    // frame.
    shownRevision_ = settings.revision();
    const PlayerSettings::Entry* entry = PlayerSettings::entry(setting);
    if (!entry) return;
    if (Slider* s = gameObject().getComponent<Slider>()) {
        // Fitting the slider to the setting is no change of the player's.
        showing_ = true;
        // A range change can move the value and notify: a slider at 1 given the range 20 to 100
        // jumps to 20, and slid() would save that over the player's setting if showing_ were not
        // set.
        s->setMinValue(entry->min);
        s->setMaxValue(entry->max);
        s->setValueWithoutNotify(settings.value(setting));
        showing_ = false;
    }
    if (valueText)
        if (Text* t = valueText->getComponent<Text>()) t->text = settings.label(setting);
}

void SettingControl::slid(float value) {
    if (showing_) return;
    engine().system<PlayerSettings>().set(setting, value);
    // Puts the slider and text on what the settings now hold, without waiting for update().
    show();
}

void SettingControl::pressed() {
    engine().system<PlayerSettings>().cycle(setting);
    show();
}

}  // namespace gw
