/*
 * Follows a glTF file from disk to objects in the engine. loadModel turns a file into ModelData,
 * either whole or as a node tree without triangles, and Models hands out such data by asset path.
 * A ModelRenderer builds child objects from the nodes when its object is activated, and
 * validateAssets compares the parts a prefab declares with those nodes. The fixture class writes a
 * small model, Base over Arm over Lamp, into an asset root of its own for each test, while the
 * tests at the end run over the committed model files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "GltfFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Validator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/Models.h"

namespace gw {
namespace {

namespace fs = std::filesystem;
using test::Fixture;

class ModelTest : public testing::Test {
protected:
    // Each test works in a directory named after itself and emptied first, so leftovers of an
    // earlier run cannot reach it. The asset root is global state, so the old one is kept and
    // TearDown puts it back for the tests that follow.
    void SetUp() override {
        root_ = fs::path(GW_TEST_BINARY_DIR) / "model-assets" /
                testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root_);
        old_ = Assets::root();
        Assets::setRoot(root_);
        Fixture().write(root_ / "models" / "thing.gltf");
    }
    void TearDown() override { Assets::setRoot(old_); }

    fs::path root_, old_;
};

TEST_F(ModelTest, NodesMeshesAndMaterialsComeInTheEnginesAxes) {
    ModelData m;
    std::string error;
    ASSERT_TRUE(loadModel(root_ / "models" / "thing.gltf", m, error)) << error;
    ASSERT_EQ(m.nodes.size(), 3u);
    EXPECT_EQ(m.roots, std::vector<int>{0});
    EXPECT_EQ(m.nodes[0].name, "Base");
    EXPECT_EQ(m.nodes[1].parent, 0);
    EXPECT_EQ(m.nodes[2].parent, 1);
    // -1 marks a node without a mesh; Arm only joins Lamp to Base.
    EXPECT_EQ(m.nodes[1].mesh, -1);
    // The model's left is the engine's -X, and a turn toward its left stays a turn to its left.
    EXPECT_EQ(m.nodes[0].position, Vec3(-1.f, 2.f, 3.f));
    // Turns the forward direction by the Arm's rotation. If positions were mirrored but rotations
    // were not, facing.x would come out as +1.
    const Vec3 facing = m.nodes[1].rotation * Vec3(0.f, 0.f, 1.f);
    EXPECT_NEAR(facing.x, -1.f, 1e-5f);
    EXPECT_NEAR(facing.z, 0.f, 1e-5f);

    ASSERT_EQ(m.meshes.size(), 1u);
    ASSERT_EQ(m.meshes[0].primitives.size(), 1u);
    const MeshData& tri = m.meshes[0].primitives[0].mesh;
    ASSERT_EQ(tri.vertices.size(), 3u);
    EXPECT_EQ(tri.vertices[1].position, Vec3(-1.f, 0.f, 0.f));
    // Triangles still wind so that (b - a) x (c - a) points out of the surface.
    const Vec3 a = tri.vertices[tri.indices[0]].position, b = tri.vertices[tri.indices[1]].position,
               c = tri.vertices[tri.indices[2]].position;
    // Mirroring one axis turns triangles inside out, so the loader has to reverse their corner
    // order as well for this to stay positive.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), tri.vertices[0].normal), 0.f);
    // The picture's top row is v = 1 here, v = 0 in glTF.
    EXPECT_EQ(tri.vertices[2].uv, Vec2(0.f, 0.f));
    // The single triangle is stored once but counted for each node that draws it.
    EXPECT_EQ(m.triangleCount(), 2u);  // Base and Lamp draw it

    ASSERT_EQ(m.materials.size(), 1u);
    const ModelMaterial& paint = m.materials[0];
    EXPECT_EQ(paint.baseColor, (Color{0.5f, 0.25f, 1.f, 1.f}));
    EXPECT_FLOAT_EQ(paint.metallic, 0.2f);
    EXPECT_FLOAT_EQ(paint.roughness, 0.6f);
    EXPECT_EQ(paint.emissive, Vec3(0.1f, 0.f, 0.f));
}

TEST_F(ModelTest, AMeshWithoutNormalsIsDrawnFaceted) {
    Fixture f;
    // With the attribute gone the normals have to come from the triangles themselves. The
    // fixture's one triangle faces +Z, so its three corners all get that direction.
    f.doc["meshes"][0]["primitives"][0]["attributes"].erase("NORMAL");
    f.write(root_ / "flat.gltf");
    ModelData m;
    std::string error;
    ASSERT_TRUE(loadModel(root_ / "flat.gltf", m, error)) << error;
    for (const MeshVertex& v : m.meshes[0].primitives[0].mesh.vertices)
        EXPECT_EQ(v.normal, Vec3(0.f, 0.f, 1.f));
}

TEST_F(ModelTest, DamagedFilesAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        // Changes a sound fixture in one place, in its JSON or its binary data, before it is
        // written, so the error can be put down to that change.
        std::function<void(Fixture&)> damage;
        std::string error;
        bool treeToo = false;  // refused by a node-tree load as well (which reads no mesh)
    };
    // The mesh cases each break one rule: the index 7 meets a mesh of three vertices, where 2 is
    // the highest allowed, and a count of 2 is no multiple of 3. The two marked true damage the
    // tree itself. Making node 0 a child of node 2 closes the ring 0, 1, 2, 0, which a walk over
    // the children would never leave.
    const Case cases[] = {
        {"an accessor longer than its view", [](Fixture& f) { f.doc["accessors"][0]["count"] = 4; },
         "mesh 'Tri': accessor 0 runs past the end of its buffer"},
        {"a view past its buffer", [](Fixture& f) { f.doc["bufferViews"][2]["byteOffset"] = 1000; },
         "mesh 'Tri': accessor 2 runs past the end of its buffer"},
        {"an index past the vertices", [](Fixture& f) { f.bin[98] = 7; },
         "mesh 'Tri': index 7 is out of range"},
        {"a cut triangle", [](Fixture& f) { f.doc["accessors"][3]["count"] = 2; },
         "mesh 'Tri': a triangle list is cut short"},
        {"lines", [](Fixture& f) { f.doc["meshes"][0]["primitives"][0]["mode"] = 1; },
         "mesh 'Tri': only triangle lists are drawn (mode 1)"},
        {"normals of the wrong kind", [](Fixture& f) { f.doc["accessors"][1]["type"] = "VEC2"; },
         "mesh 'Tri': accessor 1 has the wrong element type"},
        {"a node that is its own grandchild",
         [](Fixture& f) { f.doc["nodes"][2]["children"] = {0}; }, "node 0 is reached twice", true},
        {"a node naming a mesh there is not", [](Fixture& f) { f.doc["nodes"][2]["mesh"] = 1; },
         "node 'Lamp' names a mesh that is missing", true},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.damage(f);
        const fs::path file = root_ / "damaged.gltf";
        f.write(file);
        ModelData m;
        std::string error;
        EXPECT_FALSE(loadModel(file, m, error)) << c.what;
        EXPECT_EQ(error, file.string() + ": " + c.error) << c.what;
        // Cleared so that the text left by the whole load cannot pass for that of the tree load.
        error.clear();
        // Damage to mesh data must go unnoticed here, because a tree load does not read it; only
        // damage to the nodes is refused.
        EXPECT_EQ(loadModel(file, m, error, ModelDetail::Tree), !c.treeToo) << c.what;
        if (c.treeToo) {
            EXPECT_EQ(error, file.string() + ": " + c.error) << c.what;
        }
    }
    ModelData m;
    std::string error;
    std::ofstream(root_ / "text.glb") << "not a model at all";
    EXPECT_FALSE(loadModel(root_ / "text.glb", m, error));
    // Only the leading path is fixed here, not the wording after it.
    EXPECT_THAT(error, testing::StartsWith((root_ / "text.glb").string() + ": "));
    EXPECT_FALSE(loadModel(root_ / "missing.glb", m, error));
    EXPECT_THAT(error, testing::HasSubstr("missing.glb"));
    for (const char* file : {"text.glb", "missing.glb"}) {
        EXPECT_FALSE(loadModel(root_ / file, m, error, ModelDetail::Tree)) << file;
        EXPECT_THAT(error, testing::StartsWith((root_ / file).string() + ": ")) << file;
    }
}

// Of a binary file a tree load reads the JSON chunk alone: a file cut short in its binary
// chunk still gives its tree (a whole load refuses it), one cut in its JSON or not a glTF
// file at all does not.
TEST_F(ModelTest, ATreeLoadReadsABinaryFilesJsonChunkAlone) {
    fs::path glb;
    // Keeps the last .glb found. The order of a directory walk is unspecified, so the checks below
    // must hold for whichever file it turns out to be.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GW_ASSETS_DIR) / "models"))
        if (entry.path().extension() == ".glb") glb = entry.path();
    ASSERT_FALSE(glb.empty());
    std::ifstream in(glb, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // A binary glTF file has a 12-byte header, then the JSON chunk's length and type, 4 bytes
    // each, and its text from byte 20. The length is stored lowest byte first: E8 03 00 00 is
    // 1000, so `json`, the end of that text, would be 1020. The casts to uint8_t keep bytes above
    // 127 from being widened as negative numbers.
    const size_t json = 20 + (uint8_t(bytes[12]) | uint8_t(bytes[13]) << 8 |
                              uint8_t(bytes[14]) << 16 | uint32_t(uint8_t(bytes[15])) << 24);
    // There must be a second chunk with its 8-byte header and at least one byte of data, or there
    // would be nothing to cut.
    ASSERT_LT(json + 8, bytes.size());
    // json + 12 keeps the header of the binary chunk and at most four bytes of its data, while
    // json - 1 loses the last byte of the JSON. The proper magic is "glTF", so the last case
    // differs from it only in upper and lower case.
    const struct {
        const char* what;
        std::string bytes;
        bool tree, whole;
    } cases[] = {
        {"the file as committed", bytes, true, true},
        {"cut in its binary chunk", bytes.substr(0, json + 12), true, false},
        {"cut in its JSON", bytes.substr(0, json - 1), false, false},
        {"another magic", "GLTF" + bytes.substr(4), false, false},
    };
    // The node count of the uncut file, against which the tree read from the cut one is compared.
    ModelData committed;
    std::string error;
    ASSERT_TRUE(loadModel(glb, committed, error, ModelDetail::Tree)) << error;
    for (const auto& c : cases) {
        const fs::path file = root_ / "case.glb";
        std::ofstream(file, std::ios::binary) << c.bytes;
        ModelData m;
        EXPECT_EQ(loadModel(file, m, error, ModelDetail::Tree), c.tree) << c.what << ": " << error;
        if (c.tree) {
            EXPECT_EQ(m.nodes.size(), committed.nodes.size()) << c.what;
        }
        EXPECT_EQ(loadModel(file, m, error), c.whole) << c.what << ": " << error;
    }
}

// Where nothing draws, objects are built from a model's node tree; asking for the whole model
// reads it whole, and from then on that is what everyone gets.
TEST_F(ModelTest, ARunThatDrawsNothingReadsTheNodeTreeUntilTheWholeModelIsAskedFor) {
    // Loaded models and the drawn setting outlast a single test. Clearing first makes sure the
    // tree is read afresh, and the end of the test turns drawing back on and clears again for the
    // tests after it.
    Models::clear();
    Models::setDrawn(false);
    std::string error;
    const auto tree = Models::tree("models/thing.gltf", error);
    ASSERT_TRUE(tree) << error;
    EXPECT_EQ(tree->nodes.size(), 3u);
    EXPECT_EQ(tree->triangleCount(), 0u);
    const auto whole = Models::get("models/thing.gltf", error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(whole->triangleCount(), 2u);
    // Compares the handles, not the contents: the whole model has taken the tree's place, so a
    // later request for the tree gets the very same object.
    EXPECT_EQ(Models::tree("models/thing.gltf", error), whole);
    Models::setDrawn(true);
    Models::clear();
    // With drawing on, a request for the tree reads the whole model at once.
    EXPECT_EQ(Models::tree("models/thing.gltf", error)->triangleCount(), 2u);
    Models::clear();
}

TEST_F(ModelTest, TheNodeTreeBecomesChildObjectsAroundTheDeclaredOnes) {
    Engine engine;
    GameObject* root = engine.createObject("Machine");
    // Kept inactive while it is put together. Activation starts the build, which must find Base
    // already in place to use it instead of making its own.
    root->setActive(false);
    GameObject* base = engine.createObject("Base", &root->transform());
    // Deliberately not the node's own position (-1, 2, 3), so the check below can tell a kept pose
    // from one taken out of the model.
    base->transform().setLocalPosition({5.f, 0.f, 0.f});
    root->addComponent<ModelRenderer>()->model = {"models/thing.gltf"};
    root->setActive(true);  // wakes the model: the tree is built

    ASSERT_EQ(root->transform().childCount(), 1u);
    EXPECT_EQ(root->transform().child(0), &base->transform());
    EXPECT_EQ(base->transform().localPosition(), Vec3(5.f, 0.f, 0.f));  // declared: kept
    // Base was declared without a renderer. Its node has a mesh, so the build adds one to the
    // declared object.
    const auto* baseMesh = base->getComponent<MeshRenderer>();
    ASSERT_NE(baseMesh, nullptr);
    EXPECT_EQ(baseMesh->model.path, "models/thing.gltf");
    EXPECT_EQ(baseMesh->node, "Base");
    Transform* arm = base->transform().find("Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->localPosition(), Vec3(0.f, 1.f, 0.f));                // made: at the node's pose
    EXPECT_EQ(arm->gameObject().getComponent<MeshRenderer>(), nullptr);  // no geometry
    Transform* lamp = arm->find("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->gameObject().getComponents<MeshRenderer>().size(), 1u);

    // A copy of a built machine builds onto the copied objects instead of doubling them.
    GameObject* copy = engine.instantiate(*root);
    ASSERT_EQ(copy->transform().childCount(), 1u);
    Transform* copiedArm = copy->transform().child(0)->find("Arm");
    ASSERT_NE(copiedArm, nullptr);
    EXPECT_EQ(copy->transform().child(0)->childCount(), 1u);
    EXPECT_EQ(copiedArm->gameObject().getComponents<MeshRenderer>().size(), 0u);
    // Arm has none and Lamp has one, as in the original. A second build that failed to recognise
    // the copied renderer would leave Lamp with two.
    EXPECT_EQ(copiedArm->find("Lamp")->gameObject().getComponents<MeshRenderer>().size(), 1u);
}

TEST_F(ModelTest, ADeclaredRendererOfANodeIsKept) {
    Engine engine;
    GameObject* root = engine.createObject("Machine");
    root->setActive(false);
    GameObject* base = engine.createObject("Base", &root->transform());
    GameObject* arm = engine.createObject("Arm", &base->transform());
    arm->transform().setLocalPosition({0.f, 1.f, 0.f});
    GameObject* lamp = engine.createObject("Lamp", &arm->transform());
    // Names the same model and node that the build would use, so it counts as the renderer of that
    // node. If the build added its own beside it, the lamp would be drawn although this one is
    // disabled.
    auto* own = lamp->addComponent<MeshRenderer>();
    own->model = {"models/thing.gltf"};
    own->node = "Lamp";
    own->setEnabled(false);  // a brake lamp, off until the brakes are on
    root->addComponent<ModelRenderer>()->model = {"models/thing.gltf"};
    root->setActive(true);
    // Compares pointers: the declared component is still there, and it is the only one.
    EXPECT_EQ(lamp->getComponents<MeshRenderer>(), std::vector<MeshRenderer*>{own});
    EXPECT_FALSE(own->enabled());
}

TEST_F(ModelTest, AModelThatCannotBeReadIsReportedAndDrawsNothing) {
    Engine engine;
    LogCapture log;
    GameObject* root = engine.createObject("Machine");
    root->setActive(false);
    // No such file is written into the test's asset root, so the build started by the activation
    // fails. That must end in a warning naming the object's path and leave the object without
    // children.
    root->addComponent<ModelRenderer>()->model = {"models/none.glb"};
    root->setActive(true);
    EXPECT_EQ(root->transform().childCount(), 0u);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "model of /Machine: "));
}

TEST_F(ModelTest, TheValidatorChecksThatDeclaredPartsAreNodesAtTheirPivots) {
    // Besides the prefab, the asset root gets a scene list and one empty scene. Neither may add a
    // fault, since the list at the end is matched in full.
    fs::create_directories(root_ / "config");
    std::ofstream(root_ / "config" / "scenes.json")
        << R"({"scenes": [{"index": 0, "name": "site", "file": "scenes/site.json"}]})";
    fs::create_directories(root_ / "scenes");
    std::ofstream(root_ / "scenes" / "site.json") << R"({"objects": []})";
    fs::create_directories(root_ / "prefabs");
    // Base stands at its node's position in the engine's axes and gives no fault. Arm is 0.2 too
    // high, "Lamb" is no node of the model, and neither is "Wheels". The 5 and 10 in the expected
    // texts are rows of this text, so a row added above those components shifts them.
    std::ofstream(root_ / "prefabs" / "Machine.json") << R"({
  "name": "Machine",
  "children": [
    {"name": "Model",
     "components": [{"type": "ModelRenderer", "fields": {"model": "models/thing.gltf"}}],
     "children": [
       {"name": "Base", "transform": {"position": [-1, 2, 3]}, "children": [
         {"name": "Arm", "transform": {"position": [0, 1.2, 0]}},
         {"name": "Lamb", "components": [
           {"type": "MeshRenderer", "fields": {"model": "models/thing.gltf", "node": "Lamb"}}]}]},
       {"name": "Wheels"}]}]
})";
    const ValidationReport report = validateAssets(root_.string());
    std::vector<std::string> texts;
    for (const LoadError& e : report.faults) texts.push_back(e.text());
    // Four faults in any order and nothing beyond them. "Lamb" gives two, one as a declared part
    // and one as the node its MeshRenderer names. The nodes offered in brackets are those at the
    // same level: Arm under Base, Base at the top.
    EXPECT_THAT(
        texts,
        testing::UnorderedElementsAre(
            "prefabs/Machine.json:5: /Machine/Model: ModelRenderer.model: /Machine/Model/Base/Arm "
            "is at (0.000, 1.200, 0.000) but its node in models/thing.gltf is at (0.000, 1.000, "
            "0.000)",
            "prefabs/Machine.json:5: /Machine/Model: ModelRenderer.model: /Machine/Model/Base/Lamb "
            "is not a node of models/thing.gltf (the nodes there: Arm)",
            "prefabs/Machine.json:5: /Machine/Model: ModelRenderer.model: /Machine/Model/Wheels "
            "is not a node of models/thing.gltf (the nodes there: Base)",
            "prefabs/Machine.json:10: /Machine/Model/Base/Lamb: MeshRenderer.node: "
            "models/thing.gltf has no node called \"Lamb\""));
}

// Every committed model loads, names its nodes once each and stays low-poly; its node tree
// alone (what headless runs build objects from) is the whole load's, without the triangles.
TEST(ModelAssetsTest, EveryCommittedModelLoads) {
    const fs::path models = fs::path(GW_ASSETS_DIR) / "models";
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(models)) {
        if (entry.path().extension() != ".glb") continue;
        ++count;
        ModelData m, tree;
        std::string error;
        ASSERT_TRUE(loadModel(entry.path(), m, error)) << error;
        EXPECT_LT(m.triangleCount(), 10000u) << entry.path();
        // findNode gives one index per name, so if two nodes shared a name, at least one of them
        // would get the other's index back.
        for (size_t i = 0; i < m.nodes.size(); ++i)
            EXPECT_EQ(m.findNode(m.nodes[i].name), static_cast<int>(i))
                << entry.path() << ": two nodes called " << m.nodes[i].name;

        ASSERT_TRUE(loadModel(entry.path(), tree, error, ModelDetail::Tree)) << error;
        EXPECT_EQ(tree.roots, m.roots) << entry.path();
        // Ends the test on a mismatch, because the loop below uses the same index in both lists.
        ASSERT_EQ(tree.nodes.size(), m.nodes.size()) << entry.path();
        for (size_t i = 0; i < m.nodes.size(); ++i) {
            const ModelNode &a = tree.nodes[i], &b = m.nodes[i];
            EXPECT_EQ(a.name, b.name) << entry.path();
            EXPECT_EQ(a.parent, b.parent) << entry.path() << " " << b.name;
            EXPECT_EQ(a.children, b.children) << entry.path() << " " << b.name;
            EXPECT_EQ(a.mesh, b.mesh) << entry.path() << " " << b.name;
            // Poses are compared without a tolerance: both loads start from the same numbers in
            // the file and must arrive at the same values.
            EXPECT_EQ(a.position, b.position) << entry.path() << " " << b.name;
            EXPECT_EQ(a.rotation, b.rotation) << entry.path() << " " << b.name;
            EXPECT_EQ(a.scale, b.scale) << entry.path() << " " << b.name;
        }
        // The tree keeps the meshes with their names, so the mesh index of a node still points at
        // an entry, though one without triangles.
        ASSERT_EQ(tree.meshes.size(), m.meshes.size()) << entry.path();
        for (size_t i = 0; i < m.meshes.size(); ++i)
            EXPECT_EQ(tree.meshes[i].name, m.meshes[i].name) << entry.path();
        EXPECT_EQ(tree.triangleCount(), 0u) << entry.path();
    }
    // With no .glb file found, the loop would check nothing and the test would pass.
    EXPECT_GT(count, 0);
}

// The racing mode's cars name the parts its prefabs drive: the body, four wheels and the brake
// lamps' glow.
TEST(ModelAssetsTest, EveryCarNamesItsBodyWheelsAndBrakeLight) {
    for (const char* car : {"RaceCar", "RaceCar2", "OpponentCar", "TrafficCar"}) {
        ModelData m;
        std::string error;
        ASSERT_TRUE(loadModel(
            fs::path(GW_ASSETS_DIR) / "models" / "cars" / (std::string(car) + ".glb"), m, error))
            << error;
        for (const char* node :
             {"Body", "BrakeLight", "WheelModels", "FLModel", "FRModel", "RLModel", "RRModel"})
            EXPECT_GE(m.findNode(node), 0) << car << " has no node " << node;
        const int wheels = m.findNode("WheelModels");
        // Ends the test here, since a negative index cast to size_t would reach far outside the
        // nodes.
        ASSERT_GE(wheels, 0) << car;
        // The loop above accepts the names anywhere in the tree; this asks for exactly four direct
        // children under WheelModels.
        EXPECT_EQ(m.nodes[static_cast<size_t>(wheels)].children.size(), 4u) << car;
    }
}

}  // namespace
}  // namespace gw
