/*
 * Keeps the list of enabled cameras, which cameras enter and leave themselves, and answers which
 * one is the main camera.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

namespace gw {

void CameraSystem::setScreenSize(Vec2 pixels) {
    // The floor of one pixel keeps Camera::aspect from dividing by zero.
    screenSize_ = glm::max(pixels, Vec2(1.f));
}

Camera* CameraSystem::mainCamera() const {
    for (Camera* c : cameras_)
        if (c->gameObject().compareTag("MainCamera")) return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void CameraSystem::add(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end())
        cameras_.push_back(camera);
}

void CameraSystem::remove(Camera* camera) {
    std::erase(cameras_, camera);
}

}  // namespace gw
