#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace gw {

class Collider2D;
class GameSetting;

// One piece of the puzzle board. When its level becomes active it scatters itself at random
// over the area the settings give, remembering where it belongs (where the scene put it);
// each frame it snaps onto its place once it comes within 1.0 of it, with a sound, a vibration
// and a small settling bounce the first time; and a piece whose outline runs into an object
// tagged "out" goes back to where it was scattered.
//
// The piece carries its 2D collider (picking and contacts), a SortingGroup (the board puts a
// picked piece on top) and a child "bg" whose SpriteRenderer shows its part of the picture.
class DistortedPuzzleStart final : public Component {
    GW_COMPONENT_DECL(DistortedPuzzleStart)

public:
    Vec2 distortPos{0.f};             // the random x, y of the scattered position
    Vec3 StartPosition_save{0.f};     // the scattered position, where it returns from "out"
    Vec3 CorrectPuzzlePosition{0.f};  // its place in the solved picture
    bool isOnRightPlace = false;
    float startingRange_X = 0.f;  // copies of the settings' ranges
    float EndingRange_X = 0.f;
    float startingRange_Y = 0.f;
    float EndingRange_Y = 0.f;
    // The settings loaded when the piece becomes active (run-time only, so not a field).
    std::shared_ptr<GameSetting> gameSetting;
    bool Soundplayed = false;  // it has snapped once: sound and vibration done

    void fields(Fields& f) override;
    void validate(ValidationContext& v) const override;

    void onEnable() override;
    void start() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;

    // The child "bg" shows the stored level's picture.
    void SetLevelSprite();

    // Closer than this (world units) to its place, a piece snaps in.
    static constexpr float kSnapDistance = 1.0f;

private:
    void snapIntoPlace();
    void settle();
    Collider2D* collider() const;
};

// Two positions count as one when they are closer than about 0.00001 (squared distance below
// 9.99999944e-11): a piece resting on its place, a piece back at its start.
bool samePosition(const Vec3& a, const Vec3& b);

}  // namespace gw
