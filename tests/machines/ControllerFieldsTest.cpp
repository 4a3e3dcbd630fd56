/*
 * Pins the declared field order of the controllers, because a changed order would alter what scene
 * files and the inspector show. Two shared beginnings are extended by small helpers into the
 * expected lists, and controllers that fit neither are written out in full. The test then builds a
 * machine of each kind, reads its names through fieldsOf and compares the two lists.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MachineKinds.h"
#include "engine/core/FieldList.h"

namespace gw::test {
namespace {

// Scene files and the inspector list a controller's fields in the order the class declares
// them; each class keeps its own.
TEST(ControllerFieldsTest, EachControllerDeclaresItsFieldsInItsOwnOrder) {
    // The spelling is part of what is compared, so names such as wheelsCoillider and
    // backbodySLider must stand here just as the classes declare them, letter case included.
    const std::vector<std::string> drive = {
        "wheelsCoillider", "wheelMeshes", "moveInput", "steerInput", "currentSpeed",
        "brakeinput",      "speed",       "maxSteer",  "brakeForce", "maxSpeed"};
    // The helper works on a copy, so the shared beginning stays unchanged for the next controller
    // that uses it.
    auto with = [&drive](std::vector<std::string> rest) {
        std::vector<std::string> all = drive;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    // Four of the controllers below have exactly these 15 names, the ten shared ones and five of
    // their own.
    const std::vector<std::string> plain = with({"rb", "COM", "respawn", "EngineSound", "angle"});
    // The same ten names as above plus turn, but maxSpeed comes before maxSteer here. That
    // difference in order is why this list can't be built from the first one.
    const std::vector<std::string> craneDrive = {
        "wheelsCoillider", "wheelMeshes", "moveInput", "steerInput", "currentSpeed", "brakeinput",
        "speed",           "maxSpeed",    "maxSteer",  "brakeForce", "turn"};
    auto crane = [&craneDrive](std::vector<std::string> rest) {
        std::vector<std::string> all = craneDrive;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    // A controller is written out in full when its order departs from both beginnings. For
    // example, cranecuttercontroller has turn before maxSpeed, cranedrillercontroller and
    // forkLifterController have no currentSpeed, and DiggerController puts breakLights right after
    // wheelMeshes.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"TruckController", with({"backbodySLider", "backdoorSlider", "backbody", "backdoor", "rb",
                                  "COM", "respawn", "EngineSound", "angle"})},
        {"DumpTruckController", with({"backbodySLider", "backdoorSlider", "backbody", "backdoor",
                                      "rb", "COM", "respawn", "EngineSound", "angle"})},
        {"loadercontroller", plain},
        {"sandThrowercontroller", plain},
        {"RollerController", plain},
        {"concretemachinecontroller", plain},
        {"cutterController",
         with({"cutter", "rb", "cut", "respawn", "COM", "EngineSound", "angle"})},
        {"cranecuttercontroller",
         {"wheelsCoillider", "wheelMeshes", "moveInput", "steerInput", "currentSpeed", "brakeinput",
          "speed", "maxSteer", "brakeForce", "turn", "maxSpeed", "craneCutter", "rb", "cut",
          "respawn", "COM", "EngineSound", "angle"}},
        {"cranedrillercontroller",
         {"wheelsCoillider", "wheelMeshes", "moveInput", "steerInput", "brakeinput", "speed",
          "maxSteer", "brakeForce", "maxSpeed", "craneDriller", "roadBreaker", "craneDrillSlider",
          "rb", "drill", "respawn", "COM", "angle"}},
        {"DiggerController",
         {"wheelsCoillider", "wheelMeshes", "breakLights", "moveInput", "steerInput",
          "currentSpeed", "brakeinput", "speed", "maxSteer", "brakeForce", "turn", "maxSpeed",
          "diggerSlider", "diggerHandle", "rb", "COM", "respawn", "EngineSound", "angle"}},
        {"forkLifterController",
         {"wheelsCoillider", "wheelMeshes", "moveInput", "steerInput", "brakeinput", "speed",
          "maxSteer", "brakeForce", "maxSpeed", "lifterSlider", "lifter", "rb", "COM", "respawn"}},
        {"cranecontroller",
         crane({"arm1Slider", "bucketSlider", "body", "arm", "arm1", "bucket", "rb", "COM",
                "respawn", "EngineSound", "angle", "leftBool", "rightBool", "upBool", "downBool"})},
        {"gripcrane", crane({"armSlider", "arm1Slider", "body", "arm", "arm1", "rb", "COM",
                             "respawn", "EngineSound", "angle", "leftBool", "rightBool"})},
    };
    // The loop follows machineKinds(), not the table, so a table entry without a matching kind
    // would go unnoticed.
    for (const MachineKind& kind : machineKinds()) {
        Engine engine;
        MachineDrive* machine = kind.add(*engine.createObject("Machine"));
        std::vector<std::string> names;
        for (const FieldInfo& f : fieldsOf(*machine)) names.emplace_back(f.name);
        // A kind that is missing from the table makes at() throw, which fails the test, so a new
        // controller needs its entry above. Comparing whole vectors also catches a field that was
        // added, dropped or moved.
        EXPECT_EQ(names, expected.at(kind.controller)) << kind.controller;
    }
}

}  // namespace
}  // namespace gw::test
