/*
 * Copies a camera's matrices, pose and clear settings into a plain RenderView, which the renderer
 * then draws from without going back to the camera.
 */
#include "engine/render/RenderView.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace gw {

namespace {
ViewClear clearOf(CameraClear flags) {
    switch (flags) {
        case CameraClear::Skybox:
            return ViewClear::Sky;
        case CameraClear::SolidColor:
            return ViewClear::SolidColor;
        case CameraClear::DepthOnly:
            return ViewClear::DepthOnly;
        case CameraClear::Nothing:
            return ViewClear::Nothing;
    }
    // Reached only by a value outside the enumerators, which then clears to the background colour.
    return ViewClear::SolidColor;
}
}  // namespace

RenderView RenderView::of(const Camera& camera) {
    RenderView v;
    v.view = camera.viewMatrix();
    v.projection = camera.projectionMatrix();
    v.position = camera.transform().position();
    // Shadows are centred along this: a shadow distance of 40 aims 20 units ahead.
    v.forward = camera.transform().forward();
    v.clear = clearOf(camera.clearFlags);
    v.background = camera.backgroundColor;
    return v;
}

}  // namespace gw
