#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

class DistortedPuzzleStart;
class puzzleUImanager;

// The puzzle board: one per puzzle scene. At start it activates the level that the saved state
// names and lists its pieces; each frame it picks the piece under a new press (through the main
// camera and the 2D physics), drags the picked piece on the board plane with the pointer until
// release, shows a hint on every second pick, and reports a complete picture to the level
// manager once.
//
// A press that lands on a UI control (the pause button, any open panel) picks nothing, so the
// panels block the board.
class PuzzleDrag final : public Component {
    GW_COMPONENT_DECL(PuzzleDrag)

public:
    // The live board of the loaded puzzle scene, or null.
    static PuzzleDrag* instance();

    Ref<GameObject> Selectedpuzzlle;  // the piece being dragged
    int32_t orderInLayer = 0;         // draw order of the next picked piece
    bool IsDraging = false;
    bool clickedOnPuzzle = false;  // from a successful pick until the pointer comes up
    bool clampPosition = false;    // guard of clampToInitialPosition
    int32_t hintCount = 0;
    Ref<GameObject> HintObj;  // the hint marker; its TweenAnimation is its animation
    std::vector<Ref<GameObject>> puzzlesList;
    Ref<puzzleUImanager> p;
    bool finish = false;  // completion has been reported

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;

    void awake() override;
    void start() override;
    void update() override;

    void Initializing_Easy_LevelList();
    void HINT();
    Coroutine DisableHintObj();
    void Completionfunctionality();
    void clampToInitialPosition();

    // Where the hint marker waits out of view.
    static constexpr Vec3 kHintParking{0.f, 15.f, 0.f};

private:
    static Ref<PuzzleDrag>& registered();
    void pick();
    void bringToTop(GameObject& piece);
    void showLift();
    GameObject* currentLevel() const;
    DistortedPuzzleStart* selectedPiece() const;
    void setHintAnimation(bool on);

    // The piece drawn lifted (its shadow dropped further) as the one being dragged.
    Ref<GameObject> lifted_;
};

// The pointer's screen position on the board plane (z = 0), seen through the main camera; the
// screen point itself when there is no camera or it looks along the plane.
Vec3 pointerOnBoard();

}  // namespace gw
