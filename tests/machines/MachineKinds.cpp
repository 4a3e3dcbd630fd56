/*
 * Builds the table of controllers that the machine tests loop over, and the small scenes they run
 * in. A test takes a row from machineKinds() or by name through kindOf(), then either hands it to
 * addRig() for a bare rig or instantiates its prefab and asks find() for the controller. From
 * there the test works through the MachineDrive base and moves time on with simulate().
 */
#include "MachineKinds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/camera/FollowCamera.h"
#include "engine/physics/BoxCollider.h"
#include "game/construction/gamemanager.h"
#include "game/machines/DiggerController.h"
#include "game/machines/DumpTruckController.h"
#include "game/machines/RollerController.h"
#include "game/machines/TruckController.h"
#include "game/machines/concretemachinecontroller.h"
#include "game/machines/cranecontroller.h"
#include "game/machines/cranecuttercontroller.h"
#include "game/machines/cranedrillercontroller.h"
#include "game/machines/cutterController.h"
#include "game/machines/forkLifterController.h"
#include "game/machines/gripcrane.h"
#include "game/machines/loadercontroller.h"
#include "game/machines/sandThrowercontroller.h"

namespace gw::test {

namespace {

// The type C supplies both the name and the adding function, so a row cannot name one controller
// and add another.
template <class C>
MachineKind kind(std::string prefab, int32_t divisor, WheelSteer steer, BodyYaw yaw, Brakes brakes,
                 bool lifts = false, bool engineSound = true) {
    MachineKind k;
    // This is the name that find() compares with a component's own type name.
    k.controller = C::staticTypeName();
    // "Crane" becomes "prefabs/machines/Crane.json"; the wheel model test compares against that
    // whole path.
    k.prefab = "prefabs/machines/" + prefab + ".json";
    k.divisor = divisor;
    k.wheelSteer = steer;
    k.yaw = yaw;
    k.brakes = brakes;
    k.liftsWhenRighting = lifts;
    k.engineSound = engineSound;
    k.add = [](GameObject& o) -> MachineDrive* { return o.addComponent<C>(); };
    return k;
}

}  // namespace

const std::vector<MachineKind>& machineKinds() {
    using S = WheelSteer;
    using Y = BodyYaw;
    using B = Brakes;
    // Built once, on the first call, and constant from then on, so the references kindOf() returns
    // stay valid.
    static const std::vector<MachineKind> kinds = {
        kind<TruckController>("Truck", 6, S::Front, Y::None, B::Rear, true),
        kind<DumpTruckController>("DumpTruck", 4, S::Front, Y::None, B::Rear),
        kind<loadercontroller>("Loader", 6, S::Front, Y::None, B::Rear),
        kind<sandThrowercontroller>("SandThrower", 6, S::Front, Y::None, B::Rear),
        kind<RollerController>("Roller", 3, S::Front, Y::None, B::All),
        kind<concretemachinecontroller>("ConcreteMachine", 6, S::None, Y::ForwardReverseMaxSteer,
                                        B::All),
        kind<cutterController>("Cutter", 4, S::Front, Y::None, B::Rear),
        kind<DiggerController>("Digger", 4, S::Front, Y::ForwardReverseTurn, B::Rear),
        kind<cranecontroller>("Crane", 4, S::Front, Y::ForwardReverseTurn, B::Rear),
        kind<gripcrane>("GripCrane", 4, S::Front, Y::ForwardReverseTurn, B::Rear),
        kind<cranecuttercontroller>("CraneCutter", 4, S::Rear, Y::WhileMovingMinusTurn, B::Rear),
        kind<cranedrillercontroller>("CraneDriller", 4, S::Rear, Y::None, B::Rear, false, false),
        kind<forkLifterController>("ForkLifter", 4, S::Front, Y::None, B::Rear, false, false),
    };
    return kinds;
}

MachineDrive* MachineKind::find(GameObject& object) const {
    for (MachineDrive* drive : object.getComponents<MachineDrive>())
        if (drive->type().name == controller) return drive;
    return nullptr;
}

const MachineKind& kindOf(std::string_view controller) {
    // An unknown name throws instead of returning a stand-by row, so a misspelt controller fails
    // its test at once.
    for (const MachineKind& k : machineKinds())
        if (k.controller == controller) return k;
    throw std::invalid_argument("no machine kind " + std::string(controller));
}

void simulate(Engine& engine, double seconds) {
    // Rounded, since a quotient such as 2.9 / 0.02 may land a hair under 145 and a plain cast
    // would lose that frame.
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) engine.tick(kStep);
}

GameObject* addGround(Engine& engine) {
    GameObject* ground = engine.createObject("Ground");
    auto* box = ground->addComponent<BoxCollider>();
    box->size = Vec3(400.f, 2.f, 400.f);
    // With a height of 2 and its centre at -1, the box spans y = -2 to 0.
    box->center = Vec3(0.f, -1.f, 0.f);
    return ground;
}

Rig addRig(Engine& engine, const MachineKind& kind) {
    Rig rig;
    rig.root = engine.createObject("Machine");
    rig.body = rig.root->addComponent<Rigidbody>();
    rig.body->useGravity = false;
    rig.root->addComponent<BoxCollider>()->size = Vec3(2.f, 1.f, 4.f);
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<Ref<Transform>> models;
    const Vec3 corners[] = {{-1, 0, 1.5f}, {1, 0, 1.5f}, {-1, 0, -1.5f}, {1, 0, -1.5f}};
    for (const Vec3& at : corners) {
        GameObject* w = engine.createObject("Wheel", &rig.root->transform());
        w->transform().setLocalPosition(at);
        wheels.emplace_back(w->addComponent<WheelCollider>());
        models.emplace_back(&engine.createObject("Model", &rig.root->transform())->transform());
    }
    // The controller is added once the wheels exist, and its fields are filled before the caller's
    // first tick, in which it starts.
    rig.drive = kind.add(*rig.root);
    rig.drive->wheelsCoillider = wheels;
    rig.drive->wheelMeshes = models;
    rig.drive->rb = rig.body;
    return rig;
}

gamemanager* addManager(Engine& engine) {
    GameObject* o = engine.createObject("GameManager");
    auto* manager = o->addComponent<gamemanager>();
    // Woken (so registered as the instance) but never started: no level is set up.
    manager->setEnabled(false);
    manager->cam = engine.createObject("FollowCamera")->addComponent<FollowCamera>();
    return manager;
}

int linesReading(const LogCapture& log, std::string_view text) {
    const auto& lines = log.lines();
    // The whole text must match, so a "respawn" line does not count as "spawn"; the tip-over tests
    // count both.
    return int(std::count_if(lines.begin(), lines.end(),
                             [text](const LogLine& l) { return l.text == text; }));
}

float heading(const Transform& t) {
    // The difference from 0 brings the yaw into the signed range: 350 degrees reads as -10.
    return deltaAngle(0.f, t.eulerAngles().y);
}

}  // namespace gw::test
