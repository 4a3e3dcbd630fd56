#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gw {

class Component;

// What a method that scenes may call takes: nothing, or one value written in the scene (or,
// for a slider's notification, the slider's new value).
enum class ArgKind { None, Bool, Int, Float, String };

const char* argKindName(ArgKind kind);

// One argument, parsed from the scene's text by the method's ArgKind.
struct CallArgument {
    bool b = false;
    int32_t i = 0;
    float f = 0.f;
    std::string s;
};

// A method of a component that scene files may wire to a button, a hold control or a slider,
// by name: the scene editor's "call this on click" made data.
struct MethodInfo {
    using Invoke = std::function<void(Component&, const CallArgument&)>;
    using Check = std::function<std::string(const std::string&)>;

    MethodInfo() = default;
    MethodInfo(std::string n, ArgKind a, Invoke i, Check c = nullptr)
        : name(std::move(n)), arg(a), invoke(std::move(i)), checkArgument(std::move(c)) {}

    std::string name;
    ArgKind arg = ArgKind::None;
    Invoke invoke;
    // A text argument's rule beyond its kind ("" or what is wrong), which the validator runs on
    // every wired call: the link names of the build's settings, say. Calls are not refused by it.
    Check checkArgument;
};

// The visitor a component's methods() declaration talks to:
//   void methods(Methods& m) override { m("moveInputFunc", &TruckController::moveInputFunc); }
class Methods {
public:
    virtual ~Methods() = default;
    virtual void add(MethodInfo method) = 0;

    template <class C>
    Methods& operator()(const char* name, void (C::*m)()) {
        add({name, ArgKind::None, [m](Component& c, const CallArgument&) { (cast<C>(c).*m)(); }});
        return *this;
    }
    template <class C>
    Methods& operator()(const char* name, void (C::*m)(bool)) {
        add({name, ArgKind::Bool,
             [m](Component& c, const CallArgument& a) { (cast<C>(c).*m)(a.b); }});
        return *this;
    }
    template <class C>
    Methods& operator()(const char* name, void (C::*m)(int)) {
        add({name, ArgKind::Int,
             [m](Component& c, const CallArgument& a) { (cast<C>(c).*m)(a.i); }});
        return *this;
    }
    template <class C>
    Methods& operator()(const char* name, void (C::*m)(float)) {
        add({name, ArgKind::Float,
             [m](Component& c, const CallArgument& a) { (cast<C>(c).*m)(a.f); }});
        return *this;
    }
    template <class C>
    Methods& operator()(const char* name, void (C::*m)(const std::string&),
                        MethodInfo::Check check = nullptr) {
        add({name, ArgKind::String,
             [m](Component& c, const CallArgument& a) { (cast<C>(c).*m)(a.s); }, std::move(check)});
        return *this;
    }

private:
    template <class C>
    static C& cast(Component& c) {
        return static_cast<C&>(c);
    }
};

// The methods a component declares, in declared order.
std::vector<MethodInfo> methodsOf(Component& component);
// Parses `text` as the argument of `kind`; false (and `error`) when it does not fit.
bool parseArgument(ArgKind kind, const std::string& text, CallArgument& out, std::string& error);

}  // namespace gw
