#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

// Position, rotation and scale of an object relative to its parent, and the hierarchy itself.
// Rotations are quaternions inside; Euler angles are degrees read back in 0..360.
class Transform final : public Component {
    GW_COMPONENT_DECL(Transform)

public:
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // First direct child with this name, active or not.
    Transform* find(std::string_view name) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    Transform* root();

    // Re-parents; keepWorldPose keeps the world position, rotation and scale as they are.
    void setParent(Transform* parent, bool keepWorldPose = true);
    bool isChildOf(const Transform* ancestor) const;

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(const Vec3& world) const;
    void translate(const Vec3& delta) { setPosition(position() + delta); }
    void rotate(const Vec3& eulerDegrees);  // in local space, as a game engine's Rotate does
    void lookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

    // Stamps from one counter shared by all transforms, taken at each change of this
    // transform's own values or parent. Anything that mirrors the pose (a physics body) keeps
    // the world version it last saw to tell whether code moved the object.
    uint64_t version() const { return version_; }
    // The newest stamp along the parent chain: it grows whenever the world pose may change.
    uint64_t worldVersion() const;
    // From now on the engine's TransformWatcher hears when the world pose may have changed.
    void watch();
    // Counts parent changes of every transform, so what depends on the hierarchy's shape (which
    // body a collider moves with) looks again only then.
    static uint64_t hierarchyChanges() { return hierarchyChanges_; }

private:
    friend class GameObject;
    friend class Engine;
    void detachFromParent();
    void touch();
    // The world pose is kept and worked out again only after this transform or one above it
    // changed: a dirty transform has only dirty transforms below it, so marking stops early.
    void markWorldDirty();
    void refreshWorld() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.f};
    Quat localRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale_{1.f};
    uint64_t version_ = 0;
    mutable bool worldDirty_ = true;
    bool watched_ = false;
    inline static uint64_t hierarchyChanges_ = 0;
    mutable Vec3 worldPosition_{0.f};
    mutable Quat worldRotation_{1.f, 0.f, 0.f, 0.f};
    mutable Vec3 worldScale_{1.f};
    mutable uint64_t worldVersion_ = 0;  // the newest stamp along the chain, with the pose
};

}  // namespace gw
