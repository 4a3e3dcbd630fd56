#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Methods.h"

namespace gw {

class ParticleSystem;

// Snow-truck level (index 2): parks the truck on its spot and shows the tipping button; the
// button tips the load of snow, fills the bar in five one-second steps and finishes the level.
class truckparkingtrigger final : public Component {
    GW_COMPONENT_DECL(truckparkingtrigger)

public:
    Ref<ParticleSystem> snowStormParticles;
    Ref<GameObject> truckSnow;  // the load of snow on the truck
    Ref<GameObject> fadePanel;  // this trigger's own fade
    Ref<GameObject> truckposition;
    Ref<GameObject> truckbackbodycontrolsBtn;
    Ref<GameObject> truckbackbody;
    Ref<GameObject> truckbackdoor;
    Ref<GameObject> parking;
    bool once = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override {
        m("truckbackbodycontrolbtnFunc", &truckparkingtrigger::truckbackbodycontrolbtnFunc);
    }
    void start() override;
    void onTriggerEnter(Collider& other) override;

    // The tipping button.
    void truckbackbodycontrolbtnFunc();

    static constexpr int kSteps = 5;
    static constexpr float kStep = 0.2f;

private:
    Coroutine parkRoutine();
    Coroutine tipRoutine();
};

}  // namespace gw
