/*
 * Drives the interface with pointer events and checks which object gets them, what counts as a
 * click, and what the hit queries answer. Pointer calls made between frames take effect in order
 * at the next engine tick, so the tests send events, tick, and then read counters or lists filled
 * by the callbacks. A press goes to the topmost image that takes raycasts and from there up
 * through its parents to one that handles pointers; if there is none, nobody gets it.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"

namespace gw::test {

// A touch area written as game code writes it: the hooks overridden in the private part.
class TouchArea : public Component {
    GW_COMPONENT_DECL(TouchArea)

public:
    std::vector<std::string> heard;

private:
    // The call comes through the base class, so it gets here although the override is private.
    // Coordinates are cut to whole numbers to keep the recorded text exact.
    void onPointerDown(const PointerEvent& e) override {
        heard.push_back("down " + std::to_string(e.pointerId) + " at " +
                        std::to_string(int(e.position.x)) + "," +
                        std::to_string(int(e.position.y)));
    }
    void onPointerUp(const PointerEvent& e) override {
        heard.push_back("up " + std::to_string(e.pointerId));
    }
};
GW_COMPONENT(TouchArea);

// A script with nothing to do with pointers.
class Spinner : public Component {
    GW_COMPONENT_DECL(Spinner)
};
GW_COMPONENT(Spinner);

namespace {

// A 200 x 100 button at (100, 100) on the canvas, counting its clicks.
struct ButtonWorld : UiWorld {
    ButtonWorld() {
        object = imageBox("button", canvas, 100, 100, 200, 100);
        button = object->addComponent<Button>();
        // The callback holds this world's address, so a ButtonWorld must stay where it was built
        // for as long as it is ticked.
        button->onClick.add([this] { clicks++; });
    }
    // Spans 150 to 250 by 120 to 170, so it lies over the button's centre at (200, 150).
    GameObject* cover(GameObject* parent = nullptr) {
        return imageBox("cover", parent, 150, 120, 100, 50);
    }
    GameObject* object = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST(ButtonHitTest, WhatLiesOverOrOnTheButtonDecidesWhetherATapClicksIt) {
    struct Case {
        const char* what;
        std::function<void(ButtonWorld&)> setup;
        bool clicks;
    };
    const Case cases[] = {
        {"nothing over it", [](ButtonWorld&) {}, true},
        {"a raycast image drawn after it", [](ButtonWorld& w) { w.cover(); }, false},
        {"an image that is no raycast target",
         [](ButtonWorld& w) { w.cover()->getComponent<Image>()->raycastTarget = false; }, true},
        {"an inactive image", [](ButtonWorld& w) { w.cover()->setActive(false); }, true},
        {"an image whose component is disabled",
         [](ButtonWorld& w) { w.cover()->getComponent<Image>()->setEnabled(false); }, true},
        {"an image drawn before it",
         [](ButtonWorld& w) { w.cover()->transform().setSiblingIndex(0); }, true},
        {"a label on it",
         [](ButtonWorld& w) { w.box("label", w.object, 0, 0, 200, 100)->addComponent<Text>(); },
         true},
        {"its icon, a raycast image",
         [](ButtonWorld& w) { w.imageBox("icon", w.object, 50, 20, 100, 60); }, true},
        {"an icon carrying a script that ignores pointers",
         [](ButtonWorld& w) {
             // Spinner overrides no pointer hook, so the press passes it by and goes on up to the
             // button.
             w.imageBox("icon", w.object, 50, 20, 100, 60)->addComponent<Spinner>();
         },
         true},
        {"a canvas of higher sort order",
         [](ButtonWorld& w) {
             GameObject* top = createUiObject(w.engine, "top");
             top->addComponent<Canvas>()->sortOrder = 1;
             w.cover(top);
         },
         false},
        {"a later canvas of lower sort order",
         [](ButtonWorld& w) {
             // Created last yet drawn lowest: between canvases the sort order decides before the
             // order of creation.
             GameObject* low = createUiObject(w.engine, "low");
             low->addComponent<Canvas>()->sortOrder = -1;
             w.cover(low);
         },
         true},
        {"the button inactive", [](ButtonWorld& w) { w.object->setActive(false); }, false},
        {"the button not interactable", [](ButtonWorld& w) { w.button->interactable = false; },
         false},
        {"the button component disabled", [](ButtonWorld& w) { w.button->setEnabled(false); },
         false},
        {"the canvas inactive", [](ButtonWorld& w) { w.canvas->setActive(false); }, false},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that what one setup hides or disables does not carry over
        // to the next.
        ButtonWorld w;
        c.setup(w);
        w.tap(*w.object);
        EXPECT_EQ(w.clicks, c.clicks ? 1 : 0) << c.what;
    }
}

TEST(ButtonHitTest, ReleaseDecidesTheClick) {
    struct Case {
        const char* what;
        std::function<void(ButtonWorld&, UiInput&)> betweenDownAndUp;
        bool clicks;
    };
    const Case cases[] = {
        {"released where pressed", [](ButtonWorld&, UiInput&) {}, true},
        {"dragged off", [](ButtonWorld&, UiInput& ui) { ui.pointerMove(0, 900, 900); }, false},
        {"dragged off and back",
         [](ButtonWorld&, UiInput& ui) {
             ui.pointerMove(0, 900, 900);
             // Both moves are applied in one frame, and the last one, inside the button's 100 to
             // 300 by 100 to 200, decides.
             ui.pointerMove(0, 120, 110);
         },
         true},
        {"dragged onto another button",
         [](ButtonWorld& w, UiInput& ui) {
             // The counter belongs to the first button, so this checks that a release over another
             // control does not click the one that was pressed.
             w.imageBox("other", nullptr, 400, 100, 100, 100)->addComponent<Button>();
             ui.pointerMove(0, 450, 150);
         },
         false},
        {"made not interactable while held",
         [](ButtonWorld& w, UiInput&) { w.button->interactable = false; }, false},
        {"hidden while held", [](ButtonWorld& w, UiInput&) { w.object->setActive(false); }, false},
    };
    for (const Case& c : cases) {
        ButtonWorld w;
        w.ui().pointerDown(0, 200, 150);
        w.engine.tick(kFrame);
        // Proves that the press landed; without it the cases that expect no click would pass even
        // if the pointer had missed.
        EXPECT_TRUE(w.button->isPressed()) << c.what;
        c.betweenDownAndUp(w, w.ui());
        w.engine.tick(kFrame);
        w.ui().pointerUp(0);
        w.engine.tick(kFrame);
        EXPECT_EQ(w.clicks, c.clicks ? 1 : 0) << c.what;
        // Holds in each case, so neither a drag nor hiding the button may leave it stuck down.
        EXPECT_FALSE(w.button->isPressed()) << c.what;
    }
}

class PointerTest : public UiFixture {};

TEST_F(PointerTest, AClickHappensInTheFrameThatAppliesTheTap) {
    GameObject* o = imageBox("button", canvas, 0, 0, 100, 100);
    int clicks = 0;
    o->addComponent<Button>()->onClick.add([&] { clicks++; });
    ui().pointerDown(0, 50, 50);
    ui().pointerUp(0);
    EXPECT_EQ(clicks, 0);
    engine.tick(kFrame);
    EXPECT_EQ(clicks, 1);
    // An extra frame shows that the click is not repeated.
    engine.tick(kFrame);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, RightMouseButtonNeitherPressesNorClicksAButton) {
    GameObject* o = imageBox("button", canvas, 0, 0, 100, 100);
    auto* b = o->addComponent<Button>();
    int clicks = 0;
    b->onClick.add([&] { clicks++; });
    // The fourth argument picks the mouse button, 1 being the right one; the other tests here
    // leave it out.
    ui().pointerDown(0, 50, 50, 1);
    engine.tick(kFrame);
    EXPECT_FALSE(b->isPressed());
    ui().pointerUp(0);
    engine.tick(kFrame);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, HoldControlHearsItsPressAndItsReleaseWhereverThePointerComesUp) {
    GameObject* pedal = imageBox("pedal", canvas, 1600, 100, 200, 300);
    auto* trigger = pedal->addComponent<EventTrigger>();
    std::vector<std::string> heard;
    trigger->onDown.add([&] { heard.push_back("down"); });
    trigger->onUp.add([&] { heard.push_back("up"); });

    ui().pointerDown(0, 1700, 200);
    engine.tick(kFrame);
    // The pedal's left edge is at x 1600, so (1000, 500) is well outside, yet no "up" may come
    // before the release. A Button treats the same kind of drag as a lost click.
    ui().pointerMove(0, 1000, 500);  // the thumb slides off
    engine.tick(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"down"}));
    ui().pointerUp(0);
    engine.tick(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PointerTest, TwoThumbsHoldPedalAndSteeringIndependently) {
    std::vector<std::string> heard;
    // The callbacks outlive this lambda's call, so they copy name, a pointer to a string literal
    // that stays valid. They refer to heard, which must therefore live through the ticks.
    auto hold = [&](const char* name, float x) {
        auto* t = imageBox(name, canvas, x, 100, 200, 200)->addComponent<EventTrigger>();
        t->onDown.add([&heard, name] { heard.push_back(std::string(name) + " down"); });
        t->onUp.add([&heard, name] { heard.push_back(std::string(name) + " up"); });
    };
    hold("left", 100);
    hold("right", 400);
    hold("pedal", 1600);

    ui().pointerDown(1, 1700, 200);  // right thumb on the pedal
    ui().pointerDown(2, 200, 200);   // left thumb steers left
    engine.tick(kFrame);
    // Pointer 2 lifts and lands again between two ticks. Both changes are applied in order, which
    // is why "left up" comes before "right down" without a frame in between.
    ui().pointerUp(2);
    ui().pointerDown(2, 500, 200);  // and moves to steer right, the pedal still held
    engine.tick(kFrame);
    ui().pointerUp(1);
    engine.tick(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"pedal down", "left down", "left up", "right down",
                                               "pedal up"}));
    EXPECT_TRUE(ui().isPointerDown(2));
    EXPECT_FALSE(ui().isPointerDown(1));
}

TEST_F(PointerTest, GameScriptReceivesPressesOnItsAreaAndOnItsChildren) {
    GameObject* pad = imageBox("pad", canvas, 500, 300, 600, 400);
    auto* area = pad->addComponent<TouchArea>();
    imageBox("icon", pad, 0, 0, 50, 50);
    ui().pointerDown(3, 800, 500);
    ui().pointerUp(3);
    // The icon fills 500 to 550 by 300 to 350 and has no pointer hooks of its own, so the pad, its
    // parent, hears this press.
    ui().pointerDown(4, 520, 320);  // on the icon
    ui().pointerUp(4);
    ui().pointerDown(5, 100, 100);  // off the pad
    ui().pointerUp(5);
    engine.tick(kFrame);
    EXPECT_EQ(area->heard,
              (std::vector<std::string>{"down 3 at 800,500", "up 3", "down 4 at 520,320", "up 4"}));
}

TEST_F(PointerTest, HitQueriesNameWhatATapAtAPointWouldReach) {
    GameObject* b = imageBox("button", canvas, 100, 100, 200, 100);
    b->addComponent<Button>();
    GameObject* panel = imageBox("panel", canvas, 0, 0, 250, 1080);  // covers the left part
    const Vec2 centre = UiInput::screenCenterOf(*b);
    EXPECT_EQ(centre, Vec2(200, 150));
    EXPECT_EQ(ui().raycast(centre), panel);
    // The panel takes the hit but handles no pointers, and the button below gets no second chance.
    EXPECT_EQ(ui().receiverAt(centre), nullptr);
    // The panel ends at x 250 and the button at 300, so the button lies open here.
    EXPECT_EQ(ui().receiverAt({280, 150}), b);
    EXPECT_EQ(ui().receiverAt({1000, 900}), nullptr);
}

TEST_F(PointerTest, ElementIsReachableWhenNothingElseCoversItsCentre) {
    GameObject* b = imageBox("button", canvas, 100, 100, 200, 100);
    b->addComponent<Button>();
    GameObject* label = box("label", b, 0, 0, 200, 100);
    label->addComponent<Text>();
    GameObject* icon = imageBox("icon", b, 80, 30, 40, 40);  // over the button's centre
    GameObject* other = imageBox("other", canvas, 1000, 100, 100, 100);
    struct Case {
        const char* what;
        const GameObject* target;
        bool reaches;
    };
    const Case open[] = {
        {"a button whose own icon lies over its centre", b, true},
        {"the icon", icon, true},
        {"a label on the button, under the icon", label, true},
        {"an image elsewhere", other, true},
    };
    // The label lies under the icon and still counts as reached, because a press on either goes to
    // the same button.
    for (const Case& c : open) EXPECT_EQ(ui().reaches(*c.target), c.reaches) << c.what;

    GameObject* cover = imageBox("cover", canvas, 0, 0, 400, 400);
    EXPECT_FALSE(ui().reaches(*b)) << "covered by a later image";
    // A press on the cover now goes up to the canvas, which is also a parent of the button.
    // Sharing such a distant receiver must not count as reaching the button.
    canvas->addComponent<TouchArea>();
    EXPECT_FALSE(ui().reaches(*b)) << "covered, the press going to a pad around it";
    EXPECT_FALSE(ui().reaches(*label)) << "its button covered";
    EXPECT_TRUE(ui().reaches(*cover));
    cover->setActive(false);
    other->setActive(false);
    EXPECT_TRUE(ui().reaches(*b)) << "cover hidden";
    EXPECT_FALSE(ui().reaches(*other)) << "inactive";
}

// Positions add up through the parents in canvas units before the 2/3 scale applies: the button's
// centre is (1410, 865) units, which is (940, 576.667) pixels.
TEST_F(PointerTest, ScreenCentreOfANestedElementHitsItOnASmallerScreen) {
    ui().setScreenSize(1280, 720);
    GameObject* panel = box("panel", canvas, 960, 540, 600, 400);
    GameObject* o = imageBox("button", panel, 400, 300, 100, 50);
    int clicks = 0;
    o->addComponent<Button>()->onClick.add([&] { clicks++; });
    const Vec2 c = UiInput::screenCenterOf(*o);
    EXPECT_NEAR(c.x, (960 + 400 + 50) * 2.f / 3.f, 1e-3f);
    EXPECT_NEAR(c.y, (540 + 300 + 25) * 2.f / 3.f, 1e-3f);
    tap(*o);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace gw::test
