/*
 * Builds a playable puzzle scene in code and drives it from tests as a player would. The
 * constructor installs in-memory preferences and a build list whose puzzle entry calls build, so a
 * load of that scene creates fresh objects and overwrites manager, board and the other pointers;
 * tests must read them again after a load. startLevel stores the level before loading because the
 * board's start reads it. The finger helpers pass through the engine's pointer input and then tick
 * a frame, so the game reacts to a press, move or release before the helper returns.
 */
#include "tests/puzzle/PuzzleWorld.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "game/ads/RewardAdWait.h"
#include "game/ads/TavreloSDK.h"
#include "game/puzzle/GameSetting.h"
#include "game/puzzle/failpanel.h"
#include "game/puzzle/finishpanel.h"
#include "game/puzzle/pausepanel.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SavedKeys.h"
#include "game/services/TaskHandler.h"

namespace gw::test {

// Centres of a 2 x 2 block, left to right and top row first. They are 1.6 apart, the same as
// kPieceSize, so neighbouring squares touch without overlapping.
const Vec2 PuzzleWorld::kPlaces[4] = {{-6.f, 2.f}, {-4.4f, 2.f}, {-6.f, 0.4f}, {-4.4f, 0.4f}};

namespace {

const std::vector<Vec2>& square() {
    // Half the side, so the outline is centred on its object: for 1.6 the corners lie at 0.8 to
    // either side, listed counter-clockwise.
    static const float h = PuzzleWorld::kPieceSize / 2;
    static const std::vector<Vec2> outline{{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    return outline;
}

Text* label(Engine& e, GameObject& canvas, const char* name) {
    return createUiObject(e, name, &canvas)->addComponent<Text>();
}

AudioSource* sound(Engine& e, const char* name, const char* clip) {
    auto* source = e.createObject(name)->addComponent<AudioSource>();
    source->clip.path = clip;
    // Loading the scene must start no clip by itself; starting a sound is left to the game code.
    source->playOnAwake = false;
    return source;
}

}  // namespace

PuzzleWorld::PuzzleWorld() {
    // The static preferences work on this world's own store from here on, so this has to come
    // before anything that reads or writes a setting.
    PlayerPrefs::use(&prefs);
    // A fixed seed makes the random draws repeat from run to run.
    Random::seed(7);
    // The task list is static, so entries left by an earlier world have to be dropped here.
    TaskHandler::tasks.clear();
    auto empty = [](const char* name) { return codeScene(name, [](Engine&) {}); };
    // The position in this list is the build index: the menu is 1 and the puzzle is 4, which the
    // tests compare with sceneIndex. The lambda holds this world's address, so the world must stay
    // where it was constructed.
    engine.setBuildList({empty("boot"), empty("menu"), empty("construction"), empty("racing"),
                         codeScene("puzzle", [this](Engine& e) { build(e); })});
    engine.system<AudioSystem>().setAssetsDir(GW_ASSETS_DIR);
    // The results are dropped on purpose: the calls are there so that both singletons exist before
    // a scene's objects ask for them.
    TavreloSDK::Instance();
    FirebaseManager::Instance();
}

PuzzleWorld::~PuzzleWorld() {
    // The settings resource is shared by the whole run: a test's change to it goes with it.
    Resources::clearCache();
    TaskHandler::tasks.clear();
    // Detach the static preferences while prefs is still alive; members are destroyed after this
    // body ends.
    PlayerPrefs::use(nullptr);
}

// Makes a hidden child that covers the canvas: the anchors span the parent from corner to corner,
// and a zero sizeDelta adds nothing to that span.
GameObject* PuzzleWorld::panel(Engine& e, GameObject& canvas, const char* name) {
    GameObject* o = createUiObject(e, name, &canvas);
    auto* rect = o->getComponent<RectTransform>();
    rect->anchorMin = Vec2(0.f);
    rect->anchorMax = Vec2(1.f);
    rect->sizeDelta = Vec2(0.f);
    o->addComponent<Image>();  // a backdrop over the whole screen takes every press
    o->setActive(false);
    return o;
}

// Runs inside loadScene. The fields are filled in right after the components are added, and
// startLevel ticks its first frames afterwards, so the start code finds its references set.
void PuzzleWorld::build(Engine& e) {
    GameObject* cam = e.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0.f, 0.f, -10.f});
    auto* camera = cam->addComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.4f;

    GameObject* canvas = createUiObject(e, "Canvas");
    canvas->addComponent<Canvas>();
    GameObject* root = e.createObject("Puzzle");
    manager = root->addComponent<puzzleUImanager>();
    board = root->addComponent<PuzzleDrag>();
    puzzleUImanager& m = *manager;
    m.canvas = canvas->getComponent<Canvas>();
    m.blackImg = createUiObject(e, "blackImg", canvas)->addComponent<Image>();
    m.time = kStartTime;
    m.isTime = true;
    // Handed over during the load, so a test fills levelTimes before calling startLevel. An empty
    // list leaves the level with kStartTime.
    m.levelTimes = levelTimes;
    m.gamePlayMusic = sound(e, "Music", "sounds/music.wav");
    m.puzzleOkSound = sound(e, "PuzzleOkSound", "sounds/snap.wav");
    m.congratsPanel = panel(e, *canvas, "congratsPanel");
    m.finishPanel = panel(e, *canvas, "finishPanel");
    m.losePanel = panel(e, *canvas, "losePanel");
    m.failPanel = panel(e, *canvas, "failPanel");
    m.pausePanel = panel(e, *canvas, "pausePanel");
    m.loadingPanel = panel(e, *canvas, "loadingPanel");
    m.twoXrewardPanel = panel(e, *canvas, "twoXrewardPanel");
    m.failPanel->addComponent<failpanel>();
    m.finishPanel->addComponent<finishpanel>();
    m.pausePanel->addComponent<pausepanel>();
    // A child of the loading panel, so it comes and goes with that panel; twoXCoinBtn hangs under
    // the finish panel in the same way.
    m.loadingBar = createUiObject(e, "loadingBar", m.loadingPanel.get())->addComponent<Slider>();
    m.twoXCoinBtn = createUiObject(e, "twoXCoinBtn", m.finishPanel.get());
    m.timerText = label(e, *canvas, "timerText");
    m.levelrewardsText = label(e, *canvas, "levelrewardsText");
    m.moreCoinsText = label(e, *canvas, "moreCoinsText");
    m.totalcoinstext = label(e, *canvas, "totalcoinstext");
    GameObject* dialog = createUiObject(e, "rewardDialog", canvas);
    dialog->setActive(false);
    m.rewardad = dialog->addComponent<RewardAdWait>();

    pauseButton = createUiObject(e, "pauseBtn", canvas);
    auto* place = pauseButton->getComponent<RectTransform>();
    // Both anchors sit on the same corner, so sizeDelta is the button's full size, 120 by 110, and
    // anchoredPosition is a fixed offset from that corner.
    place->anchorMin = place->anchorMax = Vec2(1.f);
    place->anchoredPosition = {-90.f, -70.f};
    place->sizeDelta = {120.f, 110.f};
    pauseButton->addComponent<Image>();
    pauseButton->addComponent<Button>();
    // The click is bound by strings. Renaming puzzleUImanager or pauseBtnFunc would still compile
    // here, so the strings must change along with them.
    auto* call = pauseButton->addComponent<PersistentCall>();
    call->target = root;
    call->component = "puzzleUImanager";
    call->method = "pauseBtnFunc";

    GameObject* hint = e.createObject("HintObj");
    hint->transform().setPosition(PuzzleDrag::kHintParking);
    auto* pulse = hint->addComponent<TweenAnimation>();
    pulse->tweenType = TweenAnimationType::Scale;
    pulse->endValue = {1.3f, 1.3f, 1.f};
    pulse->loops = -1;
    pulse->autoPlay = false;
    board->HintObj = hint;
    // Well above the pieces' own sorting orders, which run from 1 to 4.
    board->orderInLayer = 100;

    // Covers x from -8.5 to -7.5 and y from 3.5 to 4.5, clear of the solved picture, whose left
    // edge is at -6.8 and whose top is at 2.8.
    out = e.createObject("Out");
    out->setTag("out");
    out->transform().setPosition({-8.f, 4.f, 0.f});
    out->addComponent<BoxCollider2D>()->size = Vec2(1.f);

    GameObject* levels = e.createObject("Levels");
    GameObject* pictures = e.createObject("FinishedPictures");
    // Level, picture and reward are added in the same pass, so one index means the same level in
    // all three lists.
    for (int i = 0; i < puzzleUImanager::kLevelCount; ++i) {
        buildLevel(e, i, *levels);
        GameObject* picture = e.createObject(std::to_string(i), &pictures->transform());
        picture->setActive(false);
        m.levelSprites.push_back(picture);
        m.levelRewards.push_back(kReward);
    }
}

void PuzzleWorld::buildLevel(Engine& e, int index, GameObject& parent) {
    GameObject* level = e.createObject("Level" + std::to_string(index), &parent.transform());
    // Levels start hidden. The order of the pushes gives a level its number, and build must have
    // set manager before this runs.
    level->setActive(false);
    manager->levels.push_back(level);
    for (int i = 0; i < 4; ++i) {
        // The empty level gets the same four objects under another name, so code that looks for
        // "piece" finds none there.
        const bool piece = index != kEmptyLevel;
        GameObject* o = e.createObject(piece ? "piece" : "tile", &level->transform());
        o->setTag("Puzzle");
        o->transform().setPosition(Vec3(kPlaces[i], 0.f));
        o->addComponent<DistortedPuzzleStart>();
        o->addComponent<PolygonCollider2D>()->points = square();
        // Orders 1 to 4: a later child is drawn over an earlier one, which solve relies on.
        o->addComponent<SortingGroup>()->sortingOrder = i + 1;
        GameObject* bg = e.createObject("bg", &o->transform());
        bg->addComponent<SpriteRenderer>()->outline = square();
    }
}

puzzleUImanager& PuzzleWorld::startLevel(int level) {
    PlayerPrefs::SetInt(SavedKeys::puzzleLevel, level);
    engine.loadScene(puzzleUImanager::kPuzzleScene);
    frames(2);
    return *manager;
}

void PuzzleWorld::frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(kFrame);
}

void PuzzleWorld::run(double seconds) {
    // Unscaled time keeps this loop advancing while the game is paused. The tiny deduction absorbs
    // rounding, so run(1) takes 64 frames and not 65; a partial frame is rounded up, so run(0.51)
    // takes 33.
    const double end = engine.time().unscaledTime + seconds - 1e-9;
    while (engine.time().unscaledTime < end) engine.tick(kFrame);
}

int PuzzleWorld::sceneIndex() const {
    // With no active scene the answer is -1, which is no valid build index.
    return engine.activeScene() ? engine.activeScene()->buildIndex : -1;
}

void PuzzleWorld::scatterAt(float x, float y) {
    // The resource is shared through the cache, so the change reaches the game's own load of it.
    // Call this before startLevel, whose frames scatter the pieces. ASSERT_NE returns from this
    // function on failure, so it has to stay void.
    std::shared_ptr<GameSetting> s = Resources::load<GameSetting>(GameSetting::kResourceName);
    ASSERT_NE(s, nullptr);
    s->startingRange_X = s->EndingRange_X = x;
    s->startingRange_Y = s->EndingRange_Y = y;
}

std::vector<DistortedPuzzleStart*> PuzzleWorld::pieces() const {
    std::vector<DistortedPuzzleStart*> all;
    for (const Ref<GameObject>& p : board->puzzlesList)
        all.push_back(p->getComponent<DistortedPuzzleStart>());
    return all;
}

void PuzzleWorld::lay(DistortedPuzzleStart& piece, const Vec2& at) {
    // Both positions are set: moving the transform alone would leave the saved start at the old
    // scatter point.
    piece.StartPosition_save = Vec3(at, 0.f);
    piece.transform().setPosition(piece.StartPosition_save);
}

void PuzzleWorld::feed(const Vec2& at, int kind) {
    // The pointer works in screen coordinates, so a scene with a main camera must be loaded. Kind
    // 0 is a press and other values are a move, both with pointer 0.
    const Vec3 screen = Camera::main()->worldToScreenPoint(Vec3(at, 0.f));
    UiInput& ui = engine.system<UiInput>();
    if (kind == 0)
        ui.pointerDown(0, screen.x, screen.y);
    else
        ui.pointerMove(0, screen.x, screen.y);
    engine.tick(kFrame);
}

void PuzzleWorld::press(const Vec2& at) {
    feed(at, 0);
}

void PuzzleWorld::moveTo(const Vec2& at) {
    feed(at, 1);
}

void PuzzleWorld::release() {
    engine.system<UiInput>().pointerUp(0);
    engine.tick(kFrame);
}

void PuzzleWorld::drag(const Vec2& from, const Vec2& to) {
    // Takes four frames: press, midpoint, target, release. The stop halfway lets the game see a
    // movement and not one jump.
    press(from);
    moveTo((from + to) * 0.5f);
    moveTo(to);
    release();
}

void PuzzleWorld::solve() {
    // Pointers are gathered before the first drag, so a change to the board's list along the way
    // cannot upset the loop. Pieces scattered onto one spot are taken from the top down: 3, 2, 1,
    // 0.
    const std::vector<DistortedPuzzleStart*> all = pieces();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        drag(Vec2((*it)->transform().position()), Vec2((*it)->CorrectPuzzlePosition));
}

int PuzzleWorld::eventCount(const std::string& name) const {
    int n = 0;
    // Queued and sent events are added up, since an event may be in either place when a test asks.
    // The comparison yields 0 or 1, and without an analytics client the queue alone is counted.
    for (const std::string& queued : FirebaseManager::Instance()->LogsPending) n += queued == name;
    if (auto* client = engine.findSystem<AnalyticsClient>())
        for (const auto& sent : client->sentEvents()) n += sent.name == name;
    return n;
}

TavreloSDK& PuzzleWorld::facade() const {
    return *TavreloSDK::Instance();
}

int PuzzleWorld::coins() const {
    return PlayerPrefs::GetInt(SavedKeys::coins, 0);
}

}  // namespace gw::test
