#include "engine/physics/internal/QueryFilters.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <utility>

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

// A ray against a box, worked out in the box's frame: where it enters the box (as a fraction
// of the ray) and the outward normal of the face it enters by. A ray that starts inside the
// box or misses it hits nothing, as for Bullet's test of a ray against a convex shape (which
// finds the same point by iterating, at many times the cost; the wheels cast rays at the
// flat boxes of the ground and the roads every step).
bool rayEntersBox(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                  btScalar& fraction, btVector3& normal) {
    const auto& box = static_cast<const btBoxShape&>(*object.getCollisionShape());
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btTransform& pose = object.getWorldTransform();
    const btVector3 a = pose.invXform(from);
    const btVector3 d = pose.invXform(to) - a;
    btScalar enter = 0.f, leave = 1.f;
    int axis = -1;
    btScalar side = 0.f;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        const btScalar inv = 1.f / d[i];
        btScalar t0 = (-half[i] - a[i]) * inv, t1 = (half[i] - a[i]) * inv;
        btScalar face = -1.f;  // the face the ray comes in by: the low one when it goes up
        if (t0 > t1) {
            std::swap(t0, t1);
            face = 1.f;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = face;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (axis < 0) return false;  // it starts inside
    btVector3 local(0, 0, 0);
    local[axis] = side;
    fraction = enter;
    normal = pose.getBasis() * local;
    return true;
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
        if (c.object->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            btVector3 boxNormal;
            if (rayEntersBox(from, to, *c.object, along, boxNormal) &&
                along < ray.m_closestHitFraction) {
                btCollisionWorld::LocalRayResult hit(c.object, nullptr, boxNormal, along);
                ray.addSingleResult(hit, true);
            }
            continue;
        }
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
