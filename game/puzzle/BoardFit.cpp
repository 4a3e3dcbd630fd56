/*
 * Sizes the orthographic camera at start and again in each late update, so a changed aspect ratio
 * is picked up while the scene runs.
 */
#include "game/puzzle/BoardFit.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

namespace gw {

GW_COMPONENT(BoardFit);

void BoardFit::fields(Fields& f) {
    Component::fields(f);
    f("halfWidth", halfWidth)("halfHeight", halfHeight);
}

void BoardFit::fit() {
    auto* camera = gameObject().getComponent<Camera>();
    if (!camera || camera->aspect() <= 0.f) return;
    // With 9.6 by 5.4, an aspect of 4:3 gives max(5.4, 7.2) = 7.2, so the width decides; at 2:1 it
    // is max(5.4, 4.8) = 5.4.
    camera->orthographicSize = std::max(halfHeight, halfWidth / camera->aspect());
}

}  // namespace gw
