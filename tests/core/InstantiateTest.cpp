/*
 * Clones object trees with Engine::instantiate and compares the copies with their sources. Loaded
 * carries one field of each kind, so the first test can check plain values, lists and references
 * together, along with the rule that references inside the tree are redirected and others kept.
 * The second test shows that a copy of an inactive object makes no lifecycle calls until it is
 * activated. Probe's shared call log supplies the evidence for waking.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Engine.h"

namespace gw::test {
namespace {

enum class Mode : int32_t { Idle, Dig, Dump };

// One field of every kind the copy machinery knows.
class Loaded : public Component {
    GW_COMPONENT_DECL(Loaded)

public:
    bool flag = false;
    int32_t count = 0;
    float speed = 0.f;
    std::string label;
    Vec2 size{0.f};
    Vec3 offset{0.f};
    Color tint;
    Mode mode = Mode::Idle;
    AssetRef sound;
    Ref<GameObject> target;
    Ref<Transform> pivot;
    Ref<Probe> probe;
    std::vector<float> speeds;
    std::vector<Ref<GameObject>> levels;

    // Hands each member over by name and reference. A member added to this class needs a line
    // here, and a value and a check in the copy test below.
    void fields(Fields& f) override {
        // The names stand in the order of the enumerators: Dump has the value 2 and is the third
        // name.
        static const EnumNames modes{{"Idle", "Dig", "Dump"}};
        f("flag", flag)("count", count)("speed", speed)("label", label)("size", size)(
            "offset", offset)("tint", tint);
        f.enumeration("mode", mode, modes);
        f.asset("sound", sound, AssetKind::Sound);
        f("target", target)("pivot", pivot)("probe", probe)("speeds", speeds)("levels", levels);
    }
};
GW_COMPONENT(Loaded);

TEST(InstantiateTest, CopyCarriesEveryFieldAndInnerReferencesPointIntoTheCopy) {
    // The log outlives each test, so it is emptied first. By the end it holds two equal pairs for
    // Bucket: one from adding the probe to the source, one from the copy, whose object has the
    // same name.
    calls().clear();
    Engine e;
    GameObject* outside = e.createObject("Outside");
    GameObject* src = e.createObject("Truck");
    src->setTag("Player");
    GameObject* bucket = e.createObject("Bucket", &src->transform());
    bucket->transform().setLocalPosition({0, 2, 3});
    auto* probe = bucket->addComponent<Probe>();
    probe->recordUpdates = false;
    auto* l = src->addComponent<Loaded>();
    l->flag = true;
    l->count = 7;
    l->speed = 2.5f;
    l->label = "dump";
    l->size = {3, 4};
    l->offset = {1, 2, 3};
    l->tint = {0.5f, 0.25f, 1.f, 1.f};
    l->mode = Mode::Dump;
    l->sound = {"sounds/engine.wav"};
    // This object is not below src, so it stands for a reference that leaves the copied tree;
    // pivot and probe point inside it.
    l->target = outside;
    l->pivot = &bucket->transform();
    l->probe = probe;
    l->speeds = {1.f, 2.f};
    // One inner and one outer reference in the same list show that the choice is made for each
    // element, not for the list as a whole.
    l->levels = {bucket, outside};

    GameObject* copy = e.instantiate(*src);
    auto* c = copy->getComponent<Loaded>();
    ASSERT_NE(c, nullptr);
    // Reached through the copy's own transform, because the source's child has the same name and a
    // search by name could return that one.
    GameObject* copyBucket = &copy->transform().child(0)->gameObject();
    EXPECT_NE(copyBucket, bucket);
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copyBucket->transform().localPosition(), Vec3(0, 2, 3));
    EXPECT_TRUE(c->flag);
    EXPECT_EQ(c->count, 7);
    EXPECT_EQ(c->speed, 2.5f);
    EXPECT_EQ(c->label, "dump");
    EXPECT_EQ(c->size, Vec2(3, 4));
    EXPECT_EQ(c->offset, Vec3(1, 2, 3));
    EXPECT_EQ(c->tint, (Color{0.5f, 0.25f, 1.f, 1.f}));
    EXPECT_EQ(c->mode, Mode::Dump);
    EXPECT_EQ(c->sound.path, "sounds/engine.wav");
    EXPECT_EQ(c->target.get(), outside) << "a reference out of the copied tree stays as it was";
    EXPECT_EQ(c->pivot.get(), &copyBucket->transform());
    EXPECT_EQ(c->probe.get(), copyBucket->getComponent<Probe>());
    EXPECT_EQ(c->speeds, (std::vector<float>{1.f, 2.f}));
    ASSERT_EQ(c->levels.size(), 2u);
    EXPECT_EQ(c->levels[0].get(), copyBucket);
    EXPECT_EQ(c->levels[1].get(), outside);
    // The copy wakes as a whole once built.
    EXPECT_EQ(calls(), (std::vector<std::string>{"Bucket.awake", "Bucket.enable", "Bucket.awake",
                                                 "Bucket.enable"}));
}

TEST(InstantiateTest, CopyOfAnInactiveTemplateStaysAsleepUntilActivated) {
    calls().clear();
    Engine e;
    GameObject* tpl = e.createObject("Stone");
    // Deactivated before the probe is added, so that not even the template wakes; the empty log
    // below therefore speaks for both objects.
    tpl->setActive(false);
    tpl->addComponent<Probe>();
    GameObject* copy = e.instantiate(*tpl, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
    // Waking was only put off: activation now brings awake and enable, in that order. The template
    // stays inactive and adds nothing to the log.
    copy->setActive(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Stone.awake", "Stone.enable"}));
}

}  // namespace
}  // namespace gw::test
