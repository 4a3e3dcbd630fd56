/*
 * Checks that box, sphere and capsule bodies settle at the right height on box, mesh and terrain
 * grounds, and that terrain heights and faulty meshes are handled as expected. The first test
 * pairs every ground with every body in a fresh engine; the others look at one ground through a
 * downward ray.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace gw::test {
namespace {

// A flat square of two triangles, 40 m across, at y = 0.
void addMeshGround(Engine& e) {
    auto* mesh = e.createObject("Ground")->addComponent<MeshCollider>();
    // Both triangles are wound so that their normals point up: for 0, 2, 1 the cross product of
    // the edges from corner 0 is along +y.
    mesh->setMesh({{-20.f, 0.f, -20.f}, {20.f, 0.f, -20.f}, {20.f, 0.f, 20.f}, {-20.f, 0.f, 20.f}},
                  {0, 2, 1, 0, 3, 2});
}

// A 5 × 5 grid of zero heights, 40 m across, starting at (-20, 0, -20).
void addTerrainGround(Engine& e) {
    GameObject* o = e.createObject("Ground");
    o->transform().setPosition({-20.f, 0.f, -20.f});
    auto* terrain = o->addComponent<TerrainCollider>();
    terrain->size = {40.f, 0.f, 40.f};
    terrain->setHeights(std::vector<float>(25, 0.f), 5, 5);
}

TEST(GroundTest, EveryKindOfColliderComesToRestOnEveryKindOfGround) {
    struct Ground {
        const char* name;
        std::function<void(Engine&)> add;
    };
    const Ground grounds[] = {{"box", [](Engine& e) { addGround(e); }},
                              {"mesh", addMeshGround},
                              {"terrain", addTerrainGround}};
    struct Body {
        const char* name;
        std::function<void(GameObject&)> add;
        float restHeight;  // of the object's origin above the ground
    };
    const Body bodies[] = {
        {"box", [](GameObject& o) { o.addComponent<BoxCollider>()->size = Vec3(1.f); }, 0.5f},
        {"sphere", [](GameObject& o) { o.addComponent<SphereCollider>()->radius = 0.5f; }, 0.5f},
        {"capsule lying along x",
         [](GameObject& o) {
             auto* c = o.addComponent<CapsuleCollider>();
             // Lying along x, the capsule rests on its side, so its height is the radius, 0.3, and
             // not half its length.
             c->direction = 0;
             c->radius = 0.3f;
             c->height = 2.f;
         },
         0.3f},
    };
    for (const Ground& g : grounds)
        for (const Body& b : bodies) {
            Engine e;
            g.add(e);
            GameObject* o = e.createObject("Body");
            // At x = 1, z = 2 the origin is over neither the mesh's diagonal x = z nor a terrain
            // grid line.
            o->transform().setPosition({1.f, 3.f, 2.f});
            b.add(*o);
            o->addComponent<Rigidbody>()->mass = 5.f;
            simulate(e, 4.0);
            EXPECT_NEAR(o->transform().position().y, b.restHeight, 0.03f)
                << b.name << " on " << g.name;
        }
}

TEST(GroundTest, ATerrainFollowsItsHeights) {
    Engine e;
    GameObject* o = e.createObject("Hill");
    auto* terrain = o->addComponent<TerrainCollider>();
    terrain->size = {10.f, 0.f, 10.f};
    // Height rises with x: 0 m at x = 0 to 5 m at x = 10.
    std::vector<float> heights;
    // The heights go row by row: x varies fastest, and each z repeats the same three values.
    for (int z = 0; z < 3; ++z)
        for (float h : {0.f, 2.5f, 5.f}) heights.push_back(h);
    terrain->setHeights(heights, 3, 3);
    RaycastHit hit;
    auto& world = e.system<PhysicsWorld>();
    ASSERT_TRUE(world.raycast({7.5f, 20.f, 5.f}, {0.f, -1.f, 0.f}, hit));
    // Samples are 5 m apart, so x = 7.5 is midway between 2.5 and 5, which gives 3.75. The size's
    // y of 0 does not flatten the heights.
    EXPECT_NEAR(hit.point.y, 3.75f, 1e-3f);
    EXPECT_EQ(hit.collider, terrain);
}

TEST(GroundTest, AMeshWithBadTrianglesIsLeftOutWithAnErrorNamingItAndTheProblem) {
    Engine e;
    // The capture starts before the mesh exists, so the error is caught whether it comes from
    // setting the mesh or from the tick.
    LogCapture log;
    GameObject* o = e.createObject("Ramp");
    o->addComponent<MeshCollider>()->setMesh({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}},
                                             {0, 1, 7});
    e.tick(kStep);
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "/Ramp: MeshCollider: triangle index 2 is 7, outside 0..2"));
    RaycastHit hit;
    // Had the last index been 2, this ray would hit the triangle, as 0.2 + 0.2 is less than 1. A
    // miss therefore shows that the collider was left out.
    EXPECT_FALSE(e.system<PhysicsWorld>().raycast({0.2f, 5.f, 0.2f}, {0.f, -1.f, 0.f}, hit));
}

}  // namespace
}  // namespace gw::test
