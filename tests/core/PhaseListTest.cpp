#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Engine.h"

namespace gw::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Takes part in updates only.
class UpdateOnly final : public Component {
    GW_COMPONENT_DECL(UpdateOnly)

public:
    void update() override {}
};
GW_COMPONENT(UpdateOnly);

// Takes part in no phase: a collider or a mesh holds only data.
class DataOnly final : public Component {
    GW_COMPONENT_DECL(DataOnly)
};
GW_COMPONENT(DataOnly);

// Overrides late update through its base class only.
class LateBase : public Component {
public:
    void lateUpdate() override {}
};
class LateDerived final : public LateBase {
    GW_COMPONENT_DECL(LateDerived)
};
GW_COMPONENT(LateDerived);

struct Census {
    size_t fixed, update, late;
    bool operator==(const Census&) const = default;
};

Census census(const Engine& e) {
    return {e.liveInPhase(kFixedUpdatePhase), e.liveInPhase(kUpdatePhase),
            e.liveInPhase(kLateUpdatePhase)};
}

TEST(PhaseListTest, AClassTakesPartOnlyInThePhasesItOverrides) {
    EXPECT_EQ(TypeRegistry::instance().find("UpdateOnly")->phases, unsigned(kUpdatePhase));
    EXPECT_EQ(TypeRegistry::instance().find("DataOnly")->phases, 0u);
    EXPECT_EQ(TypeRegistry::instance().find("LateDerived")->phases, unsigned(kLateUpdatePhase));
    EXPECT_EQ(TypeRegistry::instance().find("Transform")->phases, 0u);
    EXPECT_EQ(TypeRegistry::instance().find("Probe")->phases, unsigned(kAllPhases));
}

TEST(PhaseListTest, ListsHoldLiveComponentsAndFollowActivationAndEnabling) {
    Engine engine;
    GameObject* root = engine.createObject("Root");
    GameObject* child = engine.createObject("Child", &root->transform());
    child->addComponent<UpdateOnly>();
    child->addComponent<DataOnly>();
    auto* late = root->addComponent<LateDerived>();
    auto* probe = child->addComponent<Probe>();
    EXPECT_EQ(census(engine), (Census{1, 2, 2}));

    root->setActive(false);  // the child goes with it
    EXPECT_EQ(census(engine), (Census{0, 0, 0}));
    probe->setEnabled(false);
    root->setActive(true);
    EXPECT_EQ(census(engine), (Census{0, 1, 1}));
    probe->setEnabled(true);
    late->setEnabled(false);
    EXPECT_EQ(census(engine), (Census{1, 2, 1}));

    engine.destroy(child);
    engine.tick(kFrame);
    EXPECT_EQ(census(engine), (Census{0, 0, 0}));
}

// Changes made while a phase is walked: one going live ahead of the walk is called in it, one
// behind it waits for the next frame, one stopping ahead of it is not called.
TEST(PhaseListTest, ChangesInMidPhaseKeepTheWalksPlace) {
    Engine engine;
    std::vector<Probe*> p;
    for (const char* name : {"A", "B", "C", "D"}) {
        p.push_back(engine.createObject(name)->addComponent<Probe>());
        p.back()->recordUpdates = false;
    }
    engine.tick(kFrame);  // every probe started
    p[0]->setEnabled(false);
    p[3]->setEnabled(false);
    std::vector<std::string> updated;
    for (Probe* q : p)
        q->onUpdate = [&updated](Probe& me) { updated.push_back(me.gameObject().name()); };
    p[1]->onUpdate = [&](Probe& me) {
        updated.push_back(me.gameObject().name());
        p[0]->setEnabled(true);   // behind B
        p[3]->setEnabled(true);   // ahead of B
        p[2]->setEnabled(false);  // ahead of B
    };
    engine.tick(kFrame);
    EXPECT_EQ(updated, (std::vector<std::string>{"B", "D"}));
    updated.clear();
    p[1]->onUpdate = nullptr;
    engine.tick(kFrame);
    EXPECT_EQ(updated, (std::vector<std::string>{"A", "D"}));
}

}  // namespace
}  // namespace gw::test
