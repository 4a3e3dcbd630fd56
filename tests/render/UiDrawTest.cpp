#include "DesktopFixture.h"
#include "SdlEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRaycaster.h"

namespace gw::test {
namespace {

const Color kRed{0.8f, 0.1f, 0.1f, 1.f};
const Color kGreen{0.1f, 0.7f, 0.2f, 1.f};
const Color kYellow{0.9f, 0.8f, 0.1f, 1.f};
const Color kMagenta{0.8f, 0.2f, 0.8f, 1.f};
const Color kWhiteish{0.9f, 0.9f, 0.9f, 1.f};

class UiDrawTest : public DesktopTest {
protected:
    // A white text filling `parent`, centred.
    Text* label(GameObject* parent, const char* words, int fontSize) {
        GameObject* o = createUiObject(engine_, "label", parent);
        auto* rt = o->getComponent<RectTransform>();
        rt->anchorMin = Vec2(0.f), rt->anchorMax = Vec2(1.f), rt->sizeDelta = Vec2(0.f);
        auto* text = o->addComponent<Text>();
        text->text = words;
        text->fontSize = fontSize;
        text->alignment = Text::Alignment::MiddleCenter;
        return text;
    }
};

TEST_F(UiDrawTest, PanelsFilledImagesAndTextsShowWhereTheirRectanglesAre) {
    Image* panel = image("panel", nullptr, 40, 40, 240, 120, kRed);
    Image* bar = image("bar", nullptr, 340, 40, 200, 40, kGreen);
    bar->imageType = Image::Type::Filled;
    bar->setFillAmount(0.5f);
    label(&panel->gameObject(), "GROUNDWORK", 28);

    const Bitmap shot = frame();
    EXPECT_EQ(at(shot, {45, 45}), rgbOf(kRed));  // a corner of the panel, clear of the label
    EXPECT_EQ(at(shot, {20, 20}), rgbOf(kBackground));
    EXPECT_EQ(at(shot, {380, 60}), rgbOf(kGreen));  // the filled half of the bar
    EXPECT_EQ(at(shot, {500, 60}), rgbOf(kBackground));
    auto white = [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(count(shot, {40, 40, 240, 120}, white), 300);  // the label's letters
    EXPECT_EQ(count(shot, {40, 40, 240, 40}, white), 0);     // centred: none near the bottom
}

TEST_F(UiDrawTest, WhatLiesOnTopForAFingerLiesOnTopForTheEye) {
    // A canvas created later but sorted below the first, and in each canvas later siblings
    // above earlier ones.
    canvas_->getComponent<Canvas>()->sortOrder = 1;
    GameObject* below = canvas("Below", 0);
    image("yellow", below, 100, 100, 200, 100, kYellow);
    image("magenta", below, 200, 150, 200, 100, kMagenta);
    image("green", nullptr, 350, 80, 100, 100, kGreen);
    image("red", nullptr, 380, 60, 100, 100, kRed);
    const Bitmap shot = frame();

    UiInput& ui = engine_.system<UiInput>();
    const Vec2 points[] = {{150, 120}, {250, 170}, {360, 170}, {400, 120}, {420, 230}, {600, 300}};
    for (const Vec2& p : points) {
        const GameObject* hit = ui.raycast(p);
        const Rgb expected = hit ? rgbOf(hit->getComponent<Image>()->color) : rgbOf(kBackground);
        EXPECT_EQ(at(shot, p), expected)
            << "at " << p.x << ", " << p.y << ": " << (hit ? hit->name() : "nothing");
    }
    EXPECT_EQ(ui.raycast({400, 120})->name(), "red");  // over the magenta of the lower canvas
}

// Flat quads and textured ones are drawn by different programs, switched between batches: each
// keeps its own look whatever was drawn before it.
TEST_F(UiDrawTest, FlatPanelsAndTextsLayeredInTurnEachShowTheirOwnColours) {
    Image* under = image("under", nullptr, 40, 40, 300, 100, kRed);
    label(&under->gameObject(), "WWWWWW", 40);
    // Over the right half of the first label, a flat panel with a label of its own.
    Image* over = image("over", nullptr, 190, 40, 300, 100, kGreen);
    label(&over->gameObject(), "WWWWWW", 40);
    image("corner", nullptr, 470, 120, 60, 60, kYellow);
    const Bitmap shot = frame();

    EXPECT_EQ(at(shot, {45, 45}), rgbOf(kRed));
    EXPECT_EQ(at(shot, {195, 45}), rgbOf(kGreen));    // over the first label's right end
    EXPECT_EQ(at(shot, {520, 170}), rgbOf(kYellow));  // after the second label's texture
    auto white = [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(count(shot, {40, 40, 150, 100}, white), 200);  // the first label's left half
    // ... with the panel showing between its letters, so the texture was sampled.
    const Rgb red = rgbOf(kRed);
    EXPECT_GT(count(shot, {120, 90, 60, 1}, [&red](const Rgb& c) { return c == red; }), 5);
    EXPECT_GT(count(shot, {190, 40, 300, 100}, white), 400);  // the second label
    EXPECT_EQ(count(shot, {470, 141, 60, 39}, white), 0);     // the flat corner over its end
}

TEST_F(UiDrawTest, AControlLooksPressedWhileHeldAndFadedWhileNotInteractable) {
    Image* face = image("button", nullptr, 100, 100, 200, 100, kWhiteish);
    auto* button = face->gameObject().addComponent<Button>();
    const Vec2 centre{200, 150};
    const Rgb normal = at(frame(), centre);
    engine_.system<UiInput>().pointerDown(0, centre.x, centre.y);
    const Rgb held = at(frame(), centre);
    engine_.system<UiInput>().pointerUp(0);
    const Rgb released = at(frame(), centre);
    button->interactable = false;
    const Rgb disabled = at(frame(), centre);

    EXPECT_EQ(normal, rgbOf(kWhiteish));
    EXPECT_LT(held.brightness(), normal.brightness() * 9 / 10);
    EXPECT_EQ(released, normal);
    EXPECT_LT(disabled.brightness(), normal.brightness() * 9 / 10);
    EXPECT_NE(disabled, held);  // see-through: the background shows in it
}

// The game's white rounded sprite (its corners rounded over a quarter of its size), large:
// sliced, the corners keep the size the image gives them and the edges run straight between
// them; stretched, the rounding grows with the image.
TEST_F(UiDrawTest, ASlicedImageKeepsItsCornersAtTheirSizeHoweverLargeItIs) {
    Image* sliced = image("sliced", nullptr, 20, 60, 280, 240, kWhiteish);
    Image* stretched = image("stretched", nullptr, 340, 60, 280, 240, kWhiteish);
    sliced->sprite.path = stretched->sprite.path = "sprites/ui/rounded.png";
    sliced->imageType = Image::Type::Sliced;
    sliced->sliceBorder = 16;
    const Bitmap shot = frame();
    for (const auto& [x0, isSliced] : {std::pair{20.f, true}, std::pair{340.f, false}}) {
        SCOPED_TRACE(isSliced ? "sliced" : "stretched");
        EXPECT_EQ(at(shot, {x0 + 1, 61}), rgbOf(kBackground));   // the rounded-off corner
        EXPECT_EQ(at(shot, {x0 + 140, 180}), rgbOf(kWhiteish));  // the middle
        EXPECT_EQ(at(shot, {x0 + 4, 180}), rgbOf(kWhiteish));    // inside the left edge
        // Two borders along the bottom edge: straight by now only when sliced.
        EXPECT_EQ(at(shot, {x0 + 32, 61}) == rgbOf(kWhiteish), isSliced);
    }
}

// What the UI paints opaquely, the scene drawn under it leaves unshaded: a flat image in an
// opaque colour, and the middle of a sliced sprite that is opaque there; not a faded image, a
// text, or a whole sprite with see-through corners.
TEST_F(UiDrawTest, TheUiTellsTheRendererWhatItPaintsOpaquely) {
    Image* flat = image("flat", nullptr, 20, 20, 100, 50, kRed);
    label(&flat->gameObject(), "TEXT", 20);
    image("faded", nullptr, 140, 20, 100, 50, {0.8f, 0.1f, 0.1f, 0.5f});
    Image* sliced = image("sliced", nullptr, 260, 20, 200, 100, kWhiteish);
    Image* plain = image("plain", nullptr, 480, 20, 100, 50, kWhiteish);
    sliced->sprite.path = plain->sprite.path = "sprites/ui/rounded.png";
    sliced->imageType = Image::Type::Sliced;
    sliced->sliceBorder = 16;
    Image* fading = image("fading", nullptr, 20, 200, 100, 50, kGreen);
    engine_.tick(kFrame);

    shell_->layOut(*renderer_);
    std::vector<Rect> covered;
    for (const UiPainter::Corners& c : shell_->ui().covered()) {
        Vec2 low = c[0], high = c[0];
        for (const Vec2& p : c) low = glm::min(low, p), high = glm::max(high, p);
        covered.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    }
    const std::vector<Rect> expected = {{20, 20, 100, 50}, {276, 36, 168, 68}, {20, 200, 100, 50}};
    ASSERT_EQ(covered.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(covered[i].x, expected[i].x, 0.01f);
        EXPECT_NEAR(covered[i].y, expected[i].y, 0.01f);
        EXPECT_NEAR(covered[i].width, expected[i].width, 0.01f);
        EXPECT_NEAR(covered[i].height, expected[i].height, 0.01f);
    }
    // A fading panel covers nothing while it fades.
    fading->color.a = 0.99f;
    shell_->layOut(*renderer_);
    EXPECT_EQ(shell_->ui().covered().size(), 2u);
    shell_->paint();
}

TEST_F(UiDrawTest, AnOutlinedTextIsRimmedInTheOutlineColour) {
    auto dark = [](const Rgb& c) { return c.brightness() < 90; };
    Image* panel = image("panel", nullptr, 40, 40, 560, 140, kRed);
    for (bool outlined : {false, true}) {
        GameObject* label = createUiObject(engine_, "label", &panel->gameObject());
        auto* rt = label->getComponent<RectTransform>();
        rt->anchorMin = Vec2(0.f), rt->anchorMax = Vec2(1.f), rt->sizeDelta = Vec2(0.f);
        auto* text = label->addComponent<Text>();
        text->text = "SNOW";
        text->fontSize = 60;
        text->alignment = Text::Alignment::MiddleCenter;
        if (outlined) label->addComponent<Outline>()->effectColor = {0.f, 0.f, 0.f, 1.f};
        const int rim = count(frame(), {40, 40, 560, 140}, dark);
        if (outlined)
            EXPECT_GT(rim, 200);
        else
            EXPECT_EQ(rim, 0);
        engine_.destroyImmediate(label);
    }
}

// Two buttons of a panel worked with the keys: a white frame stands round the focused one, the
// right arrow of the window's keyboard moves it to the other, and a mouse press hides it.
TEST_F(UiDrawTest, TheFocusFrameStandsRoundTheFocusedControlAndMovesWithTheArrows) {
    Image* panel =
        image("panel", nullptr, 0, 0, kScreenWidth, kScreenHeight, {0.1f, 0.1f, 0.15f, 1.f});
    Image* left = image("left", &panel->gameObject(), 100, 130, 160, 100, kRed);
    Image* right = image("right", &panel->gameObject(), 380, 130, 160, 100, kRed);
    for (Image* b : {left, right}) b->gameObject().addComponent<Button>();
    panel->gameObject().addComponent<FocusScope>()->first = &left->gameObject();
    const Rgb white{255, 255, 255};
    // A point on the white band beside a button's left edge, and one inside the button.
    constexpr float kBand = UiRenderer::kFocusGap + UiRenderer::kFocusWhite / 2.f;
    auto framed = [&](const Bitmap& shot, const Image* b) {
        const Rect r = b->gameObject().getComponent<RectTransform>()->screenRect();
        return at(shot, {r.x - kBand, r.y + r.height / 2.f}) == white &&
               at(shot, {r.x + r.width + kBand, r.y + 10.f}) == white &&
               at(shot, r.center()) == rgbOf(kRed);
    };

    const Bitmap first = frame();
    EXPECT_TRUE(framed(first, left));
    EXPECT_FALSE(framed(first, right));
    shell_->input().handle(keyEvent(true, SDLK_RIGHT));
    shell_->input().handle(keyEvent(false, SDLK_RIGHT));
    const Bitmap moved = frame();
    EXPECT_FALSE(framed(moved, left));
    EXPECT_TRUE(framed(moved, right));
    EXPECT_EQ(engine_.system<UiInput>().focused(), &right->gameObject());

    shell_->input().handle(mouseButton(true, {320, 20}, kScreenHeight));
    shell_->input().handle(mouseButton(false, {320, 20}, kScreenHeight));
    const Bitmap pointed = frame();
    EXPECT_FALSE(framed(pointed, left));
    EXPECT_FALSE(framed(pointed, right));
    EXPECT_FALSE(shell_->ui().focusFrame().has_value());
}

}  // namespace
}  // namespace gw::test
