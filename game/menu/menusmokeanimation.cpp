/*
 * Steps an image through a run of sprites on a repeating timer that starts when the object is
 * enabled, keeping the index between runs so the cycle goes on from where it stopped.
 */
#include "game/menu/menusmokeanimation.h"

#include "engine/assets/ValidationContext.h"
#include "engine/ui/Image.h"

GW_COMPONENT(menusmokeanimation);

void menusmokeanimation::fields(gw::Fields& f) {
    Component::fields(f);
    f("smokeImg", smokeImg).assets("smokeSprite", smokeSprite, gw::AssetKind::Sprite);
    f("i", i);
}

void menusmokeanimation::validate(gw::ValidationContext& v) const {
    if (!smokeImg) v.fault("smokeImg", "the smoke image is not set");
    if (smokeSprite.size() < kFrames)
        v.fault("smokeSprite", "has " + std::to_string(smokeSprite.size()) +
                                   " frames; the smoke needs " + std::to_string(kFrames));
}

void menusmokeanimation::onEnable() {
    // The first frame shows at once, the next ones every frame time after.
    showNextFrame();
    invokeRepeating([this] { showNextFrame(); }, kFrameTime, kFrameTime);
}

void menusmokeanimation::showNextFrame() {
    if (smokeImg && i >= 0 && static_cast<size_t>(i) < smokeSprite.size())
        smokeImg->sprite = smokeSprite[static_cast<size_t>(i)];
    // From 0 the index runs 1, 2, 3, 4 and back to 0. It moves on even when no sprite could be
    // set, so an absent frame costs one beat and does not stall the cycle.
    i = i == kFrames - 1 ? 0 : i + 1;
}
