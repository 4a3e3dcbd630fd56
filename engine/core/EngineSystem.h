#pragma once

namespace gw {

class Engine;

// A part of the engine that plugs into the frame at fixed places: physics, UI input,
// audio, rendering. Components reach a system through Engine::system<T>().
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Step 1: input and UI events.
    virtual void input(Engine&) {}
    // Step 2, after each fixed update round: the physics step and its contact callbacks.
    virtual void physicsStep(Engine&, float /*dt*/) {}
    // Step 5, after the late updates (cameras, audio listeners).
    virtual void lateUpdate(Engine&) {}
    // Step 6, last: the frame's work is done (what it promised to keep is made durable here).
    virtual void frameEnd(Engine&) {}
    // Step 7: drawing (desktop only).
    virtual void render(Engine&) {}
};

}  // namespace gw
