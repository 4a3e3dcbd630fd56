#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/Models.h"
#include "engine/graphics/Terrain.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

// Every prefab of the site library, as "prefabs/props/..." paths.
std::vector<std::string> libraryPrefabs() {
    std::vector<std::string> out;
    const fs::path assets(GW_ASSETS_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(assets / "prefabs" / "props"))
        if (entry.path().extension() == ".json")
            out.push_back(fs::relative(entry.path(), assets).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

struct Box {
    Vec3 lo{1e9f}, hi{-1e9f};
    bool empty() const { return lo.x > hi.x; }
    void add(const Vec3& p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bool contains(const Box& b, float margin) const {
        return glm::all(glm::greaterThanEqual(b.lo, lo - margin)) &&
               glm::all(glm::lessThanEqual(b.hi, hi + margin));
    }
};

// Where the prop's drawn model lies in the world, and how many draws it costs.
struct Drawn {
    Box bounds;
    size_t draws = 0;
};

Drawn drawnModels(GameObject& root) {
    Drawn d;
    for (const MeshRenderer* m : root.getComponentsInChildren<MeshRenderer>()) {
        if (m->model.path.empty()) continue;
        std::string error;
        const auto data = Models::get(m->model.path, error);
        const int node = data ? data->findNode(m->node) : -1;
        if (node < 0 || data->nodes[static_cast<size_t>(node)].mesh < 0) continue;
        const ModelMesh& mesh =
            data->meshes[static_cast<size_t>(data->nodes[static_cast<size_t>(node)].mesh)];
        for (const ModelPrimitive& p : mesh.primitives) {
            ++d.draws;
            for (const MeshVertex& v : p.mesh.vertices)
                d.bounds.add(m->transform().transformPoint(v.position));
        }
    }
    return d;
}

Box colliderBox(const BoxCollider& c) {
    Box b;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local = c.center.get() + 0.5f * c.size.get() *
                                          Vec3(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f,
                                               corner & 4 ? 1.f : -1.f);
        b.add(c.transform().transformPoint(local));
    }
    return b;
}

class SiteLibraryTest : public testing::TestWithParam<std::string> {
protected:
    Engine engine_;
};

// A prop placed at a position stands there on the ground, is one draw (two with a lamp), and
// its colliders are static boxes inside what is drawn: no invisible walls, nothing that falls
// over or drifts, and a site of a hundred props stays cheap.
TEST_P(SiteLibraryTest, PlacedAsTheDocsSay) {
    LogCapture log;
    GameObject* root = Prefabs::instantiate(engine_, GetParam());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
    EXPECT_TRUE(root->getComponentsInChildren<Rigidbody>(true).empty()) << "props are static";

    // A prop is a model at its root; a composed site (sites/) holds many.
    const Drawn drawn = drawnModels(*root);
    if (root->getComponent<ModelRenderer>()) {
        ASSERT_FALSE(drawn.bounds.empty()) << "the model draws nothing";
        EXPECT_NEAR(drawn.bounds.lo.y, 0.f, 0.25f) << "the origin is on the ground";
        EXPECT_LE(drawn.draws, 2u) << "one material for every colour";
        for (const BoxCollider* c : root->getComponentsInChildren<BoxCollider>(true))
            EXPECT_TRUE(drawn.bounds.contains(colliderBox(*c), 0.3f))
                << c->gameObject().path() << ": a collider reaches past the model";
    }

    // A terrain piece collides where it is drawn: the collider's heights in metres are the
    // drawn grid's fractions of its height, over the same area.
    for (const Terrain* t : root->getComponentsInChildren<Terrain>(true)) {
        const auto* c = t->gameObject().getComponent<TerrainCollider>();
        ASSERT_NE(c, nullptr) << t->gameObject().path() << " has no collider";
        EXPECT_EQ(t->problem(), "");
        ASSERT_EQ(c->resolutionX, t->resolution);
        ASSERT_EQ(c->resolutionZ, t->resolution);
        EXPECT_FLOAT_EQ(c->size.get().x, t->size.x);
        EXPECT_FLOAT_EQ(c->size.get().z, t->size.z);
        ASSERT_EQ(c->heights.size(), t->heights.size());
        float worst = 0.f;
        for (size_t i = 0; i < c->heights.size(); ++i)
            worst = std::max(worst, std::abs(c->heights[i] - t->heights[i] * t->size.y));
        EXPECT_LT(worst, 0.01f) << t->gameObject().path();
    }
}

INSTANTIATE_TEST_SUITE_P(Library, SiteLibraryTest, testing::ValuesIn(libraryPrefabs()),
                         [](const testing::TestParamInfo<std::string>& param) {
                             return fs::path(param.param).stem().string();
                         });

}  // namespace
}  // namespace gw
