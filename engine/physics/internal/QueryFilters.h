#pragma once

#include <cstdint>
#include <vector>

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/LayerMatrix.h"

namespace gw {
class Rigidbody;
}

namespace gw::physics_detail {

class PhysicsBody;
struct ColliderEntry;

// Which colliders a ray or overlap query may report.
struct QueryFilter {
    const LayerMatrix* layers = nullptr;
    uint32_t layerMask = 0xffffffffu;
    bool triggers = true;
    const Rigidbody* skipOwner = nullptr;  // nothing that moves with this body
    int asLayer = -1;                      // when set, also skip what this layer ignores

    bool accepts(const PhysicsBody& body) const;
    bool accepts(const ColliderEntry& entry) const;
};

// The closest accepted hit along a ray; compound children are checked one by one.
class FilteredClosestRay final : public btCollisionWorld::ClosestRayResultCallback {
public:
    FilteredClosestRay(const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : ClosestRayResultCallback(from, to), filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override;

    ColliderEntry* entry = nullptr;

private:
    QueryFilter filter_;
};

// Every accepted collider touching a probe object.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, const QueryFilter& filter)
        : probe_(&probe), filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int part0,
                             int index0, const btCollisionObjectWrapper* w1, int part1,
                             int index1) override;

    std::vector<ColliderEntry*> found;

private:
    const btCollisionObject* probe_;
    QueryFilter filter_;
};

// The wheels' ground probe: skips the vehicle itself, trigger volumes and ignored layers, and
// reports the body it hit so the wheels can push it.
//
// Within a step (between beginStep and endStep) the broadphase stands still and a vehicle's
// wheels lie a few metres apart, so the first wheel's ray gathers the accepted objects whose
// broadphase boxes reach into a box around it, and the rays that fall inside that box test
// only those, each against the object's box first and then its shape: one walk of the
// broadphase tree for the vehicle instead of one a wheel, which grew with the world's size.
class VehicleRaycaster final : public btVehicleRaycaster {
public:
    VehicleRaycaster(btCollisionWorld& world, const QueryFilter& filter)
        : world_(world), filter_(filter) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;

    void beginStep() { inStep_ = true, gathered_ = false; }
    void endStep() { inStep_ = false, gathered_ = false; }

    struct Candidate {
        const btCollisionObject* object;
        btVector3 boxMin, boxMax;  // the broadphase's box for it
    };

private:
    void gatherAround(const btVector3& from, const btVector3& to);
    void castAmongGathered(const btVector3& from, const btVector3& to, FilteredClosestRay& ray);

    btCollisionWorld& world_;
    QueryFilter filter_;
    bool inStep_ = false;
    bool gathered_ = false;
    btVector3 boxMin_, boxMax_;
    std::vector<Candidate> candidates_;
};

}  // namespace gw::physics_detail
