/*
 * Maps points between screen pixels, camera space and the world, and builds the matching matrices
 * for drawing. Both point conversions and the orthographic projection take their view size from
 * halfExtent, so picking and drawing agree. A camera joins the CameraSystem on enable and leaves
 * it on disable; the system holds the screen size and picks the main camera.
 */
#include "engine/camera/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"

namespace gw {

GW_COMPONENT(Camera);

namespace {
const EnumNames kClearNames{{"skybox", "solidColor", "depthOnly", "nothing"}};
}  // namespace

void Camera::fields(Fields& f) {
    Component::fields(f);
    f.enumeration("clearFlags", clearFlags, kClearNames);
    f("backgroundColor", backgroundColor)("fieldOfView", fieldOfView);
    f("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane)("depth", depth);
    f("orthographic", orthographic)("orthographicSize", orthographicSize);
}

Camera* Camera::main() {
    if (!Engine::hasCurrent()) return nullptr;
    auto* sys = Engine::current().findSystem<CameraSystem>();
    return sys ? sys->mainCamera() : nullptr;
}

void Camera::onEnable() {
    engine().system<CameraSystem>().add(this);
}

void Camera::onDisable() {
    if (auto* sys = engine().findSystem<CameraSystem>()) sys->remove(this);
}

Vec2 Camera::screenSize() const {
    return engine().system<CameraSystem>().screenSize();
}

float Camera::aspect() const {
    const Vec2 s = screenSize();
    return s.x / s.y;
}

Vec2 Camera::halfExtent(float distance) const {
    // For a perspective view this is the height of a triangle from the eye: at 60 degrees and
    // distance 10 it is tan(30) * 10, about 5.77. The orthographic size ignores the distance.
    const float h =
        orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad) * distance;
    return {h * aspect(), h};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    const Vec2 size = screenSize();
    // Pixels become -1..1 across the screen: on 1280 x 720, pixel (960, 540) gives (0.5, 0.5),
    // halfway from the centre to the top right corner.
    const Vec2 ndc = Vec2(screen.x, screen.y) / size * 2.f - 1.f;
    const Vec2 half = halfExtent(screen.z);
    const Vec3 local(ndc.x * half.x, ndc.y * half.y, screen.z);
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    // A perspective view widens with distance; an orthographic one does not.
    const float z = orthographic ? 1.f : (std::fabs(local.z) < 1e-6f ? 1e-6f : local.z);
    // Behind the camera z is negative, which mirrors the point through the screen centre, so x and
    // y mean something only when the returned z is positive.
    const Vec2 ndc = Vec2(local.x, local.y) / (halfExtent(1.f) * z);
    const Vec2 pixels = (ndc + 1.f) * 0.5f * screenSize();
    return {pixels.x, pixels.y, local.z};
}

Ray Camera::screenPointToRay(const Vec2& screen) const {
    const Vec3 start = screenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {start, transform().forward()};
    return {start, glm::normalize(start - transform().position())};
}

Mat4 Camera::viewMatrix() const {
    // The object's scale is left out, so a scaled parent or object does not stretch the view.
    const Mat4 pose =
        glm::translate(Mat4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const Vec2 h = halfExtent(1.f);
        return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect(), nearClipPlane, farClipPlane);
}

}  // namespace gw
