#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace gw {

class gamemanager;

// What one construction level does differently from the plain start, by level index: the
// table the level manager reads instead of testing level numbers. Objects are the manager's
// own fields (a null entry names none); a level not listed starts plainly.
struct LevelSetup {
    using Object = Ref<GameObject> gamemanager::*;
    using Routine = Coroutine (gamemanager::*)();

    // ---- start-up, before any environment is switched
    bool hideHoleCollider = false;  // the dump-truck levels drive over the hole

    // ---- the level-specific start, in this order
    bool hideLandslide = false;  // the meshes of landSlidePiece and roadpiece hidden
    std::array<Object, 2> hiddenAtStart{};
    bool fadeIn = false;          // the fade panel covers the first seconds of the cutscene
    bool framedCutscene = false;  // letterbox bars on, HUD off, `cutscene` shown
    // The opening script; it calls activeThingsOnstart when its cutscene ends, so the start
    // leaves that to it.
    Routine opening = nullptr;
    double cutsceneSeconds = 0.0;    // from start until the opening hands the level over
    Object cutscene = nullptr;       // hidden when the cutscene ends
    Object afterCutscene = nullptr;  // shown when it ends
    Object shownAtStart = nullptr;

    // ---- after the level-specific start
    int32_t speedCap = 0;  // the level machine's maxSpeed, m/s, where not 0
    Object hiddenAfterStart = nullptr;

    // ---- when the machine is placed (activeThingsOnstart, camOnVehicle)
    Object hiddenWithMachine = nullptr;
    bool raisedAim = false;  // the follow camera's middle rig aims 1.4 m above the machine

    // ---- when play starts (textOkBtnfunc)
    Object hiddenAtOk = nullptr;

    // ---- during play
    bool handleShowsPercent = false;  // the digger-handle scene ends showing drigerPrcntImg
    bool spreadsAsphalt = false;      // spread heaps take the asphalt texture, not flatten
};

// The entry of a level index; an index outside 0..20 starts plainly.
const LevelSetup& levelSetup(int levelIndex);

}  // namespace gw
