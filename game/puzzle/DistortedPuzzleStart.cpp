/*
 * Scatters a puzzle piece, measures its distance from home each frame and locks it there once it
 * is close. The settings are loaded on enable because start draws the random position from their
 * ranges. The position is shared with the board: PuzzleDrag moves the selected piece to the
 * pointer, while this code moves it home or back to its scattered spot. On the first snap and on
 * an "out" contact it therefore also clears the board's selection, which ends the drag.
 */
#include "game/puzzle/DistortedPuzzleStart.h"

#include <glm/gtx/norm.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ValidationContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fx/Tweens.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/puzzle/GameSetting.h"
#include "game/puzzle/PuzzleDrag.h"
#include "game/puzzle/puzzleUImanager.h"
#include "game/services/SavedKeys.h"

namespace gw {

GW_COMPONENT(DistortedPuzzleStart);

namespace {
constexpr float kSamePositionSq = 9.99999944e-11f;
// The settling bounce of a piece that snaps in: its picture swells this much and back.
constexpr float kSettleScale = 1.06f;
constexpr float kSettleSeconds = 0.09f;  // each way
const char* const kPicture = "bg";
const char* const kOutTag = "out";
}  // namespace

// The board's completion count uses this test too, so a piece that is merely near its home does
// not count until the snap has put it there.
bool samePosition(const Vec3& a, const Vec3& b) {
    return glm::distance2(a, b) < kSamePositionSq;
}

void DistortedPuzzleStart::fields(Fields& f) {
    Component::fields(f);
    f("distortPos", distortPos)("StartPosition_save", StartPosition_save)(
        "CorrectPuzzlePosition", CorrectPuzzlePosition)("isOnRightPlace", isOnRightPlace);
    f("startingRange_X", startingRange_X)("EndingRange_X", EndingRange_X)(
        "startingRange_Y", startingRange_Y)("EndingRange_Y", EndingRange_Y);
    f("Soundplayed", Soundplayed);
}

void DistortedPuzzleStart::onEnable() {
    gameSetting = Resources::load<GameSetting>(GameSetting::kResourceName);
    // Without the settings (the loader has said why) the piece scatters over the ranges it has.
    if (!gameSetting) return;
    // The shared ranges replace the piece's own. The loaded settings are also kept, because the
    // level picture and the board's hint time are read through them later.
    startingRange_X = gameSetting->startingRange_X;
    EndingRange_X = gameSetting->EndingRange_X;
    startingRange_Y = gameSetting->startingRange_Y;
    EndingRange_Y = gameSetting->EndingRange_Y;
}

void DistortedPuzzleStart::start() {
    SetLevelSprite();
    // This must come before the move below: the piece stands at its solved place only until
    // setPosition() scatters it.
    CorrectPuzzlePosition = transform().position();
    distortPos.x = Random::range(startingRange_X, EndingRange_X);
    distortPos.y = Random::range(startingRange_Y, EndingRange_Y);
    StartPosition_save = Vec3(distortPos, 0.f);
    transform().setPosition(StartPosition_save);
}

void DistortedPuzzleStart::SetLevelSprite() {
    Transform* bg = transform().find(kPicture);
    auto* picture = bg ? bg->gameObject().getComponent<SpriteRenderer>() : nullptr;
    const int level = PlayerPrefs::GetInt(SavedKeys::puzzleLevel, 0);
    // A stored level outside the list, such as 8 with eight pictures, leaves the sprite as the
    // scene set it.
    if (!picture || !gameSetting || level < 0 ||
        static_cast<size_t>(level) >= gameSetting->levels_Sprite.size())
        return;
    picture->sprite = gameSetting->levels_Sprite[static_cast<size_t>(level)];
}

void DistortedPuzzleStart::update() {
    // The distance includes z, and a dragged or scattered piece has z 0. A home at z 0.6 would
    // thus need the piece within 0.8 in x and y, since 0.6 and 0.8 make 1.0. A piece scattered
    // this close to home snaps in at once.
    if (glm::distance(transform().position(), CorrectPuzzlePosition) < kSnapDistance)
        snapIntoPlace();
    // Tested after the snap, which leaves the piece exactly at home, so this applies only to a
    // piece that is still away: it stays unplaced and can be picked.
    if (!samePosition(transform().position(), CorrectPuzzlePosition)) {
        isOnRightPlace = false;
        if (Collider2D* c = collider()) c->setEnabled(true);
    }
}

// Runs again on each update while the piece rests at home, because a distance of 0 is also within
// the limit. Soundplayed keeps the sound, vibration and bounce from repeating.
void DistortedPuzzleStart::snapIntoPlace() {
    isOnRightPlace = true;
    transform().setPosition(CorrectPuzzlePosition);
    if (!Soundplayed) {
        puzzleUImanager* manager = puzzleUImanager::instance();
        if (manager && manager->puzzleOkSound) manager->puzzleOkSound->play();
        Application::vibrate();
        Soundplayed = true;
        // Ends the drag; with the selection still set, the board would move the piece back to the
        // pointer on its next update.
        if (PuzzleDrag* board = PuzzleDrag::instance()) board->Selectedpuzzlle = {};
        settle();
    }
    // A placed piece drops out of picking, so it does not block a press meant for a loose piece at
    // the same point.
    if (Collider2D* c = collider()) c->setEnabled(false);
}

// Two yoyo loops of 0.09 s take the picture to 1.06 and back to 1 in about 0.18 s. Killing a
// running tween and resetting the scale first makes the bounce start and end at 1. Only the child
// is scaled, so the piece's own transform stays as it was.
void DistortedPuzzleStart::settle() {
    Transform* bg = transform().find(kPicture);
    if (!bg) return;
    Tweens::kill(*bg);
    bg->setLocalScale(Vec3(1.f));
    Tweens::scale(*bg, kSettleScale, kSettleSeconds)
        .setEase(Ease::OutQuad)
        .setLoops(2, LoopType::Yoyo);
}

void DistortedPuzzleStart::onTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject().compareTag(kOutTag)) return;
    // The selection goes first, or the board would pull the piece back to the pointer; the player
    // has to press it again to go on.
    if (PuzzleDrag* board = PuzzleDrag::instance()) board->Selectedpuzzlle = {};
    transform().setPosition(StartPosition_save);
}

Collider2D* DistortedPuzzleStart::collider() const {
    return gameObject().getComponent<Collider2D>();
}

void DistortedPuzzleStart::validate(ValidationContext& v) const {
    const GameObject& piece = gameObject();
    // The board collects pieces by this name for its completion count and accepts a pick only by
    // the tag checked next, so a piece lacking either would go uncounted or could not be dragged.
    if (piece.name() != "piece") v.fault("", "a piece's object must be named \"piece\"");
    if (!piece.compareTag("Puzzle")) v.fault("", "a piece must be tagged \"Puzzle\"");
    if (!piece.getComponent<SortingGroup>()) v.fault("", "a piece needs a SortingGroup");
    const auto* outline = piece.getComponent<PolygonCollider2D>();
    if (!outline) v.fault("", "a piece needs a PolygonCollider2D, its picked outline");
    const Transform* bg = piece.transform().find(kPicture);
    const auto* picture = bg ? bg->gameObject().getComponent<SpriteRenderer>() : nullptr;
    if (!picture) {
        v.fault("", "a piece needs a child \"bg\" with a SpriteRenderer");
        return;
    }
    // What the player sees of the piece is what the pick finds.
    if (outline && (picture->outline != outline->points || bg->localPosition() != Vec3(0.f) ||
                    bg->localScale() != Vec3(1.f) || outline->offset != Vec2(0.f)))
        v.fault("",
                "the drawn outline of \"bg\" must be the collider's outline, in the same place");
}

}  // namespace gw
