#include "engine/physics/internal/PhysicsScene.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/QueryFilters.h"
#include "engine/physics/internal/VehicleRig.h"

namespace gw::physics_detail {

namespace {

constexpr float kWakeMargin = 0.05f;  // m around a body that moved or left
// Pools of Bullet's collision configuration, in objects: the busiest level (the landslide's
// rubble) keeps some 60 pairs of colliders touching at once.
constexpr int kManifoldPool = 256;   // contact manifolds
constexpr int kAlgorithmPool = 256;  // collision algorithms
// A move by code larger than this within one step is a jump, not a sweep: the body gets
// there without the enormous velocity the sweep would give it.
constexpr float kJumpDistance = 2.f;      // m
constexpr float kJumpAngle = 1.0471976f;  // rad, 60°

bool isJump(const btTransform& from, const btTransform& to) {
    if ((to.getOrigin() - from.getOrigin()).length2() > kJumpDistance * kJumpDistance) return true;
    return from.getRotation().angleShortestPath(to.getRotation()) > kJumpAngle;
}

// Children of compound bodies on layers that ignore each other skip their narrow phase.
bool childShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ea = static_cast<const ColliderEntry*>(a->getUserPointer());
    const auto* eb = static_cast<const ColliderEntry*>(b->getUserPointer());
    if (!ea || !eb) return true;
    return !ea->layers->ignored(ea->layer, eb->layer);
}

// The newest version stamp from `t` up to (not including) `stop`.
uint64_t stampUpTo(const Transform& t, const Transform* stop) {
    uint64_t v = 0;
    for (const Transform* x = &t; x && x != stop; x = x->parent()) v = std::max(v, x->version());
    return v;
}

int depthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

PhysicsBody* bodyOfProxy(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

class Waker final : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        btRigidBody* body = btRigidBody::upcast(object);
        if (body && !body->isStaticOrKinematicObject()) body->activate(true);
        return true;
    }
};

// Bullet wakes every sleeping body that shares a contact manifold with a kinematic body, even a
// manifold with no point left in it (a child shape's bounds overlap the other body's) and even
// when the kinematic body stands still: a crane slewing above resting rocks keeps them awake
// for ever, since kinematic bodies never sleep. This world wakes only what a moving kinematic
// body touches (a point in the manifold) and keeps its kinematic bodies out of Bullet's island
// pass; what rested on a kinematic body that moves away is woken when it moves
// (PhysicsScene::wakeTouching).
class World final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void solveConstraints(btContactSolverInfo& info) override {
        btDispatcher& dispatcher = *getDispatcher();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
            if (m.getNumContacts() == 0) continue;
            wakeIfTouched(*m.getBody0(), *m.getBody1());
            wakeIfTouched(*m.getBody1(), *m.getBody0());
        }
        hidden_.clear();
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            if (btRigidBody* b = m_nonStaticRigidBodies[i]; awakeKinematic(*b)) {
                hidden_.emplace_back(b, b->getActivationState());
                b->forceActivationState(ISLAND_SLEEPING);
            }
        btDiscreteDynamicsWorld::solveConstraints(info);
        for (auto [b, state] : hidden_) b->forceActivationState(state);
    }

private:
    static bool awakeKinematic(const btCollisionObject& o) {
        return o.isKinematicObject() && o.getActivationState() != ISLAND_SLEEPING;
    }
    // Bullet gives a kinematic body the velocity of its move in this step.
    static bool moving(const btCollisionObject& o) {
        const btRigidBody* b = btRigidBody::upcast(&o);
        return b && (!b->getLinearVelocity().isZero() || !b->getAngularVelocity().isZero());
    }
    static void wakeIfTouched(const btCollisionObject& kinematic, const btCollisionObject& other) {
        if (awakeKinematic(kinematic) && kinematic.hasContactResponse() && moving(kinematic))
            const_cast<btCollisionObject&>(other).activate();
    }

    std::vector<std::pair<btRigidBody*, int>> hidden_;
};

}  // namespace

// Decides which pairs of bodies Bullet looks at, in place of its collision groups.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsScene& scene) : scene_(scene) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsBody* a = bodyOfProxy(p0);
        const PhysicsBody* b = bodyOfProxy(p1);
        return !a || !b || scene_.shouldPair(*a, *b);
    }

private:
    const PhysicsScene& scene_;
};

PhysicsScene::PhysicsScene(Engine& engine)
    : engine_(engine), dt_(static_cast<float>(engine.time().fixedDeltaTime)) {
    // Bullet's default pools (4096 contact manifolds and as many collision algorithms, some
    // 4 MB) are written through when the world is made: a tenth of loading a construction level
    // headless. Past a pool Bullet takes its objects from the heap, so smaller pools
    // change nothing but where they live.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kManifoldPool;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPool;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<World>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                     config_.get());
    world_->setGravity(btVector3(0, -9.81f, 0));
    // Only what may have moved gets its bounds again each step: Bullet puts static objects to
    // sleep, and a static collider that code moves has its bounds updated when it is synced
    // (syncStandalone); a track's hundreds of still barriers and props cost nothing a step.
    world_->setForceUpdateAllAabbs(false);
    pairFilter_ = std::make_unique<PairFilter>(*this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
    gCompoundChildShapePairCallback = &childShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &childShapesMayTouch;
    engine_.setTransformWatcher(this);
}

PhysicsScene::~PhysicsScene() {
    if (engine_.transformWatcher() == this) engine_.setTransformWatcher(nullptr);
    // Components normally leave before the engine's systems go; let go of any that did not.
    for (auto& b : bodies_) b->rigidbody->body_ = nullptr;
    for (auto& e : colliders_) e->collider->entry_ = nullptr;
    for (auto& w : wheels_) w->wheel->entry_ = nullptr;
    bodies_.clear();
    standalone_.clear();
    colliders_.clear();
    wheels_.clear();
}

BodySettings PhysicsScene::settingsOf(const Rigidbody& rb) {
    return {rb.mass,        rb.drag,         rb.angularDrag,          rb.useGravity,
            rb.isKinematic, rb.centerOfMass, rb.automaticCenterOfMass};
}

uint64_t PhysicsScene::parentStamp(const Transform& t) {
    return t.parent() ? stampUpTo(*t.parent(), nullptr) : 0;
}

// ---------------------------------------------------------------- registration

void PhysicsScene::addRigidbody(Rigidbody& rb) {
    auto b = std::make_unique<PhysicsBody>(*this, PhysicsBody::Role::Body, rb.transform());
    b->rigidbody = &rb;
    b->owner = &rb;
    rb.body_ = b.get();
    bodies_.push_back(std::move(b));
    // Colliders below it that were static (or moved with a body further up) now move with it.
    markSubtree(rb.gameObject());
}

void PhysicsScene::removeRigidbody(Rigidbody& rb) {
    PhysicsBody* b = rb.body_;
    if (!b) return;
    for (ColliderEntry* e : b->colliders) {
        e->body = nullptr;
        e->owner = nullptr;
        markDirty(*e);
    }
    for (WheelEntry* w : b->wheels) {
        w->body = nullptr;
        w->dirty = true;
    }
    for (auto& s : standalone_)
        if (s->owner == &rb) {
            s->owner = nullptr;
            s->colliders[0]->owner = nullptr;
            markDirty(*s->colliders[0]);
        }
    rb.body_ = nullptr;
    std::erase_if(bodies_, [b](const auto& p) { return p.get() == b; });
    structureDirty_ = true;
}

void PhysicsScene::addCollider(Collider& c) {
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    e->ref = &c;
    e->id = nextId_++;
    e->layers = &layers_;
    c.entry_ = e.get();
    colliders_.push_back(std::move(e));
    structureDirty_ = true;
}

void PhysicsScene::removeCollider(Collider& c) {
    ColliderEntry* e = c.entry_;
    if (!e) return;
    // It leaves without exits: nothing reports a collider that is gone.
    contacts_.forget(e->id);
    PhysicsBody* body = e->body && e->body->role == PhysicsBody::Role::Body ? e->body : nullptr;
    unplace(*e);
    // A body must never keep a shape whose collider is gone, so it is rebuilt at once.
    if (body) body->rebuild();
    c.entry_ = nullptr;
    std::erase_if(colliders_, [e](const auto& p) { return p.get() == e; });
}

void PhysicsScene::addWheel(WheelCollider& w) {
    auto e = std::make_unique<WheelEntry>();
    e->wheel = &w;
    e->id = nextId_++;
    w.entry_ = e.get();
    wheels_.push_back(std::move(e));
    structureDirty_ = true;
}

void PhysicsScene::removeWheel(WheelCollider& w) {
    WheelEntry* e = w.entry_;
    if (!e) return;
    if (PhysicsBody* b = e->body) {
        std::erase(b->wheels, e);
        rebuildVehicle(*b);
    }
    w.entry_ = nullptr;
    std::erase_if(wheels_, [e](const auto& p) { return p.get() == e; });
}

void PhysicsScene::markDirty(ColliderEntry& e) {
    e.dirty = true;
    structureDirty_ = true;
}

void PhysicsScene::markSubtree(GameObject& root) {
    for (Collider* c : root.getComponentsInChildren<Collider>(true))
        if (c->entry_) markDirty(*c->entry_);
    for (WheelCollider* w : root.getComponentsInChildren<WheelCollider>(true))
        if (w->entry_) w->entry_->dirty = true;
    structureDirty_ = true;
}

Rigidbody* PhysicsScene::ownerOf(const Component& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().getComponent<Rigidbody>(); rb && rb->body_) return rb;
    return nullptr;
}

// ---------------------------------------------------------------- placing

void PhysicsScene::flush() {
    if (!structureDirty_) return;
    for (auto& e : colliders_)
        if (e->dirty) place(*e);
    for (auto& b : bodies_)
        if (b->dirty) b->rebuild();
    for (auto& w : wheels_)
        if (w->dirty) placeWheel(*w);
    for (auto& b : bodies_)
        if (b->wheelsDirty) rebuildVehicle(*b);
    structureDirty_ = false;
}

void PhysicsScene::unplace(ColliderEntry& e) {
    PhysicsBody* b = e.body;
    if (!b) return;
    e.body = nullptr;
    if (b->role != PhysicsBody::Role::Body) {
        removeStandalone(b);
        return;
    }
    std::erase(b->colliders, &e);
    if (e.shape) b->retired.push_back(std::move(e.shape));
    b->dirty = true;
    structureDirty_ = true;
}

void PhysicsScene::removeStandalone(PhysicsBody* record) {
    std::erase(toSync_, record);
    auto [from, to] = standaloneOn_.equal_range(record->transform);
    for (auto it = from; it != to; ++it)
        if (it->second == record) {
            standaloneOn_.erase(it);
            break;
        }
    std::erase_if(standalone_, [record](const auto& p) { return p.get() == record; });
}

void PhysicsScene::place(ColliderEntry& e) {
    e.dirty = false;
    unplace(e);
    Collider& c = *e.collider;
    const Transform& t = c.transform();
    e.applied = c.shape();
    e.appliedTrigger = c.isTrigger;
    e.appliedScale = t.lossyScale();
    e.layer = c.gameObject().layer();
    // Terrain is ground: it stays static whatever is above it.
    Rigidbody* rb = e.applied.kind == ShapeDesc::Kind::Heightfield ? nullptr : ownerOf(c);
    e.owner = rb;
    const bool child = rb && !e.appliedTrigger;
    std::string error;
    e.shape = buildShape(e.applied, e.appliedScale, child, error);
    if (!e.shape) {
        // It stays out of the world until its data changes.
        Log::error(c.gameObject().path() + ": " + c.type().name + ": " + error);
        return;
    }
    e.shape->shape->setUserPointer(&e);
    if (child) {
        PhysicsBody& b = *rb->body_;
        auto at = std::lower_bound(
            b.colliders.begin(), b.colliders.end(), &e,
            [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
        b.colliders.insert(at, &e);
        e.body = &b;
        e.bodyPart = true;
        e.stamp = stampUpTo(t, b.transform);
        b.dirty = true;
        return;
    }
    const auto role = e.appliedTrigger ? PhysicsBody::Role::Trigger : PhysicsBody::Role::Static;
    auto record = std::make_unique<PhysicsBody>(*this, role, c.transform());
    record->owner = rb;
    record->order = nextOrder_++;
    record->colliders.push_back(&e);
    e.body = record.get();
    e.bodyPart = false;
    c.transform().watch();
    e.stamp = t.worldVersion();
    // A trigger carried by a body moves every step, so Bullet treats it as kinematic.
    record->buildStandalone(rb != nullptr);
    standaloneOn_.emplace(record->transform, record.get());
    standalone_.push_back(std::move(record));
}

void PhysicsScene::placeWheel(WheelEntry& w) {
    w.dirty = false;
    if (PhysicsBody* old = w.body) {
        std::erase(old->wheels, &w);
        old->wheelsDirty = true;
        w.body = nullptr;
    }
    w.stamp = w.wheel->transform().worldVersion();
    Rigidbody* rb = ownerOf(*w.wheel);
    if (!rb) {
        Log::warning(w.wheel->gameObject().path() +
                     ": WheelCollider: no Rigidbody on it or above it, so it carries nothing");
        return;
    }
    PhysicsBody& b = *rb->body_;
    auto at =
        std::lower_bound(b.wheels.begin(), b.wheels.end(), &w,
                         [](const WheelEntry* x, const WheelEntry* y) { return x->id < y->id; });
    b.wheels.insert(at, &w);
    w.body = &b;
    b.wheelsDirty = true;
    measureWheel(w);
}

void PhysicsScene::measureWheel(WheelEntry& w) {
    const Transform& t = w.wheel->transform();
    const Transform& chassis = *w.body->transform;
    const btTransform rel =
        poseOf(chassis).inverse() * poseOf(t.transformPoint(w.wheel->center), t.rotation());
    w.top = rel.getOrigin();
    w.rotation = rel.getRotation();
    w.appliedCenter = w.wheel->center;
    w.stamp = stampUpTo(t, &chassis);
}

void PhysicsScene::rebuildVehicle(PhysicsBody& b) {
    b.wheelsDirty = false;
    if (!b.bt) return;
    if (b.wheels.empty()) {
        if (b.vehicle) {
            b.vehicle.reset();
            if (!b.applied.kinematic) b.bt->forceActivationState(ACTIVE_TAG);
        }
        return;
    }
    if (!b.vehicle) b.vehicle = std::make_unique<VehicleRig>(*this, b);
    b.vehicle->rebuild();
    b.bt->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsScene::reAdd(PhysicsBody& b) {
    if (!b.inWorld) return;
    b.removeFromWorld();
    b.addToWorld();
    if (b.dynamic()) b.bt->activate(true);
}

// ---------------------------------------------------------------- polling edits

void PhysicsScene::pollBodies() {
    for (auto& up : bodies_) {
        PhysicsBody& b = *up;
        if (!b.bt || b.dirty) continue;
        Rigidbody& rb = *b.rigidbody;
        // Code that writes a centre of mass means it, automatic or not.
        if (rb.automaticCenterOfMass && rb.centerOfMass != b.applied.centerOfMass)
            rb.automaticCenterOfMass = false;
        const BodySettings s = settingsOf(rb);
        if (s == b.applied && b.appliedDt == dt_) continue;
        if (s.mass != b.applied.mass || s.kinematic != b.applied.kinematic ||
            s.centerOfMass != b.applied.centerOfMass || s.automatic != b.applied.automatic) {
            b.rebuild();
            structureDirty_ = true;
            continue;
        }
        if (s.drag != b.applied.drag || s.angularDrag != b.applied.angularDrag ||
            b.appliedDt != dt_) {
            b.applied.drag = s.drag;
            b.applied.angularDrag = s.angularDrag;
            b.setDamping(dt_);
        }
        if (s.useGravity != b.applied.useGravity) {
            b.applied.useGravity = s.useGravity;
            b.applyGravitySetting();
            b.bt->activate(true);
        }
    }
}

void PhysicsScene::pollColliders() {
    // Layers change rarely: they are compared only after some object's layer changed.
    const bool relayered = GameObject::layerChanges() != seenLayerChanges_;
    seenLayerChanges_ = GameObject::layerChanges();
    // Which body a collider moves with changes only with the hierarchy (or with a Rigidbody
    // coming or going, which marks its colliders to be placed again).
    rehung_ = Transform::hierarchyChanges() != seenHierarchyChanges_;
    seenHierarchyChanges_ = Transform::hierarchyChanges();
    // The colliders' own settings, likewise, only after some setting was written.
    const bool edited = ColliderEdits::count() != seenColliderEdits_;
    seenColliderEdits_ = ColliderEdits::count();
    if (edited || relayered)
        for (auto& e : colliders_)
            if (!e->dirty) pollSettings(*e, relayered);
    // A static or a trigger on its own hears of its moves (pollMoved); the parts of a body
    // are looked at here.
    for (auto& b : bodies_)
        for (ColliderEntry* e : b->colliders)
            if (!e->dirty) pollPart(*e);
    pollMoved();
    for (auto& b : bodies_) {
        if (!b->childMoved) continue;
        b->childMoved = false;
        if (b->dirty || !b->bt) continue;
        if (!b->updateChildPoses()) {
            b->rebuild();
            structureDirty_ = true;
        }
    }
}

void PhysicsScene::pollSettings(ColliderEntry& e, bool relayered) {
    Collider& c = *e.collider;
    if (c.isTrigger != e.appliedTrigger || !c.hasShape(e.applied)) {
        markDirty(e);
        return;
    }
    if (const int layer = relayered ? c.gameObject().layer() : e.layer; layer != e.layer) {
        e.layer = layer;
        if (e.body) {
            e.body->updateLayerMask();
            reAdd(*e.body);
        }
    }
}

void PhysicsScene::pollPart(ColliderEntry& e) {
    const Transform& t = e.collider->transform();
    PhysicsBody& b = *e.body;
    if (&t == b.transform) return;
    const uint64_t s = stampUpTo(t, b.transform);
    if (s == e.stamp) return;
    e.stamp = s;
    followMove(e);
}

void PhysicsScene::transformMoved(Transform& t) {
    moved_.emplace_back(&t);
    // Without steps (time stopped) the same transforms come again and again: keep each once.
    if (moved_.size() > 64 + 4 * standalone_.size()) {
        std::erase_if(moved_, [](const Ref<Transform>& r) { return !r; });
        std::sort(
            moved_.begin(), moved_.end(),
            [](const Ref<Transform>& x, const Ref<Transform>& y) { return x.get() < y.get(); });
        moved_.erase(std::unique(moved_.begin(), moved_.end(),
                                 [](const Ref<Transform>& x, const Ref<Transform>& y) {
                                     return x.get() == y.get();
                                 }),
                     moved_.end());
    }
}

// The statics and triggers on transforms that moved since the last step.
void PhysicsScene::pollMoved() {
    movedNow_.swap(moved_);
    for (const Ref<Transform>& r : movedNow_) {
        Transform* t = r.get();
        if (!t) continue;
        const uint64_t s = t->worldVersion();  // read, so that its next change tells again
        auto [from, to] = standaloneOn_.equal_range(t);
        for (auto it = from; it != to; ++it) {
            ColliderEntry* e = it->second->colliders[0];
            if (e->dirty || s == e->stamp) continue;
            e->stamp = s;
            followMove(*e);
            if (!e->dirty) toSync_.push_back(e->body);
        }
    }
    movedNow_.clear();
}

// The transforms between a collider and its body (or above it, standing alone) changed.
void PhysicsScene::followMove(ColliderEntry& e) {
    const Collider& c = *e.collider;
    const Rigidbody* want = !rehung_                                         ? e.owner
                            : e.applied.kind == ShapeDesc::Kind::Heightfield ? nullptr
                                                                             : ownerOf(c);
    if (want != e.owner || c.transform().lossyScale() != e.appliedScale)
        markDirty(e);
    else if (e.body->role == PhysicsBody::Role::Body)
        e.body->childMoved = true;
}

void PhysicsScene::pollWheels() {
    for (auto& up : wheels_) {
        WheelEntry& w = *up;
        if (w.dirty) continue;
        const Transform& t = w.wheel->transform();
        const uint64_t s = stampUpTo(t, w.body ? w.body->transform : nullptr);
        if (s == w.stamp && (!w.body || w.wheel->center == w.appliedCenter)) continue;
        w.stamp = s;
        const Rigidbody* want = ownerOf(*w.wheel);
        if (want != (w.body ? w.body->rigidbody : nullptr)) {
            w.dirty = true;
            structureDirty_ = true;
        } else if (w.body) {
            measureWheel(w);
        }
    }
}

// ---------------------------------------------------------------- stepping

void PhysicsScene::step(float dt) {
    dt_ = dt;
    pollBodies();
    pollColliders();
    pollWheels();
    flush();
    syncBodiesIn(dt);
    flush();
    syncStandalone();
    for (auto& b : bodies_)
        if (b->vehicle) b->vehicle->beforeStep(dt);
    // One step of exactly dt: no sub-steps, no interpolation, the same every run.
    world_->stepSimulation(dt, 0, dt);
    syncBodiesOut();
    for (auto& b : bodies_)
        if (b->vehicle) b->vehicle->afterStep(dt);
    std::vector<ContactEvent> events;
    contacts_.update(*dispatcher_, events);
    deliver(events);
}

void PhysicsScene::syncBodiesIn(float dt) {
    for (auto& up : bodies_) {
        PhysicsBody& b = *up;
        if (!b.bt) continue;
        Rigidbody& rb = *b.rigidbody;
        const Transform& t = *b.transform;
        const uint64_t own = t.version();
        const uint64_t parent = parentStamp(t);
        b.carried = false;
        if (b.applied.kinematic) {
            // Bullet takes the kinematic body's velocity from how far it moved in the step.
            if (own != b.seenOwn || parent != b.seenParent) moveKinematic(b, poseOf(t) * b.offset);
        } else if (own != b.seenOwn) {
            // Code moved the object: the body jumps there and keeps its velocity.
            b.teleportToObject();
            for (ColliderEntry* e : b.colliders)
                if (&e->collider->transform() == b.transform && t.lossyScale() != e->appliedScale)
                    markDirty(*e);
        } else if (parent != b.seenParent) {
            // A parent moved it: it rides along with the parent's motion.
            const btTransform from = b.bt->getCenterOfMassTransform();
            const btTransform to = poseOf(t) * b.offset;
            if (isJump(from, to)) {
                b.teleportToObject();
            } else {
                btVector3 linear, angular;
                btTransformUtil::calculateVelocity(from, to, dt, linear, angular);
                b.bt->setCenterOfMassTransform(to);
                b.bt->setLinearVelocity(linear);
                b.bt->setAngularVelocity(angular);
                b.bt->activate(true);
            }
            b.carried = true;
        }
        b.seenOwn = own;
        b.seenParent = parent;
        if (b.dynamic()) {
            if (rb.pendingForce_ != Vec3(0.f)) {
                b.bt->applyCentralForce(toBt(rb.pendingForce_));
                b.bt->activate(true);
            }
            if (rb.pendingTorque_ != Vec3(0.f)) {
                b.bt->applyTorque(toBt(rb.pendingTorque_));
                b.bt->activate(true);
            }
        }
        rb.pendingForce_ = rb.pendingTorque_ = Vec3(0.f);
        b.preVelocity = toGlm(b.bt->getLinearVelocity());
    }
}

void PhysicsScene::moveKinematic(PhysicsBody& b, const btTransform& to) {
    // Written again where it stands, it has not moved: what rests on it may sleep.
    if (to == b.bt->getWorldTransform()) return;
    // What rested on it may have lost its support; what it reaches, Bullet wakes.
    wakeTouching(*b.bt);
    if (isJump(b.bt->getWorldTransform(), to))
        b.bt->setCenterOfMassTransform(to);
    else
        b.bt->setWorldTransform(to);
}

void PhysicsScene::syncStandalone() {
    // In the order they were placed, as a walk over them all would go.
    if (toSync_.size() > 1)
        std::sort(toSync_.begin(), toSync_.end(),
                  [](const PhysicsBody* x, const PhysicsBody* y) { return x->order < y->order; });
    for (PhysicsBody* record : toSync_) {
        PhysicsBody& r = *record;
        ColliderEntry& e = *r.colliders[0];
        const uint64_t s = r.transform->worldVersion();
        if (s == e.poseStamp) continue;
        e.poseStamp = s;
        const btTransform pose = poseOf(*r.transform) * r.offset;
        if (r.moving()) {
            if (isJump(r.bt->getWorldTransform(), pose))
                r.bt->setCenterOfMassTransform(pose);
            else
                r.bt->setWorldTransform(pose);
            continue;
        }
        // A static collider that code moved: wake what it leaves and what it reaches.
        wakeAround(*r.bt);
        r.bt->setCenterOfMassTransform(pose);
        world_->updateSingleAabb(r.bt.get());
        wakeAround(*r.bt);
    }
    toSync_.clear();
}

void PhysicsScene::syncBodiesOut() {
    writeOrder_.clear();
    bool nested = false;
    for (auto& b : bodies_)
        if (b->bt && b->dynamic()) {
            writeOrder_.push_back(b.get());
            nested = nested || b->transform->parent();
        }
    // Parents first, so a child's write is not undone by its parent's.
    if (nested)
        std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                         [](const PhysicsBody* x, const PhysicsBody* y) {
                             return depthOf(*x->transform) < depthOf(*y->transform);
                         });
    for (PhysicsBody* b : writeOrder_) {
        Transform& t = *b->transform;
        // A body whose parent moved in this step rides with it rather than writing its own pose.
        if (b->carried || parentStamp(t) != b->seenParent || !b->bt->isActive()) continue;
        const btTransform pose = b->objectPose();
        t.setPositionAndRotation(toGlm(pose.getOrigin()), toGlm(pose.getRotation()));
        b->seenOwn = t.version();
    }
}

// ---------------------------------------------------------------- contacts

bool PhysicsScene::registered(const Ref<Collider>& c, uint32_t id) {
    const Collider* p = c.get();
    return p && p->entry_ && p->entry_->id == id;
}

void PhysicsScene::deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& ev : events) {
        deliverSide(ev, true);
        deliverSide(ev, false);
    }
}

void PhysicsScene::deliverSide(const ContactEvent& ev, bool sideA) {
    // Callbacks may switch colliders off or tear objects down; nothing is said about a
    // collider that has left the world.
    auto live = [&ev] { return registered(ev.a, ev.idA) && registered(ev.b, ev.idB); };
    if (!live()) return;
    Collider& self = sideA ? *ev.a.get() : *ev.b.get();
    Collider& other = sideA ? *ev.b.get() : *ev.a.get();
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* rb = self.entry_->owner; rb && &rb->gameObject() != targets[0])
        targets[1] = &rb->gameObject();
    Collision collision;
    if (!ev.trigger) {
        collision.collider = &other;
        collision.gameObject = &other.gameObject();
        collision.rigidbody = other.entry_->owner;
        collision.relativeVelocity =
            sideA ? ev.velocityB - ev.velocityA : ev.velocityA - ev.velocityB;
        collision.contacts = ev.pointsOnA;
        if (!sideA)
            for (ContactPoint& p : collision.contacts) p.normal = -p.normal;
    }
    for (GameObject* target : targets) {
        if (!target) continue;
        std::vector<Ref<Component>> components;
        components.reserve(target->components().size());
        for (const auto& c : target->components()) components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            if (!live()) return;
            if (ev.trigger && ev.enter)
                c->onTriggerEnter(other);
            else if (ev.trigger)
                c->onTriggerExit(other);
            else if (ev.enter)
                c->onCollisionEnter(collision);
            else
                c->onCollisionExit(collision);
        }
    }
}

// ---------------------------------------------------------------- queries and settings

bool PhysicsScene::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           uint32_t layerMask, QueryTriggers triggers, RaycastHit& hit) {
    flush();
    const float length = glm::length(direction);
    if (!(length > 0.f) || !(maxDistance > 0.f)) return false;
    const float reach = std::min(maxDistance, 1e6f);
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + direction / length * reach);
    QueryFilter filter;
    filter.layers = &layers_;
    filter.layerMask = layerMask;
    filter.triggers = triggers == QueryTriggers::Collide;
    FilteredClosestRay ray(from, to, filter);
    world_->rayTest(from, to, ray);
    if (!ray.hasHit() || !ray.entry) return false;
    hit.point = toGlm(ray.m_hitPointWorld);
    hit.normal = toGlm(ray.m_hitNormalWorld.normalized());
    hit.distance = ray.m_closestHitFraction * reach;
    hit.collider = ray.entry->collider;
    hit.rigidbody = ray.entry->owner;
    return true;
}

std::vector<Collider*> PhysicsScene::overlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& rotation, uint32_t layerMask,
                                                QueryTriggers triggers) {
    flush();
    btBoxShape box(toBt(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(poseOf(center, glm::normalize(rotation)));
    QueryFilter filter;
    filter.layers = &layers_;
    filter.layerMask = layerMask;
    filter.triggers = triggers == QueryTriggers::Collide;
    OverlapCollector collector(probe, filter);
    world_->contactTest(&probe, collector);
    std::vector<ColliderEntry*>& found = collector.found;
    std::sort(found.begin(), found.end(),
              [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (const ColliderEntry* e : found) out.push_back(e->collider);
    return out;
}

Vec3 PhysicsScene::gravity() const {
    return toGlm(world_->getGravity());
}

void PhysicsScene::setGravity(const Vec3& g) {
    world_->setGravity(toBt(g));
    // Bullet only tells bodies that are awake; every body of ours hears of it.
    for (auto& b : bodies_) {
        if (!b->bt) continue;
        b->applyGravitySetting();
        if (b->dynamic()) b->bt->activate(true);
    }
}

void PhysicsScene::setLayerIgnored(int a, int b, bool ignore) {
    if (!LayerMatrix::valid(a) || !LayerMatrix::valid(b)) {
        Log::error("ignoreLayerCollision: layer " + std::to_string(LayerMatrix::valid(a) ? b : a) +
                   " is outside 0.." + std::to_string(LayerMatrix::kLayers - 1));
        return;
    }
    if (layers_.ignored(a, b) == ignore) return;
    layers_.setIgnored(a, b, ignore);
    // Bullet decides pairs when bodies meet; bodies on these layers meet everything again.
    const uint32_t bits = LayerMatrix::bit(a) | LayerMatrix::bit(b);
    for (auto& r : bodies_)
        if (r->layerMask & bits) reAdd(*r);
    for (auto& r : standalone_)
        if (r->layerMask & bits) reAdd(*r);
}

bool PhysicsScene::shouldPair(const PhysicsBody& a, const PhysicsBody& b) const {
    if (&a == &b || (a.owner && a.owner == b.owner)) return false;
    if (a.role == PhysicsBody::Role::Trigger || b.role == PhysicsBody::Role::Trigger) {
        // A trigger needs a body on one side: a static volume does not see static ground.
        if (!a.owner && !b.owner) return false;
    } else if (!a.dynamic() && !b.dynamic()) {
        return false;
    }
    return layers_.anyAllowed(a.layerMask, b.layerMask);
}

void PhysicsScene::wakeAround(const btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    wakeIn(lo, hi);
}

void PhysicsScene::wakeTouching(const btCollisionObject& object) {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher_->getManifoldByIndexInternal(i);
        if (m.getNumContacts() == 0) continue;
        const btCollisionObject* other = m.getBody0() == &object   ? m.getBody1()
                                         : m.getBody1() == &object ? m.getBody0()
                                                                   : nullptr;
        if (other) const_cast<btCollisionObject*>(other)->activate();
    }
}

void PhysicsScene::wakeIn(const btVector3& lo, const btVector3& hi) {
    const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
    Waker waker;
    broadphase_->aabbTest(lo - margin, hi + margin, waker);
}

}  // namespace gw::physics_detail
