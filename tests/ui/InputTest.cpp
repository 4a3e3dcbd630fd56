/*
 * Checks what game code sees through the static Input and Screen calls when the front end feeds
 * pointers, keys, axes and a screen size. Events are fed between ticks and show up in the next
 * frame. PointerReader samples the pointer state in its update and keeps one record a tick, so a
 * test can compare a whole sequence of frames or just the last. The key and axis tests ask Input
 * directly after a tick.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

namespace gw::test {

// Reads the pointer in update, as game code does.
class PointerReader : public Component {
    GW_COMPONENT_DECL(PointerReader)

public:
    struct Frame {
        bool down, held, up;
        Vec2 position;
        int touches;
        // Compares member by member, which lets EXPECT_EQ compare single frames and whole vectors
        // of them.
        bool operator==(const Frame&) const = default;
    };
    std::vector<Frame> frames;

    void update() override {
        frames.push_back({Input::getMouseButtonDown(0), Input::getMouseButton(0),
                          Input::getMouseButtonUp(0), Input::mousePosition(), Input::touchCount()});
    }
};
GW_COMPONENT(PointerReader);

namespace {

class InputTest : public UiFixture {
protected:
    // The reader is created before a test feeds anything, so its records start with the test's
    // first tick.
    InputTest() { reader = engine.createObject("reader")->addComponent<PointerReader>(); }
    // Needs at least one tick beforehand, since back() on an empty vector is undefined.
    const PointerReader::Frame& last() const { return reader->frames.back(); }
    PointerReader* reader = nullptr;
};

using F = PointerReader::Frame;

TEST_F(InputTest, PrimaryPointerGoesDownAndUpInOneFrameEachAndHoldsBetween) {
    ui().pointerDown(0, 10, 20);
    engine.tick(kFrame);
    engine.tick(kFrame);
    ui().pointerMove(0, 30, 40);
    engine.tick(kFrame);
    ui().pointerUp(0);
    engine.tick(kFrame);
    engine.tick(kFrame);
    // In the frame of the release, held is already false and the touch count 0, while the position
    // stays where the pointer was last.
    EXPECT_EQ(reader->frames, (std::vector<F>{{true, true, false, {10, 20}, 1},
                                              {false, true, false, {10, 20}, 1},
                                              {false, true, false, {30, 40}, 1},
                                              {false, false, true, {30, 40}, 0},
                                              {false, false, false, {30, 40}, 0}}));
}

TEST_F(InputTest, TapWithinOneFrameShowsBothTheDownAndTheUp) {
    ui().pointerDown(0, 5, 5);
    ui().pointerUp(0);
    engine.tick(kFrame);
    // Both edges are reported although the pointer is no longer held when the frame runs; a game
    // that watches only held would miss this tap.
    EXPECT_EQ(last(), (F{true, false, true, {5, 5}, 0}));
}

TEST_F(InputTest, FirstFingerDrivesButtonZeroUntilItLifts) {
    ui().pointerDown(7, 100, 100);  // first finger
    ui().pointerDown(8, 900, 500);  // second finger
    ui().pointerMove(8, 950, 520);
    engine.tick(kFrame);
    // The second finger adds to the touch count, but its move does not shift the primary position.
    EXPECT_EQ(last(), (F{true, true, false, {100, 100}, 2}));
    ui().pointerUp(7);
    engine.tick(kFrame);
    EXPECT_EQ(last(), (F{false, false, true, {100, 100}, 1}));
    // The resting finger 8 does not take over when 7 lifts. Button zero is free by then, so the
    // next finger to go down gets it and causes a new press.
    ui().pointerDown(9, 300, 300);  // a new finger while the second still rests
    engine.tick(kFrame);
    EXPECT_EQ(last(), (F{true, true, false, {300, 300}, 2}));
}

TEST_F(InputTest, HoveringMouseMovesThePointerPositionWithoutAPress) {
    ui().pointerMove(0, 640, 360);
    engine.tick(kFrame);
    EXPECT_EQ(last(), (F{false, false, false, {640, 360}, 0}));
}

TEST_F(InputTest, KeysGoDownOnceHoldAndComeUpIgnoringCase) {
    struct Step {
        const char* feed;  // "+name" presses, "-name" releases, "" feeds nothing
        bool down, held, up;
    };
    const Step steps[] = {
        {"+Space", true, true, false},  {"", false, true, false},
        {"+space", false, true, false},  // pressed again while held: no new press
        {"-SPACE", false, false, true}, {"", false, false, false},
    };
    for (const Step& s : steps) {
        const std::string feed = s.feed;
        // The sign picks press or release and the rest is the key's name. The check for an empty
        // string matters, as substr(1) on one would throw.
        if (!feed.empty()) ui().key(feed.substr(1), feed[0] == '+');
        engine.tick(kFrame);
        EXPECT_EQ(Input::getKeyDown("space"), s.down) << s.feed;
        // Asked with another spelling than the neighbouring calls, so lookups have to ignore case
        // as well as feeds.
        EXPECT_EQ(Input::getKey("Space"), s.held) << s.feed;
        EXPECT_EQ(Input::getKeyUp("space"), s.up) << s.feed;
    }
}

TEST(InputAxisTest, AxesComeFromArrowAndLetterKeysPlusFedValues) {
    struct Case {
        std::vector<const char*> keys;
        float fedHorizontal;
        float horizontal, vertical;
    };
    // Opposite keys cancel: left and d give -1 + 1 = 0. A fed value is added to the keys and the
    // sum is limited, so right with 0.5 fed gives 1, not 1.5.
    const Case cases[] = {
        {{}, 0.f, 0.f, 0.f},           {{"right"}, 0.f, 1.f, 0.f},
        {{"a", "up"}, 0.f, -1.f, 1.f}, {{"left", "d"}, 0.f, 0.f, 0.f},
        {{"s"}, 0.5f, 0.5f, -1.f},     {{"right"}, 0.5f, 1.f, 0.f},  // clamped
    };
    for (const Case& c : cases) {
        // A new world for each case, so keys left down by one case do not reach the next.
        UiWorld w;
        for (const char* k : c.keys) w.ui().key(k, true);
        w.ui().setAxis("Horizontal", c.fedHorizontal);
        w.engine.tick(kFrame);
        EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), c.horizontal) << c.keys.size();
        EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), c.vertical) << c.keys.size();
    }
}

TEST_F(InputTest, ScreenSizeIsWhatTheFrontEndSetAndABadSizeIsRefused) {
    EXPECT_EQ(Screen::width(), 1920);
    LogCapture log;
    ui().setScreenSize(0, 720);
    // One bad dimension refuses the whole size: the valid 720 is not taken over either.
    EXPECT_TRUE(log.contains(LogLevel::Error, "screen size 0 x 720 refused; it stays 1920 x 1080"));
    ui().setScreenSize(1280, 720);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
}

TEST_F(InputTest, ReleaseOfAPointerThatNeverWentDownIsReported) {
    LogCapture log;
    ui().pointerUp(4);
    engine.tick(kFrame);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "pointer 4 came up without going down"));
    // The stray release leaves no trace in the pointer state: no up edge, and no negative touch
    // count.
    EXPECT_EQ(last(), (F{false, false, false, {0, 0}, 0}));
}

}  // namespace
}  // namespace gw::test
