#include "engine/fx/AimConstraint.h"

#include <glm/gtx/norm.hpp>

#include "engine/assets/ValidationContext.h"
#include "engine/core/Transform.h"

namespace gw {

GW_COMPONENT(AimConstraint);

void AimConstraint::fields(Fields& f) {
    Component::fields(f);
    f("target", target);
}

void AimConstraint::lateUpdate() {
    if (!target) return;
    Transform& self = transform();
    // The same poses give the same turn: nothing to do until the target or a transform above
    // this one moved (its own turn, which it writes, does not count). The target's stamp is
    // taken before the write, so a target that the turn itself moves is aimed at again.
    const Transform* at = target.get();
    const uint64_t targetStamp = at->worldVersion();
    if (at == aimedAt_ && targetStamp == targetStamp_ && self.worldVersion() == selfStamp_) return;
    aim(self);
    aimedAt_ = at;
    targetStamp_ = targetStamp;
    selfStamp_ = self.worldVersion();
}

void AimConstraint::aim(Transform& self) const {
    const Vec3 toTarget = target->position() - self.position();
    if (glm::length2(toTarget) < 1e-10f) return;  // on top of it: no direction to aim at
    const Quat parent = self.parent() ? self.parent()->rotation() : Quat(1.f, 0.f, 0.f, 0.f);
    const Vec3 local = glm::normalize(glm::inverse(parent) * toTarget);
    self.setLocalRotation(Quat(Vec3(0.f, 1.f, 0.f), local));
}

void AimConstraint::validate(ValidationContext& v) const {
    if (!target) v.fault("target", "is not set: the part has nothing to aim at");
}

}  // namespace gw
