/*
 * Stores each transform's local pose and derives the world pose from it on demand. Setters write
 * local values and call touch(), which takes a new stamp and marks the subtree dirty; world
 * getters go through refreshWorld(), which recomputes a dirty pose after its parent's. Code that
 * writes a local field directly must call touch() afterwards, or readers keep the old cached pose.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TransformWatcher.h"

namespace gw {

GW_COMPONENT(Transform);

namespace {
// A scale that is safe to divide by: no component closer to zero than 1e-6, signs kept.
Vec3 safeScale(const Vec3& s) {
    Vec3 out;
    for (int i = 0; i < 3; ++i) out[i] = (s[i] < 0.f ? -1.f : 1.f) * std::max(std::abs(s[i]), 1e-6f);
    return out;
}

// One counter serves all transforms, so a later change has a larger stamp wherever it happens in
// the hierarchy.
uint64_t nextStamp() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

void Transform::touch() {
    version_ = nextStamp();
    markWorldDirty();
}

void Transform::markWorldDirty() {
    // A dirty transform has only dirty descendants, since refreshing a child refreshes its parents
    // first. Stopping here is therefore enough, and a watcher hears one call per clean-to-dirty
    // change, not one per setter.
    if (worldDirty_) return;
    worldDirty_ = true;
    if (watched_)
        if (TransformWatcher* w = gameObject().engine().transformWatcher())
            w->transformMoved(*this);
    for (Transform* c : children_) c->markWorldDirty();
}

void Transform::watch() {
    watched_ = true;
    // If the pose stayed dirty, markWorldDirty() would return early and the watcher would miss the
    // next move.
    refreshWorld();  // the next change tells
}

// The same arithmetic as composing the parent's pose by hand, so the cached pose equals it.
void Transform::refreshWorld() const {
    if (!worldDirty_) return;
    if (parent_) {
        parent_->refreshWorld();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = parent_->worldScale_ * localScale_;
        worldPosition_ = parent_->worldPosition_ +
                         parent_->worldRotation_ * (parent_->worldScale_ * localPosition_);
        // With a parent stamped 7 and this one 4, the world stamp is 7; moving this one at stamp 8
        // makes it 8.
        worldVersion_ = std::max(version_, parent_->worldVersion_);
    } else {
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldPosition_ = localPosition_;
        worldVersion_ = version_;
    }
    worldDirty_ = false;
}

// Kept with the world pose: a change up the chain marks this transform dirty, so a clean one's
// stamp is current, and the physics world's reading it for every collider each step costs no
// walk up the hierarchy.
uint64_t Transform::worldVersion() const {
    refreshWorld();
    return worldVersion_;
}

Transform* Transform::find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->gameObject().name() == name) return c;
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so the largest index means the end. Moving A in A, B, C to 1
    // gives B, A, C; index 9 becomes 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as its own child here, which also stops setParent() from making it its own
// parent.
bool Transform::isChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    parent_ = nullptr;
    ++hierarchyChanges_;
    markWorldDirty();
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    // A transform cannot become its own descendant.
    if (newParent && newParent->isChildOf(this)) return;
    // The world pose must be read before detaching, while the old parent still defines it.
    const Vec3 p = position();
    const Quat r = rotation();
    const Vec3 s = lossyScale();
    detachFromParent();
    if (newParent) {
        parent_ = newParent;
        ++hierarchyChanges_;
        newParent->children_.push_back(this);
    }
    if (keepWorldPose) {
        setPosition(p);
        setRotation(r);
        // Written without a setter, so the touch() below is what publishes it. World scale 6 under
        // a parent of scale 2 gives local scale 3.
        localScale_ = parent_ ? s / safeScale(parent_->lossyScale()) : s;
    }
    touch();
    // A transform that becomes a root stays in its present scene; otherwise it joins its parent's.
    gameObject().setScene(parent_ ? parent_->gameObject().scene() : gameObject().scene());
    gameObject().refreshActive();
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    touch();
}
void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    touch();
}

Vec3 Transform::position() const {
    refreshWorld();
    return worldPosition_;
}

Quat Transform::rotation() const {
    refreshWorld();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    refreshWorld();
    return worldScale_;
}

void Transform::setPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    touch();
}

void Transform::setRotation(const Quat& q) {
    // Removes the parent's rotation: world yaw 120 under a parent yawed 90 gives local yaw 30.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    touch();
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    refreshWorld();
    return worldPosition_ + worldRotation_ * (worldScale_ * local);
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    // Undoes transformPoint() in reverse order: position, rotation, then scale. With position x
    // 10, scale 2 and no rotation, world x 14 gives (14 - 10) / 2 = 2.
    return (glm::inverse(rotation()) * (world - position())) / safeScale(lossyScale());
}

Vec3 Transform::inverseTransformDirection(const Vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::rotate(const Vec3& eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes, not the parent's.
    setLocalRotation(localRotation_ * quatFromEuler(eulerDegrees));
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - position();
    // A target at this position gives no direction, so the rotation is left alone.
    if (glm::length(dir) < 1e-6f) return;
    const Vec3 f = glm::normalize(dir);
    Vec3 r = glm::cross(worldUp, f);
    // Looking along worldUp makes the cross product vanish, as when facing straight up with up (0,
    // 1, 0); the Z axis then gives right as (-1, 0, 0).
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    // Columns are the images of the local right, up and forward axes.
    setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace gw
