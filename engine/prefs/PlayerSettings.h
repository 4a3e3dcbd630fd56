#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace gw {

class Engine;

// The player's settings of sound, picture, window, camera and hints, kept in the settings
// store, each under a key of its own:
//   "settings.effects"        float 0..1, sound effects' volume (1)
//   "settings.shadows"        int, 0 off, 1 low, 2 high (2)
//   "settings.renderscale"    int, the 3D views at 0 half, 1 three quarters, 2 all of the
//                             window's resolution (2)
//   "settings.window"         int, the window at 0 1280 x 720, 1 1600 x 900, 2 1920 x 1080
//                             (absent: the size it was opened at)
//   "settings.fullscreen"     int 0/1 (0)
//   "settings.cameradistance" float 0.6..1.6, the follow camera's distance as a share of the
//                             level's own (1)
//   "settings.orbitspeed"     float 0.25..2.5, how fast drags and keys turn the camera (1)
//   "settings.invertorbit"    int 0/1, the camera turns the other way (0)
//   "settings.hints"          int 0/1, controls show their key or gamepad button (1)
// The music's volume stays where the menu has always kept it ("musicvalue").
//
// Values are read when first asked for; a saved value outside its range is reported, naming
// the key, and the default stays. Every change is written at once and counted, so what
// applies them (the window, the renderer) knows when to look again. Headless nothing shows a
// window or a picture: those settings are kept but change nothing there.
class PlayerSettings final : public EngineSystem {
public:
    // One setting: a number between min and max, or (with choices) the index of a choice.
    struct Entry {
        std::string_view name;  // "effects": what controls and code name it by
        std::string_view key;   // "settings.effects"
        float min = 0.f;
        float max = 1.f;
        float fallback = 1.f;
        std::vector<std::string_view> choices;  // "OFF", "LOW", "HIGH"
    };
    static const std::vector<Entry>& entries();
    static const Entry* entry(std::string_view name);

    explicit PlayerSettings(Engine&) {}

    float value(std::string_view name);
    int choice(std::string_view name) { return static_cast<int>(value(name)); }
    // What a choice setting shows: "HIGH"; a number as a percentage: "75%".
    std::string label(std::string_view name);
    // Kept inside the setting's range (a choice rounded to a whole one) and saved. Unknown
    // names are reported and change nothing.
    void set(std::string_view name, float v);
    // The next choice, after the last the first again.
    void cycle(std::string_view name);
    // The player has saved a value for it (the window size applies only then).
    bool saved(std::string_view name);

    uint64_t revision() const { return revision_; }

    // ---- the settings as their users want them
    float effectsVolume() { return value("effects"); }
    enum class Shadows { Off, Low, High };
    Shadows shadows() { return static_cast<Shadows>(choice("shadows")); }
    float renderScale();
    // The window's size for the saved choice.
    struct Size {
        int width, height;
    };
    Size windowSize();
    bool fullscreen() { return choice("fullscreen") != 0; }
    float cameraDistance() { return value("cameradistance"); }
    float orbitSpeed() { return value("orbitspeed"); }
    bool invertOrbit() { return choice("invertorbit") != 0; }
    // Asked by every key binding each frame, so kept from one change of the settings to the next.
    bool hints() {
        if (hintsRevision_ != revision_) {
            hints_ = choice("hints") != 0;
            hintsRevision_ = revision_;
        }
        return hints_;
    }

private:
    void load();
    size_t indexOf(std::string_view name) const;

    bool loaded_ = false;
    std::vector<float> values_;
    uint64_t revision_ = 1;
    bool hints_ = true;
    uint64_t hintsRevision_ = 0;
};

}  // namespace gw
