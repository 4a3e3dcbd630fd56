#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// A digger level that starts at the work spot: the digger stands frozen under a fixed camera
// with its handle button shown.
class driggerbtntrigger final : public Component {
    GW_COMPONENT_DECL(driggerbtntrigger)

public:
    Ref<GameObject> cam;
    Ref<GameObject> driggerBtn;
    Ref<GameObject> drigger;

    void fields(Fields& f) override { f("cam", cam)("driggerBtn", driggerBtn)("drigger", drigger); }
    void start() override;
};

}  // namespace gw
