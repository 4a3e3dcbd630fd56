#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSettings.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace gw::test {
namespace {

constexpr double kStep = 0.02;

// Writes down the name of every object whose collider began to overlap this one's.
class Overlaps final : public Component {
    GW_COMPONENT_DECL(Overlaps)

public:
    std::vector<std::string> names;
    void onTriggerEnter2D(Collider2D& other) override {
        names.push_back(other.gameObject().name());
    }
};
GW_COMPONENT(Overlaps);

template <class T>
T* place(Engine& e, const std::string& name, const Vec2& at) {
    GameObject* o = e.createObject(name);
    o->transform().setPosition(Vec3(at, 0.f));
    return o->addComponent<T>();
}

// An L: a 2 × 2 square with its upper right quarter cut away.
const std::vector<Vec2> kL = {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 0.f},
                              {0.f, 0.f},   {0.f, 1.f},  {-1.f, 1.f}};

TEST(Physics2DTest, APointQueryFindsTheColliderWhoseOutlineHoldsThePoint) {
    Engine e;
    auto* box = place<BoxCollider2D>(e, "Box", {0.f, 0.f});
    box->size = {2.f, 1.f};
    box->transform().setEulerAngles({0.f, 0.f, 90.f});  // now 1 wide, 2 tall
    auto* circle = place<CircleCollider2D>(e, "Circle", {5.f, 0.f});
    circle->transform().setLocalScale(Vec3(2.f));  // radius 1
    auto* piece = place<PolygonCollider2D>(e, "Piece", {10.f, 0.f});
    piece->points = kL;
    e.tick(kStep);
    struct Case {
        Vec2 point;
        Collider2D* expected;
    };
    const Case cases[] = {
        {{0.f, 0.9f}, box},      {{0.9f, 0.f}, nullptr},  // turned: tall, not wide
        {{5.8f, 0.f}, circle},   {{6.2f, 0.f}, nullptr},   {{9.5f, 0.5f}, piece},
        {{10.5f, -0.5f}, piece}, {{10.5f, 0.5f}, nullptr},  // the notch
    };
    for (const Case& c : cases)
        EXPECT_EQ(Physics2D::overlapPoint(c.point), c.expected) << c.point.x << ", " << c.point.y;
    piece->setEnabled(false);
    EXPECT_EQ(Physics2D::overlapPoint({9.5f, 0.5f}), nullptr);
}

TEST(Physics2DTest, APointOnSeveralCollidersGivesTheNearestToTheCameraThenTheNewest) {
    Engine e;
    auto* back = place<BoxCollider2D>(e, "Back", {0.f, 0.f});
    auto* front = place<BoxCollider2D>(e, "Front", {0.f, 0.f});
    auto* newest = place<BoxCollider2D>(e, "Newest", {0.f, 0.f});
    back->transform().setPosition({0.f, 0.f, 1.f});
    front->transform().setPosition({0.f, 0.f, -1.f});
    EXPECT_EQ(Physics2D::overlapPointAll({0.f, 0.f}),
              (std::vector<Collider2D*>{front, newest, back}));
    // A piece moved by code is found at its new place without waiting for a step.
    newest->transform().setPosition({5.f, 5.f, 0.f});
    EXPECT_EQ(Physics2D::overlapPoint({5.f, 5.f}), newest);
}

TEST(Physics2DTest, CollidersThatStartToOverlapTellBothSidesOnceNamingTheOther) {
    Engine e;
    auto* piece = place<PolygonCollider2D>(e, "piece", {0.f, 0.f});
    piece->points = kL;  // several triangles, still one collider
    auto* pieceLog = piece->gameObject().addComponent<Overlaps>();
    auto* out = place<BoxCollider2D>(e, "out", {5.f, 0.f});
    auto* outLog = out->gameObject().addComponent<Overlaps>();
    e.tick(kStep);
    EXPECT_TRUE(pieceLog->names.empty());

    piece->transform().setPosition({4.f, 0.f, 0.f});
    e.tick(kStep);
    EXPECT_EQ(pieceLog->names, std::vector<std::string>{"out"});
    EXPECT_EQ(outLog->names, std::vector<std::string>{"piece"});
    for (int i = 0; i < 20; ++i) {
        piece->transform().translate({0.02f, 0.f, 0.f});
        e.tick(kStep);
    }
    EXPECT_EQ(pieceLog->names.size(), 1u) << "staying in contact is not a new overlap";

    piece->transform().setPosition({0.f, 0.f, 0.f});
    e.tick(kStep);
    piece->transform().setPosition({4.f, 0.f, 0.f});
    e.tick(kStep);
    EXPECT_EQ(pieceLog->names.size(), 2u);
    EXPECT_EQ(outLog->names.size(), 2u);
}

TEST(Physics2DTest, ASwitchedOffColliderNeitherOverlapsNorIsTold) {
    Engine e;
    auto* piece = place<BoxCollider2D>(e, "piece", {0.f, 0.f});
    auto* pieceLog = piece->gameObject().addComponent<Overlaps>();
    place<BoxCollider2D>(e, "out", {5.f, 0.f});
    piece->setEnabled(false);
    piece->transform().setPosition({5.f, 0.f, 0.f});
    e.tick(kStep);
    EXPECT_TRUE(pieceLog->names.empty());
    piece->setEnabled(true);
    e.tick(kStep);
    EXPECT_EQ(pieceLog->names, std::vector<std::string>{"out"});
}

TEST(Physics2DTest, AnOutlineOfTooFewPointsIsRefusedWithAnErrorNamingIt) {
    Engine e;
    LogCapture log;
    auto* piece = place<PolygonCollider2D>(e, "piece", {0.f, 0.f});
    piece->points = {{0.f, 0.f}, {1.f, 0.f}};
    e.tick(kStep);
    EXPECT_TRUE(
        log.contains(LogLevel::Error,
                     "/piece: PolygonCollider2D: an outline needs at least 3 points, it has 2"));
    EXPECT_EQ(Physics2D::overlapPoint({0.5f, 0.f}), nullptr);
}

}  // namespace
}  // namespace gw::test

namespace gw::test {
namespace {

// Pieces on a board concern only its edges: colliders on a layer that ignores itself raise no
// contacts with each other, but do with colliders on other layers, and are still found by a
// point query. Moving an object to another layer moves it out of the rule.
TEST(Physics2DLayers, ALayerThatIgnoresItselfRaisesNoContactsWithinItButDoesWithOthers) {
    Engine e;
    constexpr int kPieces = 8;
    GameObject* settings = e.createObject("Settings");
    settings->setActive(false);  // as a scene file sets its fields before it wakes
    settings->addComponent<Physics2DSettings>()->layersIgnoringThemselves = {kPieces};
    settings->setActive(true);
    auto* a = place<PolygonCollider2D>(e, "a", {0.f, 0.f});
    a->points = kL;
    auto* b = place<BoxCollider2D>(e, "b", {0.3f, 0.f});
    place<BoxCollider2D>(e, "edge", {0.f, 0.f});
    a->gameObject().setLayer(kPieces);
    b->gameObject().setLayer(kPieces);
    auto* aLog = a->gameObject().addComponent<Overlaps>();
    auto* bLog = b->gameObject().addComponent<Overlaps>();
    e.tick(kStep);
    EXPECT_EQ(aLog->names, std::vector<std::string>{"edge"});
    EXPECT_EQ(bLog->names, std::vector<std::string>{"edge"});
    EXPECT_EQ(Physics2D::overlapPointAll({0.3f, 0.f}).size(), 3u);

    b->transform().setPosition({5.f, 0.f, 0.f});
    e.tick(kStep);
    b->gameObject().setLayer(0);
    b->transform().setPosition({0.3f, 0.f, 0.f});
    e.tick(kStep);
    EXPECT_EQ(aLog->names, (std::vector<std::string>{"edge", "b"}));
}

}  // namespace
}  // namespace gw::test
