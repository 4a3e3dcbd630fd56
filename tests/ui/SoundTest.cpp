/*
 * Counts how often audio sources play when controls are pressed and when a bar or text changes.
 * Each test wires clip sources to sound components, runs a frame to settle the scene, then walks a
 * table, comparing play counts before and after each row. Rows of the step test must stay in
 * order, since each starts from the bar and text the previous one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StepSound.h"
#include "engine/ui/Text.h"

namespace gw::test {
namespace {

// Sources of the game's own clips, each on an object of its own.
struct SoundWorld : UiWorld {
    SoundWorld() { engine.system<AudioSystem>().setAssetsDir(GW_ASSETS_DIR); }
    AudioSource* source(const std::string& name, const char* clip) {
        auto* s = engine.createObject(name)->addComponent<AudioSource>();
        s->clip.path = clip;
        // Keeps the source from starting by itself, so the counts reflect only what the UI sound
        // components trigger.
        s->playOnAwake = false;
        return s;
    }
};

// Takes its world from SoundWorld instead of UiFixture; inheriting both would give a test two
// engines and two canvases.
class SoundTest : public ::testing::Test, public SoundWorld {};

// A canvas that clicks, with a button, a pedal (bound to a key), a greyed-out button, a plain
// picture, and an OK button with a sound of its own.
TEST_F(SoundTest, APressedControlPlaysTheNearestClickSoundAboveIt) {
    AudioSource* click = source("click", "sounds/click.wav");
    AudioSource* go = source("go", "sounds/go.wav");
    canvas->addComponent<ClickSound>()->source = click;
    // A null parent means the canvas, which puts this button below the canvas's ClickSound and at
    // the path the table looks up.
    imageBox("button", nullptr, 0, 0, 100, 100)->addComponent<Button>();
    GameObject* pedal = imageBox("pedal", nullptr, 200, 0, 100, 100);
    pedal->addComponent<EventTrigger>();
    pedal->addComponent<KeyBinding>()->keys = {"w"};
    imageBox("greyed", nullptr, 400, 0, 100, 100)->addComponent<Button>()->interactable = false;
    imageBox("picture", nullptr, 600, 0, 100, 100);
    GameObject* ok = imageBox("ok", nullptr, 800, 0, 100, 100);
    ok->addComponent<Button>();
    ok->addComponent<ClickSound>()->source = go;
    engine.tick(kFrame);

    struct Case {
        const char* what;
        std::function<void()> act;
        int clicks, gos;
    };
    const Case cases[] = {
        {"the button", [&] { tap(*engine.findByPath("/Canvas/button")); }, 1, 0},
        {"the pedal", [&] { tap(*pedal); }, 1, 0},
        {"the pedal's key",
         [&] {
             // Press and release each get a frame of their own, and the pair must add one click,
             // not two.
             ui().key("w", true);
             engine.tick(kFrame);
             ui().key("w", false);
             engine.tick(kFrame);
         },
         1, 0},
        {"the greyed-out button", [&] { tap(*engine.findByPath("/Canvas/greyed")); }, 0, 0},
        {"the picture", [&] { tap(*engine.findByPath("/Canvas/picture")); }, 0, 0},
        {"OK", [&] { tap(*ok); }, 0, 1},
    };
    for (const Case& c : cases) {
        const int clicksBefore = click->playCount(), gosBefore = go->playCount();
        c.act();
        EXPECT_EQ(click->playCount() - clicksBefore, c.clicks) << c.what;
        EXPECT_EQ(go->playCount() - gosBefore, c.gos) << c.what;
    }
}

// A completion bar filling in steps (and once by less than a step), then started again; a
// percentage and a count-down text changing.
TEST_F(SoundTest, AStepSoundPlaysAtEachStepOfABarOrAText) {
    AudioSource* snap = source("snap", "sounds/snap.wav");
    GameObject* bar = imageBox("bar", nullptr, 0, 0, 400, 40);
    auto* slider = bar->addComponent<Slider>();
    auto* label = box("label", nullptr, 0, 100, 400, 40)->addComponent<Text>();
    label->text = "0%";
    auto* steps = engine.createObject("steps")->addComponent<StepSound>();
    steps->source = snap;
    steps->slider = slider;
    steps->text = label;
    steps->step = 0.2f;
    engine.tick(kFrame);

    struct Case {
        float value;
        const char* text;
        int plays;
    };
    // With steps of 0.2, 0.3 is silent between two steps, and the jump from 0.4 to 1 passes
    // several but plays once. Falling to 0 is silent, and 0.2 then plays again. Changing the text
    // plays too, except when it becomes empty or is filled from empty.
    const Case cases[] = {
        {0.2f, "0%", 1},  {0.3f, "0%", 0}, {0.4f, "0%", 1},  {1.f, "0%", 1},
        {0.f, "0%", 0},   {0.2f, "0%", 1}, {0.2f, "17%", 1}, {0.2f, "17%", 0},
        {0.2f, "33%", 1}, {0.2f, "", 0},   {0.2f, "5", 0},   {0.2f, "4", 1},
    };
    for (const Case& c : cases) {
        const int before = snap->playCount();
        slider->setValue(c.value);
        label->text = c.text;
        engine.tick(kFrame);
        EXPECT_EQ(snap->playCount() - before, c.plays) << c.value << " \"" << c.text << "\"";
    }
}

}  // namespace
}  // namespace gw::test
