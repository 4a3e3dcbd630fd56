#pragma once

namespace gw {

class Transform;

// Hears when a watched transform's world pose may have changed (its own values, its parent or
// a transform above it). It is told once and then again only after the pose was read: a
// transform marked changed stays so, and tells nothing, until its pose is worked out anew, so
// a watcher reads the pose (or its world version) of every transform it is told of.
class TransformWatcher {
public:
    virtual ~TransformWatcher() = default;
    virtual void transformMoved(Transform& t) = 0;
};

}  // namespace gw
