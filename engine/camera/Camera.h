#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

// What a camera paints before drawing: the sky, one colour, or nothing (keeps what is there).
enum class CameraClear : int32_t { Skybox, SolidColor, DepthOnly, Nothing };

// A view into the scene from its object's position, looking along the object's forward
// (+Z) with +Y up. Screen points are pixels from the bottom-left corner of the screen, y up;
// their z is the distance in front of the camera in world units.
class Camera : public Component {
    GW_COMPONENT_DECL(Camera)

public:
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;  // cameras draw in rising depth; the highest ends on top
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height in world units

    void fields(Fields& f) override;

    // The current engine's main camera: the first enabled camera tagged "MainCamera", else
    // the first enabled one; null when none is enabled.
    static Camera* main();

    Vec2 screenSize() const;
    float aspect() const;
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    Vec3 worldToScreenPoint(const Vec3& world) const;
    // From the near plane through the screen point.
    Ray screenPointToRay(const Vec2& screen) const;

    // For drawing: world to camera space, and camera space to OpenGL clip space.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    void onEnable() override;
    void onDisable() override;

private:
    // Half the view's height and width at `distance` in front of the camera.
    Vec2 halfExtent(float distance) const;
};

}  // namespace gw
