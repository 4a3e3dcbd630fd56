#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gw {

class Transform;

// Moves its object under `parent` the first time it wakes, its local pose as written counting
// from the new parent from then on. A load that a level shows on a machine's moving part (a
// rock in a crane's bucket, a log on a hook) is written in the level that uses it, yet rides the
// part exactly and belongs to the machine's physics body once it is shown. A level prefab
// leaves `parent` to the scene that holds both the level and the machine.
class AttachTo final : public Component {
    GW_COMPONENT_DECL(AttachTo)

public:
    Ref<Transform> parent;  // empty: the object stays where it is written

    void fields(Fields& f) override;
    void awake() override;
};

}  // namespace gw
