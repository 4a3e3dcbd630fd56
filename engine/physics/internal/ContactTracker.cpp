/*
 * Turns Bullet's contact manifolds into enter and exit events for collider pairs. update() has
 * collect() gather the present touches, sorted by pair key, and merges them with the sorted pairs_
 * left by the call before: a key found only in the new list enters, one found only in the old list
 * exits. The manifold and entry pointers in touches_ are meant for that one call, while pairs_
 * carries over, so forget() must run before a collider it names is destroyed.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/Entries.h"
#include "engine/physics/internal/PhysicsBody.h"

namespace gw::physics_detail {

namespace {

// Solid colliders count as touching within this gap, so a resting contact that hovers at a
// hair's distance does not flicker; trigger volumes count only while they really overlap.
constexpr float kContactOffset = 0.01f;  // m

// The lower id fills the high half, so keys sort by side a and then by side b: ids 2 and 5 give
// 0x0000000200000005.
uint64_t keyOf(uint32_t lo, uint32_t hi) {
    return (uint64_t(lo) << 32) | hi;
}
uint32_t lowId(uint64_t key) {
    return uint32_t(key >> 32);
}
uint32_t highId(uint64_t key) {
    return uint32_t(key & 0xffffffffu);
}

bool counts(const btManifoldPoint& p, bool trigger) {
    return trigger ? p.getDistance() < 0.f : p.getDistance() <= kContactOffset;
}

PhysicsBody* bodyOf(const btCollisionObject* o) {
    return static_cast<PhysicsBody*>(o->getUserPointer());
}

}  // namespace

void ContactTracker::collect(btDispatcher& dispatcher) {
    touches_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        PhysicsBody* b0 = bodyOf(m->getBody0());
        PhysicsBody* b1 = bodyOf(m->getBody1());
        if (!b0 || !b1) continue;
        const bool trigger =
            b0->role == PhysicsBody::Role::Trigger || b1->role == PhysicsBody::Role::Trigger;
        // With one collider on each side every point names the same pair.
        const bool single = b0->colliders.size() == 1 && b1->colliders.size() == 1;
        // No pair has key 0, since two different ids cannot both be 0.
        uint64_t last = 0;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (!counts(p, trigger)) continue;
            ColliderEntry* e0 = b0->entryAt(p.m_index0);
            ColliderEntry* e1 = b1->entryAt(p.m_index1);
            if (!e0 || !e1 || e0 == e1) continue;
            const bool first = e0->id < e1->id;
            ColliderEntry* a = first ? e0 : e1;
            ColliderEntry* b = first ? e1 : e0;
            const uint64_t key = keyOf(a->id, b->id);
            // Only runs of points on one pair are merged here; a pair that comes back later, or in
            // another manifold, is stored again and update() skips the repeat.
            if (key != last) {
                touches_.push_back({key, uint32_t(touches_.size()), m, a, b, first, trigger});
                last = key;
            }
            if (single) break;
        }
    }
    // Sorting brings a pair's touches together, which enterOf() relies on; the order field keeps
    // them as found, because std::sort is not stable.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
}

ContactEvent ContactTracker::enterOf(size_t first) const {
    const Touch& t = touches_[first];
    ContactEvent ev;
    ev.trigger = t.trigger;
    ev.enter = true;
    ev.a = t.a->collider;
    ev.b = t.b->collider;
    ev.idA = t.a->id;
    ev.idB = t.b->id;
    ev.velocityA = t.a->body->preVelocity;
    ev.velocityB = t.b->body->preVelocity;
    if (t.trigger) return ev;
    for (size_t i = first; i < touches_.size() && touches_[i].key == t.key; ++i) {
        const Touch& u = touches_[i];
        for (int j = 0; j < u.manifold->getNumContacts(); ++j) {
            const btManifoldPoint& p = u.manifold->getContactPoint(j);
            if (!counts(p, false)) continue;
            // Bullet's normal points from body 1 toward body 0.
            const btVector3 n = u.aIsBody0 ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
            // The reported point lies midway between the two surfaces.
            ev.pointsOnA.push_back({toGlm((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f),
                                    toGlm(n), p.getDistance()});
        }
    }
    return ev;
}

// Works from the stored pair alone, as no touch is left to read; velocities and points keep their
// empty defaults.
ContactEvent ContactTracker::exitOf(const Pair& p) {
    ContactEvent ev;
    ev.trigger = p.trigger;
    ev.a = p.a;
    ev.b = p.b;
    ev.idA = lowId(p.key);
    ev.idB = highId(p.key);
    return ev;
}

// Example: with 1-2 and 1-4 in pairs_ and touches 1-3 and 1-4, the result is exit 1-2, enter 1-3
// and nothing for 1-4.
void ContactTracker::update(btDispatcher& dispatcher, std::vector<ContactEvent>& out) {
    collect(dispatcher);
    next_.clear();
    size_t old = 0;
    for (size_t i = 0; i < touches_.size(); ++i) {
        const Touch& t = touches_[i];
        if (!next_.empty() && next_.back().key == t.key) continue;
        // Pairs that touched before and no longer do leave in key order, between the entries.
        for (; old < pairs_.size() && pairs_[old].key < t.key; ++old)
            out.push_back(exitOf(pairs_[old]));
        const bool known = old < pairs_.size() && pairs_[old].key == t.key;
        // A collider that turned into a trigger (or back) ends one kind of contact and
        // begins the other.
        if (known && pairs_[old].trigger != t.trigger) out.push_back(exitOf(pairs_[old]));
        if (!known || pairs_[old].trigger != t.trigger) out.push_back(enterOf(i));
        if (known) ++old;
        next_.push_back({t.key, t.a->collider, t.b->collider, t.trigger});
    }
    for (; old < pairs_.size(); ++old) out.push_back(exitOf(pairs_[old]));
    // The swap lets both buffers keep their capacity for the next step.
    pairs_.swap(next_);
}

// Erasing leaves the rest in key order, which the merge in update() needs.
void ContactTracker::forget(uint32_t colliderId) {
    std::erase_if(pairs_, [colliderId](const Pair& p) {
        return lowId(p.key) == colliderId || highId(p.key) == colliderId;
    });
}

}  // namespace gw::physics_detail
