#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/fx/AnimatorTransition.h"

namespace gw {

// An animation controller: named states, bool parameters and the transitions between states
// that the parameters (or time in a state) trigger, all scene data. Headless it keeps which
// state is current; the desktop plays the state's motion. Transitions are checked once a
// frame in the late update (at most one a frame), on game time.
class Animator : public Component {
    GW_COMPONENT_DECL(Animator)

public:
    std::vector<std::string> states;
    std::string defaultState;              // "" for the first state
    std::vector<std::string> parameters;   // bool parameters, false at start
    std::vector<std::string> transitions;  // one AnimatorTransition line each

    // Raised with the state's name each time a state is entered.
    Event<const std::string&> stateEntered;

    void fields(Fields& f) override;

    // Switches to a state at once; false (with a warning) for an unknown state or while
    // the animator is not running.
    bool play(std::string_view state);
    void setBool(std::string_view parameter, bool value);
    bool getBool(std::string_view parameter) const;
    const std::string& currentState() const { return current_; }
    bool isInState(std::string_view state) const { return current_ == state; }
    // Game-time seconds since the current state was entered.
    double stateTime() const { return stateTime_; }

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    void build();
    bool checkTransition(size_t index, const AnimatorTransition& t) const;
    bool holds(const AnimatorTransition& t) const;
    void enter(const std::string& state);
    int parameterIndex(std::string_view name) const;
    bool hasState(std::string_view name) const;
    std::string where() const;

    std::vector<AnimatorTransition> parsed_;
    std::vector<char> values_;
    std::string current_;
    double stateTime_ = 0.0;
};

}  // namespace gw
