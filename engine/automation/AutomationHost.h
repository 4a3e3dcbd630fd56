#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class Engine;
class GameObject;

// One ad load as the simulated network saw it.
struct AdRequestSeen {
    std::string format;  // banner, mrec, interstitial, rewarded, rewarded_interstitial, app_open
    std::string unitId;
    std::map<std::string, std::string> extras;
};

// What the scenario driver needs from the running game beyond the engine core: starting it,
// its input devices, and the simulated outside world. The headless runner implements it.
// Each operation returns "" or what went wrong.
class AutomationHost {
public:
    virtual ~AutomationHost() = default;
    virtual Engine& engine() = 0;
    virtual double frameTime() const = 0;
    // One frame of the game.
    virtual void step() = 0;

    // Start at scene 0 as the game does, or load one scene directly.
    virtual std::string boot() = 0;
    // Ends the game as quitting would (every object, the survivors of scene loads, the
    // services) and starts it again as a new launch on the same data folder.
    virtual std::string relaunch() = 0;
    virtual std::string loadScene(int index) = 0;

    // A pointer (0 is the mouse or the first finger; the driving bot's thumbs have ids of
    // their own) in screen pixels from the top-left corner, and keys by name.
    virtual std::string pointerDown(int id, const Vec2& screen) = 0;
    virtual std::string pointerMove(int id, const Vec2& screen) = 0;
    virtual std::string pointerUp(int id) = 0;
    virtual std::string key(const std::string& name, bool down) = 0;
    // The screen position of a UI element's centre; "" or why it has none.
    virtual std::string elementCentre(GameObject& element, Vec2& screen) = 0;
    // Where a finger would touch an object: a UI element's centre, or else the object's world
    // position seen through the main camera. "" or why it has no place on the screen.
    virtual std::string screenPointOf(GameObject& object, Vec2& screen) = 0;
    // Whether a press at the element's centre reaches it; if not, `instead` says what it
    // reaches.
    virtual bool reaches(GameObject& element, std::string& instead) = 0;
    // Moves a slider to `value` as a drag would (its notification fires on a change).
    virtual std::string slide(GameObject& slider, float value) = 0;

    // The simulated ad network's behaviour, "KEY=VALUE".
    virtual std::string configureAds(const std::string& setting) = 0;
    // How many events of this name the analytics client has sent.
    virtual int eventCount(const std::string& name) = 0;
    // Every ad load the simulated network has seen, in order.
    virtual std::vector<AdRequestSeen> adRequests() = 0;
    // Writes a picture of the screen (desktop only).
    virtual std::string screenshot(const std::string& file) = 0;
};

}  // namespace gw
