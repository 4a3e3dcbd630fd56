#include "game/construction/slidingstonescollision.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(slidingstonescollision);

// The crane is one body: its bucket, arm or tracks running into the rock all count as the
// object named "Cranes" that carries the body.
void slidingstonescollision::onCollisionEnter(const Collision& collision) {
    const GameObject* hit =
        collision.rigidbody ? &collision.rigidbody->gameObject() : collision.gameObject;
    if (!hit || hit->name() != "Cranes") return;
    gamemanager* gm = act::manager(*this);
    if (!gm || gm->rocksCounter > kMostRocks) return;
    if (gm->eightTutorialBool) {
        act::hide(gm->cranedownArmBtn);
        if (gm->cranedownArmBtn) act::stopPulse(*gm->cranedownArmBtn);
        act::show(gm->craneupArmBtn);
        if (gm->craneupArmBtn) act::pulse(*gm->craneupArmBtn);
        gm->leftTxtBool = true;
    }
    gm->craneRockTaken();
    act::show(gm->bucketrock);
    engine().destroy(&gameObject());
}

}  // namespace gw
