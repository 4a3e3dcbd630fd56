#include "engine/physics/internal/QueryFilters.h"

#include "engine/physics/internal/Entries.h"
#include "engine/physics/internal/PhysicsBody.h"

namespace gw::physics_detail {

namespace {

const PhysicsBody* bodyOfProxy(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<const PhysicsBody*>(object->getUserPointer()) : nullptr;
}

}  // namespace

bool QueryFilter::accepts(const PhysicsBody& body) const {
    if (skipOwner && body.owner == skipOwner) return false;
    if (!triggers && body.role == PhysicsBody::Role::Trigger) return false;
    if (!(layerMask & body.layerMask)) return false;
    return asLayer < 0 || layers->anyAllowed(LayerMatrix::bit(asLayer), body.layerMask);
}

bool QueryFilter::accepts(const ColliderEntry& entry) const {
    if (!(layerMask & LayerMatrix::bit(entry.layer))) return false;
    return asLayer < 0 || !layers->ignored(asLayer, entry.layer);
}

bool FilteredClosestRay::needsCollision(btBroadphaseProxy* proxy) const {
    const PhysicsBody* body = bodyOfProxy(proxy);
    return body && filter_.accepts(*body);
}

btScalar FilteredClosestRay::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                             bool normalInWorld) {
    const auto* body = static_cast<const PhysicsBody*>(result.m_collisionObject->getUserPointer());
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = body ? body->entryAt(child) : nullptr;
    if (!e || !filter_.accepts(*e)) return m_closestHitFraction;
    entry = e;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
}

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const PhysicsBody* body = bodyOfProxy(proxy);
    return body && filter_.accepts(*body);
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint& point,
                                           const btCollisionObjectWrapper* w0, int, int index0,
                                           const btCollisionObjectWrapper* w1, int, int index1) {
    if (point.getDistance() > 0.f) return 0.f;
    const bool probeFirst = w0->getCollisionObject() == probe_;
    const btCollisionObject* other =
        probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    const auto* body = static_cast<const PhysicsBody*>(other->getUserPointer());
    ColliderEntry* e = body ? body->entryAt(probeFirst ? index1 : index0) : nullptr;
    if (e && filter_.accepts(*e)) found.push_back(e);
    return 0.f;
}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    FilteredClosestRay ray(from, to, filter_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    // Every body of ours is a btRigidBody, which is what the vehicle expects back.
    return const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
}

}  // namespace gw::physics_detail
