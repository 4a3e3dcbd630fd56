/*
 * Turns a standing tree into a carried one when the hook touches it: the standing tree is
 * destroyed and a fallen tree from the manager's list is shown instead.
 */
#include "game/construction/treeattachment.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(treeattachment);

void treeattachment::start() {
    gamemanager* gm = act::manager(*this);
    if (!gm || !gm->Kunda) return;
    // As a trigger the hook passes into the trees and reports the overlap instead of pushing
    // against them.
    if (auto* hook = gm->Kunda->getComponent<Collider>()) hook->isTrigger = true;
}

void treeattachment::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "KUNDA")) return;
    gamemanager* gm = act::manager(*this);
    // A tree already hooked must be delivered before the next one is taken.
    if (!gm || gm->leveltentreeOnceBool) return;
    // The returned number picks which entry of leveltenfallentree appears.
    const int32_t next = gm->treeHooked();
    act::show(gm->treeArrow);
    act::release(&gameObject());
    act::show(act::entry(gm->leveltenfallentree, next));
    engine().destroy(&gameObject());
}

}  // namespace gw
