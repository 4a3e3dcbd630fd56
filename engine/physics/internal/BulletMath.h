#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace gw::physics_detail {

inline btVector3 toBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// glm keeps w first, Bullet last.
inline btQuaternion toBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat toGlm(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

inline btTransform poseOf(const Vec3& position, const Quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}
// An object's world pose without its scale: the frame its body moves in.
inline btTransform poseOf(const Transform& t) {
    return poseOf(t.position(), t.rotation());
}
inline btTransform translation(const btVector3& v) {
    return btTransform(btQuaternion::getIdentity(), v);
}

}  // namespace gw::physics_detail
