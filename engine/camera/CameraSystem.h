#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace gw {

class Camera;

// The enabled cameras, in the order they were enabled, and the size of the screen they draw
// to (the window on the desktop; a fixed landscape size headless).
class CameraSystem final : public EngineSystem {
public:
    explicit CameraSystem(Engine&) {}

    // Pixels; each side at least 1.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 pixels);

    const std::vector<Camera*>& cameras() const { return cameras_; }
    // The first enabled camera tagged "MainCamera", else the first enabled one, else null.
    Camera* mainCamera() const;

private:
    friend class Camera;
    void add(Camera* camera);
    void remove(Camera* camera);

    Vec2 screenSize_{1280.f, 720.f};
    std::vector<Camera*> cameras_;
};

}  // namespace gw
