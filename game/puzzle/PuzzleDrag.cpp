/*
 * Runs the puzzle board: it activates the stored level, collects its pieces, then on each update
 * turns the pointer into a pick, a drag or a release and checks for completion. The selection is
 * the state shared with the pieces, which clear it themselves when they first snap in or touch an
 * "out" object. start() has to find the level manager first, since the level index and the level
 * objects are kept there. Successful picks also count towards a hint that marks the picked piece's
 * home.
 */
#include "game/puzzle/PuzzleDrag.h"

#include <cmath>

#include "engine/assets/ValidationContext.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Transform.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiInput.h"
#include "game/puzzle/DistortedPuzzleStart.h"
#include "game/puzzle/GameSetting.h"
#include "game/puzzle/puzzleUImanager.h"
#include "game/services/SavedKeys.h"

namespace gw {

GW_COMPONENT(PuzzleDrag);

namespace {
const char* const kPieceName = "piece";
const char* const kPieceTag = "Puzzle";
// A piece's shadow: close under it while it rests, dropped further while it is dragged, so the
// dragged piece reads as lifted off the board.
const char* const kShadow = "shadow";
constexpr Vec3 kShadowResting{0.05f, -0.05f, 0.f};
constexpr Vec3 kShadowLifted{0.16f, -0.16f, 0.f};

void placeShadow(GameObject* piece, const Vec3& at) {
    // Null is normal here: nothing is lifted before the first pick or after a release.
    if (!piece) return;
    if (Transform* shadow = piece->transform().find(kShadow)) shadow->setLocalPosition(at);
}
}  // namespace

Ref<PuzzleDrag>& PuzzleDrag::registered() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // other statics are initialised.
    static Ref<PuzzleDrag> board;
    return board;
}

PuzzleDrag* PuzzleDrag::instance() {
    return registered().get();
}

void PuzzleDrag::fields(Fields& f) {
    Component::fields(f);
    f("Selectedpuzzlle", Selectedpuzzlle)("orderInLayer", orderInLayer)("IsDraging", IsDraging)(
        "clickedOnPuzzle", clickedOnPuzzle)("clampPosition", clampPosition)("hintCount", hintCount);
    f("HintObj", HintObj)("puzzlesList", puzzlesList)("p", p)("finish", finish);
}

void PuzzleDrag::methods(Methods& m) {
    m("clampToInitialPosition", &PuzzleDrag::clampToInitialPosition);
}

void PuzzleDrag::validate(ValidationContext& v) const {
    if (!HintObj) v.fault("HintObj", "the hint marker is not set");
    if (!v.world().findObjectOfType<puzzleUImanager>(true))
        v.fault("", "the scene has no puzzleUImanager");
    // Pieces look for this tag on contact to return to their scattered position.
    v.requireTagged("out", "");
}

// ---------------------------------------------------------------- set-up

void PuzzleDrag::awake() {
    // The first board to wake while none is live registers itself; one left behind by an
    // unloaded scene reads as not live.
    if (!registered()) registered() = this;
}

void PuzzleDrag::start() {
    p = puzzleUImanager::instance();
    if (!p) {
        Log::error("PuzzleDrag: the scene has no puzzle level manager");
        return;
    }
    // Stored in the manager before currentLevel() is called, because that reads the index from
    // there.
    p->levelNum = PlayerPrefs::GetInt(SavedKeys::puzzleLevel, 0);
    GameObject* level = currentLevel();
    if (!level) {
        Log::error("PuzzleDrag: no level object for puzzle level index " +
                   std::to_string(p->levelNum));
        return;
    }
    level->setActive(true);
    Initializing_Easy_LevelList();
}

// The size of this list is the number of placed pieces that completion waits for, so a child under
// another name is left out of the count.
void PuzzleDrag::Initializing_Easy_LevelList() {
    GameObject* level = currentLevel();
    if (!level) return;
    for (Transform* child : level->transform().children())
        if (child->gameObject().name() == kPieceName)
            puzzlesList.emplace_back(&child->gameObject());
}

// Null stands for no manager, an index outside the list (8 with eight levels) or an empty entry;
// callers then leave the board alone.
GameObject* PuzzleDrag::currentLevel() const {
    if (!p || p->levelNum < 0 || static_cast<size_t>(p->levelNum) >= p->levels.size())
        return nullptr;
    return p->levels[static_cast<size_t>(p->levelNum)].get();
}

// ---------------------------------------------------------------- each frame

void PuzzleDrag::update() {
    // The press comes before the move, so a newly picked piece follows the pointer in the same
    // frame. The release also comes before it, so a dropped piece stays where the last drag step
    // put it.
    if (Input::getMouseButtonDown(0)) pick();
    if (Input::getMouseButtonUp(0) && Selectedpuzzlle) {
        clickedOnPuzzle = false;
        Selectedpuzzlle = {};
    }
    if (Selectedpuzzlle) {
        const Vec3 at = pointerOnBoard();
        // The piece's origin goes straight to the pointer; no offset from the grabbed point is
        // kept.
        Selectedpuzzlle->transform().setPosition({at.x, at.y, 0.f});
        IsDraging = true;
    }
    showLift();
    Completionfunctionality();
}

void PuzzleDrag::pick() {
    // A press on a UI control belongs to the control: the board under it is not touched.
    if (engine().system<UiInput>().raycast(Input::mousePosition())) return;
    const Vec3 at = pointerOnBoard();
    Collider2D* hit = Physics2D::overlapPoint({at.x, at.y});
    if (!hit || !hit->gameObject().compareTag(kPieceTag)) return;
    GameObject& piece = hit->gameObject();
    auto* part = piece.getComponent<DistortedPuzzleStart>();
    if (!part || part->isOnRightPlace) return;
    Selectedpuzzlle = &piece;
    clickedOnPuzzle = true;
    // The selection must be set by now, as the hint coroutine reads the home and the display time
    // from the selected piece.
    HINT();
    bringToTop(piece);
}

void PuzzleDrag::bringToTop(GameObject& piece) {
    // The order only grows, so the latest pick gets the highest one: at 5, this piece takes 5 and
    // the next pick takes 6.
    if (auto* group = piece.getComponent<SortingGroup>()) group->sortingOrder = orderInLayer;
    ++orderInLayer;
    // Entering the 2D world again makes its outline the first one reported at a point, so
    // where it now lies over other pieces a press picks it, as drawn.
    if (Collider2D* outline = piece.getComponent<Collider2D>(); outline && outline->enabled()) {
        // Reached only for an enabled collider, so one that was switched off is not turned on by
        // this toggle.
        outline->setEnabled(false);
        outline->setEnabled(true);
    }
}

// Compares the selection with the piece last lifted instead of being told of changes. A drag ended
// by the piece itself, through a snap or an "out" contact, thus lowers the shadow as a release
// does.
void PuzzleDrag::showLift() {
    if (lifted_ == Selectedpuzzlle.get()) return;
    placeShadow(lifted_.get(), kShadowResting);
    lifted_ = Selectedpuzzlle;
    placeShadow(lifted_.get(), kShadowLifted);
}

// ---------------------------------------------------------------- hint

void PuzzleDrag::HINT() {
    // From 0, the first pick raises the count to 1 and returns; the second raises it to 2 and
    // starts the hint, which sets the count back to 0.
    if (hintCount <= 1) {
        ++hintCount;
        Log::info("hint count:" + std::to_string(hintCount));
        if (hintCount < 2) return;
    }
    startCoroutine(DisableHintObj());
}

Coroutine PuzzleDrag::DisableHintObj() {
    // Used only before the wait: the selection can change and the piece can be gone by the time
    // the coroutine resumes. HintObj is a Ref and is tested again afterwards.
    DistortedPuzzleStart* piece = selectedPiece();
    setHintAnimation(true);
    if (HintObj && piece) HintObj->transform().setPosition(piece->CorrectPuzzlePosition);
    hintCount = 0;
    const float shown = piece && piece->gameSetting ? piece->gameSetting->HintActiveTime : 0.f;
    co_await WaitForSeconds(shown);
    setHintAnimation(false);
    // The marker is hidden by moving it to its parking position; its object stays active.
    if (HintObj) HintObj->transform().setPosition(kHintParking);
}

void PuzzleDrag::setHintAnimation(bool on) {
    auto* animation = HintObj ? HintObj->getComponent<TweenAnimation>() : nullptr;
    if (!animation) return;
    if (on)
        animation->restart();
    else
        animation->pause();
}

DistortedPuzzleStart* PuzzleDrag::selectedPiece() const {
    return Selectedpuzzlle ? Selectedpuzzlle->getComponent<DistortedPuzzleStart>() : nullptr;
}

// ---------------------------------------------------------------- completion

void PuzzleDrag::Completionfunctionality() {
    // A level that is found also means p is set, which the finishFunc() call below relies on.
    GameObject* level = currentLevel();
    if (!level || !level->activeSelf()) return;
    size_t placed = 0;
    for (const Ref<GameObject>& piece : puzzlesList) {
        const auto* part = piece ? piece->getComponent<DistortedPuzzleStart>() : nullptr;
        if (!part || !samePosition(piece->transform().position(), part->CorrectPuzzlePosition))
            continue;
        // Counted as pieces come in, so a level with no pieces never completes.
        if (++placed == puzzlesList.size() && !finish) {
            // Set before the call, so finishFunc() runs once although the finished board passes
            // this count again in later frames. With three pieces, that is when the third match is
            // found.
            finish = true;
            p->finishFunc();
        }
    }
}

// Sends the selected, unplaced piece back to its scattered position; with nothing selected it only
// clears IsDraging. clampPosition is up during the move and comes down once the position reads
// back as the start; while it is up, further calls move nothing.
void PuzzleDrag::clampToInitialPosition() {
    IsDraging = false;
    DistortedPuzzleStart* piece = selectedPiece();
    if (!piece || piece->isOnRightPlace || clampPosition) return;
    Transform& t = piece->transform();
    t.setPosition(piece->StartPosition_save);
    clampPosition = true;
    if (samePosition(t.position(), piece->StartPosition_save)) clampPosition = false;
}

// ---------------------------------------------------------------- pointer

Vec3 pointerOnBoard() {
    const Vec2 screen = Input::mousePosition();
    const Camera* camera = Camera::main();
    // Without a main camera the raw screen position is returned with z 0.
    if (!camera) return {screen, 0.f};
    const Ray ray = camera->screenPointToRay(screen);
    // A ray almost parallel to the board has no usable crossing, and the division below would give
    // a huge or infinite distance.
    if (std::abs(ray.direction.z) < 1e-6f) return camera->screenToWorldPoint({screen, 0.f});
    // Solves origin.z + t * direction.z = 0, the crossing with the board's plane z = 0: from z -10
    // with direction z 1, t is 10.
    return ray.point(-ray.origin.z / ray.direction.z);
}

}  // namespace gw
