/*
 * Runs a small state machine over named states. Waking parses the transition lines into parsed_,
 * leaving out faulty ones, so later edits to the lines have no effect until the next build.
 * Enabling clears the parameters and enters the starting state; after that, play and the late
 * update both switch states through enter, which restarts the state's clock. Parameter values sit
 * in values_ at the same index as their names.
 */
#include "engine/fx/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gw {

GW_COMPONENT(Animator);

void Animator::fields(Fields& f) {
    Component::fields(f);
    f("states", states)("defaultState", defaultState)("parameters", parameters);
    f("transitions", transitions);
}

std::string Animator::where() const {
    return "Animator " + gameObject().path();
}

void Animator::awake() {
    build();
}

// Switched on again, an animator starts over: its default state, every parameter false.
void Animator::onEnable() {
    values_.assign(parameters.size(), 0);
    // An unknown default is logged and cleared, so the line below falls back to the first state.
    // With no states at all, the empty name is entered and no event is raised.
    if (!defaultState.empty() && !hasState(defaultState)) {
        Log::error(where() + ": default state \"" + defaultState + "\" is not one of its states");
        defaultState.clear();
    }
    const std::string first = defaultState.empty() && !states.empty() ? states[0] : defaultState;
    enter(first);
}

void Animator::build() {
    parsed_.clear();
    for (size_t i = 0; i < transitions.size(); ++i) {
        AnimatorTransition t;
        const std::string error = AnimatorTransition::parse(transitions[i], t);
        if (!error.empty()) {
            Log::error(where() + ": transition " + std::to_string(i) + " \"" + transitions[i] +
                       "\": " + error);
            continue;
        }
        if (checkTransition(i, t)) parsed_.push_back(std::move(t));
    }
}

bool Animator::checkTransition(size_t index, const AnimatorTransition& t) const {
    auto fault = [&](const std::string& what) {
        Log::error(where() + ": transition " + std::to_string(index) + " \"" + transitions[index] +
                   "\": " + what);
        return false;
    };
    if (t.from != AnimatorTransition::kAnyState && !hasState(t.from))
        return fault("no state \"" + t.from + "\"");
    if (!hasState(t.to)) return fault("no state \"" + t.to + "\"");
    for (const AnimatorCondition& c : t.conditions)
        if (parameterIndex(c.parameter) < 0) return fault("no parameter \"" + c.parameter + "\"");
    return true;
}

bool Animator::play(std::string_view state) {
    if (!isActiveAndEnabled()) {
        Log::warning(where() + ": cannot play \"" + std::string(state) + "\" while inactive");
        return false;
    }
    if (!hasState(state)) {
        Log::warning(where() + ": no state \"" + std::string(state) + "\"");
        return false;
    }
    enter(std::string(state));
    return true;
}

void Animator::setBool(std::string_view parameter, bool value) {
    const int i = parameterIndex(parameter);
    if (i < 0) {
        Log::warning(where() + ": no parameter \"" + std::string(parameter) + "\"");
        return;
    }
    // values_ is only sized on enabling, so it may still be shorter than parameters here; getBool
    // reads a missing slot as false.
    if (values_.size() < parameters.size()) values_.resize(parameters.size(), 0);
    values_[static_cast<size_t>(i)] = value;
}

bool Animator::getBool(std::string_view parameter) const {
    const int i = parameterIndex(parameter);
    return i >= 0 && static_cast<size_t>(i) < values_.size() && values_[static_cast<size_t>(i)];
}

void Animator::lateUpdate() {
    stateTime_ += Time::deltaTime();
    // Transitions are tried in the order they were written, so the earlier one wins when several
    // hold.
    for (const AnimatorTransition& t : parsed_) {
        // A "*" transition is skipped when its target is already current; otherwise "* -> Idle
        // when !forward" would enter Idle again each frame and keep its clock at zero. A
        // transition that names its own state as the target does restart it.
        const bool fromHere =
            t.from == current_ || (t.from == AnimatorTransition::kAnyState && t.to != current_);
        if (fromHere && holds(t)) {
            enter(t.to);
            return;
        }
    }
}

bool Animator::holds(const AnimatorTransition& t) const {
    // With "after 1.5" and frames of 0.5 s, this first passes on the third frame. Without
    // conditions, all_of is true and the time alone decides.
    if (t.after >= 0.f && stateTime_ < t.after) return false;
    return std::all_of(
        t.conditions.begin(), t.conditions.end(),
        [this](const AnimatorCondition& c) { return getBool(c.parameter) == c.value; });
}

void Animator::enter(const std::string& state) {
    // State and clock are set before the event, so listeners that ask the animator see the new
    // state.
    current_ = state;
    stateTime_ = 0.0;
    if (!state.empty()) stateEntered.invoke(current_);
}

int Animator::parameterIndex(std::string_view name) const {
    const auto it = std::find(parameters.begin(), parameters.end(), name);
    return it == parameters.end() ? -1 : static_cast<int>(it - parameters.begin());
}

bool Animator::hasState(std::string_view name) const {
    return std::find(states.begin(), states.end(), name) != states.end();
}

}  // namespace gw
