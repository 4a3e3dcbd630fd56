/*
 * Builds a two-object scene in code and moves one object around the other. The DemoDriver
 * component advances an angle each frame, derives position and heading from it, and logs both
 * through a repeating call set up in start().
 */
#include "app/DemoScene.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gw {

namespace {

// Drives in a circle of `radius` metres at `speed` m/s and says where it is every second.
class DemoDriver final : public Component {
    GW_COMPONENT_DECL(DemoDriver)

public:
    float speed = 4.f;
    float radius = 12.f;
    Ref<GameObject> marker;

    void fields(Fields& f) override { f("speed", speed)("radius", radius)("marker", marker); }

    void start() override {
        Log::info("demo: " + gameObject().name() + " starts its engine");
        invokeRepeating([this] { report(); }, 1.0, 1.0);
    }

    void update() override {
        // Speed over radius is the turn rate, so radius must not be zero: 4 / 12 is about 0.33
        // rad/s, a lap in about 19 s.
        angle_ += speed / radius * Time::deltaTime();
        const Vec3 centre = marker ? marker->transform().position() : Vec3(0.f);
        transform().setPosition(centre + Vec3(std::sin(angle_), 0.f, std::cos(angle_)) * radius);
        // At angle 0 the machine is on the +Z side of the centre and moving towards +X, so its
        // heading runs 90 degrees ahead of the angle.
        transform().setEulerAngles(Vec3(0.f, angle_ * kRadToDeg + 90.f, 0.f));
    }

private:
    void report() {
        const Vec3 p = transform().position();
        char line[160];
        std::snprintf(line, sizeof line, "demo: t=%.1fs %s at (%.1f, %.1f, %.1f) heading %.0f deg",
                      Time::time(), gameObject().name().c_str(), p.x, p.y, p.z,
                      transform().eulerAngles().y);
        Log::info(line);
    }
    float angle_ = 0.f;
};
GW_COMPONENT(DemoDriver);

}  // namespace

SceneEntry demoScene() {
    return codeScene("demo", [](Engine& engine) {
        GameObject* marker = engine.createObject("startposition");
        GameObject* digger = engine.createObject("Digger");
        digger->setTag("Player");
        auto* driver = digger->addComponent<DemoDriver>();
        driver->marker = marker;
    });
}

}  // namespace gw
