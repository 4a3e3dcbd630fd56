#pragma once

#include <string>
#include <vector>

namespace gw {

// A condition of `expect` and `until`, already split into its words.
struct Condition {
    enum class Kind {
        Active,       // active PATH
        Inactive,     // inactive PATH
        Exists,       // exists PATH
        Missing,      // missing PATH
        Tappable,     // tappable PATH: a tap on its centre reaches it
        Focused,      // focused PATH: the keyboard and gamepad focus is on it
        Text,         // text PATH OP "..."
        Field,        // PATH COMPONENT.FIELD OP VALUE
        Scene,        // scene OP N
        TimeScale,    // timescale OP X
        Pref,         // pref KEY TYPE OP VALUE
        PrefMissing,  // pref KEY missing: nothing is saved under KEY
        AdRequests,   // adrequests FORMAT OP N: how many loads of that format the network saw
        AdExtra,      // adrequests FORMAT KEY OP VALUE: each of them carried the extra so
        Event,        // event NAME
        Events,       // events NAME OP N: how many were sent
        Log,          // log "TEXT"
        Logs,         // logs "TEXT" OP N: how many lines contain it
    };
    Kind kind = Kind::Exists;
    bool negated = false;  // "not CONDITION"
    std::string path;      // object path, or the pref key, event name, log text or ad format
    std::string member;    // COMPONENT.FIELD[.x]; the pref type; the ad request's extra
    std::string op;        // == != < <= > >=
    std::string value;     // as written (quotes removed from strings)
    bool valueIsString = false;
};

// One line of a scenario.
struct Command {
    enum class Kind {
        Frames,
        Wait,
        Until,
        Boot,
        Relaunch,
        Scene,
        Tap,
        Press,
        Release,
        Slide,
        PointerDown,
        PointerMove,
        PointerUp,
        Drag,
        Drive,
        Key,
        Pad,
        Get,
        Expect,
        PrefSet,
        Place,
        Ads,
        Seed,
        Screenshot,
    };
    Kind kind = Kind::Frames;
    int line = 0;
    std::string text;               // the line as written, for messages
    std::vector<std::string> args;  // the words after the command
    Condition condition;            // Until, Expect, and Drive's `until`
    bool hasCondition = false;      // Drive: an `until` was given
    double within = 30.0;           // Until and Drive: seconds before it fails
    // PointerDown and PointerMove `at PATH`, Drag's two ends, Drive's machine and its route
    // or target.
    std::vector<std::string> paths;
    bool along = false;                 // Drive: along a route (else straight to one object)
    bool fromNearest = false;           // Drive along `from nearest`: joins the route midway
    std::vector<std::string> controls;  // Drive `with`: forward, reverse, left, right, brake
    double seconds = 0.0;               // Drag `in S`; 0: at a finger's speed
};

struct Scenario {
    std::vector<Command> commands;
};

}  // namespace gw
