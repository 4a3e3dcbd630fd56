#include "engine/physics/internal/QueryFilters.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>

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

namespace {

// How far the gathering box reaches beyond the first ray: past the farthest wheel of a machine.
constexpr btScalar kGatherReach = 6.f;

class Gatherer final : public btBroadphaseAabbCallback {
public:
    Gatherer(const QueryFilter& filter, std::vector<VehicleRaycaster::Candidate>& out)
        : filter_(filter), out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const PhysicsBody* body = bodyOfProxy(proxy);
        if (body && filter_.accepts(*body)) {
            // The tree's box of a moving body is a little larger than its own: the one the
            // world's ray test would check the ray against.
            const auto* leaf = static_cast<const btDbvtProxy*>(proxy)->leaf;
            const btVector3 lo = leaf ? leaf->volume.Mins() : proxy->m_aabbMin;
            const btVector3 hi = leaf ? leaf->volume.Maxs() : proxy->m_aabbMax;
            out_.push_back({static_cast<const btCollisionObject*>(proxy->m_clientObject), lo, hi});
        }
        return true;
    }

private:
    const QueryFilter& filter_;
    std::vector<VehicleRaycaster::Candidate>& out_;
};

bool inside(const btVector3& p, const btVector3& lo, const btVector3& hi) {
    return p.x() >= lo.x() && p.y() >= lo.y() && p.z() >= lo.z() && p.x() <= hi.x() &&
           p.y() <= hi.y() && p.z() <= hi.z();
}

}  // namespace

void VehicleRaycaster::gatherAround(const btVector3& from, const btVector3& to) {
    const btVector3 reach(kGatherReach, kGatherReach, kGatherReach);
    boxMin_ = from;
    boxMax_ = from;
    boxMin_.setMin(to);
    boxMax_.setMax(to);
    boxMin_ -= reach;
    boxMax_ += reach;
    candidates_.clear();
    Gatherer gatherer(filter_, candidates_);
    world_.getBroadphase()->aabbTest(boxMin_, boxMax_, gatherer);
    gathered_ = true;
}

void VehicleRaycaster::castAmongGathered(const btVector3& from, const btVector3& to,
                                         FilteredClosestRay& ray) {
    btTransform fromPose, toPose;
    fromPose.setIdentity();
    fromPose.setOrigin(from);
    toPose.setIdentity();
    toPose.setOrigin(to);
    for (const Candidate& c : candidates_) {
        btScalar along = 1.f;
        btVector3 normal;
        if (!btRayAabb(from, to, c.boxMin, c.boxMax, along, normal) &&
            !inside(from, c.boxMin, c.boxMax))
            continue;
        btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(c.object),
                                        c.object->getCollisionShape(),
                                        c.object->getWorldTransform(), ray);
    }
}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    FilteredClosestRay ray(from, to, filter_);
    if (!inStep_) {
        world_.rayTest(from, to, ray);
    } else {
        if (!gathered_ || !inside(from, boxMin_, boxMax_) || !inside(to, boxMin_, boxMax_))
            gatherAround(from, to);
        castAmongGathered(from, to, ray);
    }
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    // Every body of ours is a btRigidBody, which is what the vehicle expects back.
    return const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
}

}  // namespace gw::physics_detail
