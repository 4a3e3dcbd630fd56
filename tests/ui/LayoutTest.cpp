/*
 * Checks the arithmetic that turns anchors, pivot, position and size delta into rectangles on the
 * screen, under several canvas scales and transforms. Several tests build a centred 800 x 600
 * panel, hang elements on it and compare the resulting screen rectangles with numbers worked out
 * beforehand. Screen coordinates start at the lower left and y grows upwards. Sizes and offsets of
 * elements are in canvas units, which the canvas scale turns into pixels.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectAnchors.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace gw::test {
namespace {

// The braces in the tables fill these fields in order, so their sequence matters. Anchors and
// pivot are fractions, of the parent and of the element itself; position and size delta are in
// canvas units.
struct Layout {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

void apply(RectTransform& rt, const Layout& l) {
    rt.anchorMin = l.anchorMin;
    rt.anchorMax = l.anchorMax;
    rt.pivot = l.pivot;
    rt.anchoredPosition = l.anchoredPosition;
    rt.sizeDelta = l.sizeDelta;
}

// 800 x 600 in the middle of the 1920 x 1080 canvas: screen (560, 240) to (1360, 840).
const Layout kCentredPanel{{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {800, 600}};

class LayoutTest : public UiFixture {
protected:
    // The object must come back from createUiObject with a RectTransform already on it, as the
    // pointer is used unchecked.
    RectTransform* make(const std::string& name, GameObject* parent, const Layout& l) {
        GameObject* o = createUiObject(engine, name, parent);
        auto* rt = o->getComponent<RectTransform>();
        apply(*rt, l);
        return rt;
    }
};

// The expected scale is (width / 1920)^(1 - match) * (height / 1080)^match. For 2560 x 1080 at
// match 0.5 that is the square root of 4/3, about 1.1547, and the canvas measures 2560 / 1.1547 =
// 2217.025 by 1080 / 1.1547 = 935.307. At 3840 x 540 the ratios 2 and 0.5 cancel to 1, where a
// plain average would give 1.25.
TEST(CanvasScaleTest, ScaleFollowsWidthHeightOrTheirBlendInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
        Vec2 canvasSize;
    };
    const Vec2 ref{1920, 1080};
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1.f, {1920, 1080}},
        {{1280, 720}, 0.f, 2.f / 3.f, {1920, 1080}},  // same aspect: any match gives 2/3
        {{1280, 720}, 1.f, 2.f / 3.f, {1920, 1080}},
        {{2560, 1080}, 0.f, 4.f / 3.f, {1920, 810}},  // wider screen, by width
        {{2560, 1080}, 1.f, 1.f, {2560, 1080}},       // by height
        {{2560, 1080}, 0.5f, 1.1547005f, {2217.025f, 935.307f}},
        {{3840, 540}, 0.5f, 1.f, {3840, 540}},  // twice as wide, half as high
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.system<UiInput>().setScreenSize(int(c.screen.x), int(c.screen.y));
        auto* canvas = createUiObject(engine, "Canvas")->addComponent<Canvas>();
        canvas->referenceResolution = ref;
        canvas->matchWidthOrHeight = c.match;
        const std::string what = std::to_string(int(c.screen.x)) + "x" +
                                 std::to_string(int(c.screen.y)) + " match " +
                                 std::to_string(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << what;
        const RectTransform* rt = canvas->gameObject().getComponent<RectTransform>();
        EXPECT_NEAR(rt->width(), c.canvasSize.x, 0.01f) << what;
        EXPECT_NEAR(rt->height(), c.canvasSize.y, 0.01f) << what;
        expectRectNear(rt->screenRect(), {0, 0, c.screen.x, c.screen.y}, what);
    }
}

// Width is the anchor span times the parent's width plus the size delta, and the pivot lands at
// its fraction of the span, moved by the anchored position. For "middle half of the width" that is
// 0.5 * 800 + 0 = 400 wide, with the pivot at 560 + 0.5 * 800 = 960 and so a left edge at 960 -
// 200 = 760.
TEST_F(LayoutTest, ChildRectangleFollowsAnchorsPivotAndPositionInsideItsParent) {
    struct Case {
        const char* what;
        Layout child;
        Rect screen;
    };
    const Case cases[] = {
        {"stretched with a 10 unit margin",
         {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}},
         {570, 250, 780, 580}},
        {"pinned 10 units inside the upper-right corner",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}},
         {1250, 780, 100, 50}},
        {"strip along the bottom edge, 5 units up",
         {{0, 0}, {1, 0}, {.5f, 0}, {0, 5}, {0, 40}},
         {560, 245, 800, 40}},
        {"middle half of the width, 20 high",
         {{.25f, .5f}, {.75f, .5f}, {.5f, .5f}, {0, 0}, {0, 20}},
         {760, 530, 400, 20}},
        {"lower-left pivot at the centre",
         {{.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {10, 10}},
         {960, 540, 10, 10}},
    };
    RectTransform* panel = make("panel", canvas, kCentredPanel);
    for (const Case& c : cases) {
        RectTransform* child = make(c.what, &panel->gameObject(), c.child);
        expectRectNear(child->screenRect(), c.screen, c.what);
        const Rect local = child->rect();
        // The local rectangle has its origin at the pivot: the 100 x 50 corner element with pivot
        // (1, 1) starts at (-100, -50). The screen width can stand in for the local width only
        // because the canvas scale is 1 here.
        EXPECT_NEAR(local.x, -c.child.pivot.x * c.screen.width, 1e-3f) << c.what;
        EXPECT_NEAR(local.y, -c.child.pivot.y * c.screen.height, 1e-3f) << c.what;
    }
}

TEST_F(LayoutTest, CanvasScaleCarriesThroughEveryLevelOfTheChain) {
    ui().setScreenSize(1280, 720);  // two thirds of the reference
    RectTransform* panel = make("panel", canvas, kCentredPanel);
    RectTransform* strip =
        make("strip", &panel->gameObject(), {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 60}});
    // Starts 30 units in from the strip's left edge: (560 + 30) * 2/3 = 393.333 pixels.
    RectTransform* icon =
        make("icon", &strip->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {30, 0}, {60, 60}});
    expectRectNear(panel->screenRect(), {373.333f, 160, 533.333f, 400}, "panel");
    expectRectNear(strip->screenRect(), {373.333f, 520, 533.333f, 40}, "strip");
    expectRectNear(icon->screenRect(), {393.333f, 520, 40, 40}, "icon");
    EXPECT_NEAR(icon->width(), 60.f, 1e-4f);  // sizes stay in canvas units
}

TEST_F(LayoutTest, TransformScaleRotationAndOffsetShapeTheScreenArea) {
    RectTransform* panel = make("panel", canvas, kCentredPanel);
    Transform& t = panel->transform();

    t.setLocalScale({0.5f, 0.5f, 1.f});  // around the centre pivot
    expectRectNear(panel->screenRect(), {760, 390, 400, 300}, "half scale");
    EXPECT_NEAR(panel->width(), 800.f, 1e-4f);  // the rectangle itself keeps its size

    // The scale is put back first, since the transform keeps it and the turned rectangle is
    // expected at full size.
    t.setLocalScale({1, 1, 1});
    t.setLocalEulerAngles({0, 0, 90});
    expectRectNear(panel->screenRect(), {660, 140, 600, 800}, "quarter turn");
    // This point is 360 above the centre: inside the turned panel, which reaches 400 up, but
    // outside the unturned one, which reaches 300. For the next point, 340 to the right, it is the
    // reverse.
    EXPECT_TRUE(panel->containsScreenPoint({960, 900}));
    EXPECT_FALSE(panel->containsScreenPoint({1300, 540}));

    t.setLocalEulerAngles({0, 0, 0});
    // The local position adds to the place the anchors give, so the lower-left corner goes from
    // (560, 240) to (570, 260).
    t.setLocalPosition({10, 20, 0});
    expectRectNear(panel->screenRect(), {570, 260, 800, 600}, "offset");

    t.setLocalScale({0, 0, 1});  // a panel whose opening animation has not begun
    EXPECT_FALSE(panel->containsScreenPoint(panel->screenCenter()));
}

// The group takes over the panel's whole rectangle, so the child pinned to its lower-right corner
// starts at 1360 - 50 = 1310.
TEST_F(LayoutTest, ObjectWithoutRectTransformStretchesOverItsParent) {
    RectTransform* panel = make("panel", canvas, kCentredPanel);
    GameObject* group = engine.createObject("group", &panel->transform());
    RectTransform* child = make("child", group, {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 50}});
    expectRectNear(UiSpace::of(*group).rect, panel->rect(), "group");
    expectRectNear(child->screenRect(), {1310, 240, 50, 50}, "child");
}

// The size delta has to be the wanted size less the part the anchors already give: 250 - 800 =
// -550 when stretched across, 100 - 0.5 * 600 = -200 for half the height. The delta on the other
// axis stays at 100.
TEST_F(LayoutTest, SetSizeWithCurrentAnchorsReachesTheSizeAndKeepsTheAnchors) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax;
        RectTransform::Axis axis;
        float size;
        Vec2 sizeDelta;
    };
    using A = RectTransform::Axis;
    // Parent 800 x 600; every element starts with size delta (100, 100).
    const Case cases[] = {
        {"point anchors, horizontal", {.5f, .5f}, {.5f, .5f}, A::Horizontal, 250, {250, 100}},
        {"stretched, horizontal", {0, 0}, {1, 1}, A::Horizontal, 250, {-550, 100}},
        {"stretched, vertical", {0, 0}, {1, 1}, A::Vertical, 150, {100, -450}},
        {"middle half high, vertical", {0, .25f}, {1, .75f}, A::Vertical, 100, {100, -200}},
    };
    RectTransform* panel = make("panel", canvas, kCentredPanel);
    for (const Case& c : cases) {
        RectTransform* rt = make(c.what, &panel->gameObject(),
                                 {c.anchorMin, c.anchorMax, {.5f, .5f}, {}, {100, 100}});
        rt->setSizeWithCurrentAnchors(c.axis, c.size);
        EXPECT_EQ(rt->sizeDelta, c.sizeDelta) << c.what;
        EXPECT_EQ(rt->anchorMin, c.anchorMin) << c.what;
        EXPECT_EQ(rt->anchorMax, c.anchorMax) << c.what;
        const float reached = c.axis == A::Horizontal ? rt->width() : rt->height();
        EXPECT_NEAR(reached, c.size, 1e-3f) << c.what;
    }
}

TEST_F(LayoutTest, SixTenthsOfTheCanvasWidthOnASmallerScreen) {
    ui().setScreenSize(1280, 720);
    RectTransform* bar = make("bar", canvas, {{0, .5f}, {1, .5f}, {.5f, .5f}, {}, {0, 100}});
    const float canvasWidth = canvas->getComponent<RectTransform>()->width();
    EXPECT_NEAR(canvasWidth, 1920.f, 1e-3f);
    // The fraction is taken of the canvas width, in units. Six tenths of the 1280 pixel screen
    // would ask for 768 units instead of 1152.
    bar->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, canvasWidth * 0.6f);
    EXPECT_NEAR(bar->width(), 1152.f, 1e-3f);
    EXPECT_NEAR(bar->screenRect().width, 768.f, 1e-3f);  // 1152 units at 2/3 pixel each
}

TEST_F(LayoutTest, AnchorOperationsPinTheRectangleToEdgesOfItsParent) {
    struct Case {
        const char* what;
        void (*op)(RectTransform&);
        Layout expected;
        Rect screen;
    };
    // Each element starts 200 x 100, centred at (30, 40) in the 800 x 600 panel.
    const Case cases[] = {
        {"top",
         [](RectTransform& t) { setStretchAnchorTop(t); },
         {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 100}},
         {560, 740, 800, 100}},
        {"bottom",
         [](RectTransform& t) { setStretchAnchorBottom(t); },
         {{0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 100}},
         {560, 240, 800, 100}},
        {"far side from (0.5, 0)",
         [](RectTransform& t) {
             // The anchors span 400 units and the delta adds 100, giving 500. The pivot sits at
             // 0.5 + 0.75 * 0.5 = 0.875 of the panel, x 1260, so the left edge is 1260 - 0.75 *
             // 500 = 885.
             setStretchAnchorToFarSide(t, {.5f, 0});
         },
         {{.5f, 0}, {1, 1}, {.75f, .5f}, {0, 0}, {100, 0}},
         {885, 240, 500, 600}},
        {"side to (0.5, 1)",
         [](RectTransform& t) {
             // Here the pivot is at 0.25 * 0.5 = 0.125 of the panel, x 660, and the left edge at
             // 660 - 0.25 * 500 = 535.
             setStretchAnchorToSide(t, {.5f, 1});
         },
         {{0, 0}, {.5f, 1}, {.25f, .5f}, {0, 0}, {100, 0}},
         {535, 240, 500, 600}},
        {"far side from (0, 1) is the top",
         [](RectTransform& t) {
             setStretchAnchorToFarSide(t, {0, 1});
         },
         {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 100}},
         {560, 740, 800, 100}},
    };
    RectTransform* panel = make("panel", canvas, kCentredPanel);
    for (const Case& c : cases) {
        RectTransform* rt = make(c.what, &panel->gameObject(),
                                 {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, 40}, {200, 100}});
        c.op(*rt);
        // The fields are compared as well as the rectangle, because different anchors can give the
        // same rectangle inside this one parent.
        EXPECT_EQ(rt->anchorMin, c.expected.anchorMin) << c.what;
        EXPECT_EQ(rt->anchorMax, c.expected.anchorMax) << c.what;
        EXPECT_EQ(rt->pivot, c.expected.pivot) << c.what;
        EXPECT_EQ(rt->anchoredPosition, c.expected.anchoredPosition) << c.what;
        EXPECT_EQ(rt->sizeDelta, c.expected.sizeDelta) << c.what;
        expectRectNear(rt->screenRect(), c.screen, c.what);
    }
}

}  // namespace
}  // namespace gw::test
