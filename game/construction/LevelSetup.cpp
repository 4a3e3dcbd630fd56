/*
 * Holds the start-up differences between levels as data: a table of LevelSetup entries by level
 * index, read through levelSetup. Scene objects and opening routines are named by pointers to
 * gamemanager members, so the table needs no live manager and the reader applies them to its own
 * instance. The table is built on the first lookup and stays constant afterwards.
 */
#include "game/construction/LevelSetup.h"

#include "game/construction/gamemanager.h"

namespace gw {

namespace {

using G = gamemanager;

constexpr int32_t kDiggerCap = 5;  // m/s, the second level's digger

// Indices start at zero, so t[6] is the seventh level. A level not assigned here keeps the default
// LevelSetup, as does each field an entry leaves out. Designated initializers must follow the
// order in which LevelSetup declares its fields, or the entry does not compile.
std::array<LevelSetup, gamemanager::kLevelCount> makeTable() {
    std::array<LevelSetup, gamemanager::kLevelCount> t{};
    t[1] = {.speedCap = kDiggerCap};
    t[4] = {.handleShowsPercent = true};
    t[5] = {.hideHoleCollider = true,
            .framedCutscene = true,
            .opening = &G::levelSixStartCutscene,
            .cutsceneSeconds = 10.0,
            .cutscene = &G::levelSixcutscene,
            .shownAtStart = &G::dumperStones};
    // Unlike the sixth level's entry, this one also names an afterCutscene object, separate from
    // the cutscene object itself.
    t[6] = {.framedCutscene = true,
            .opening = &G::levelSevenStartCutscene,
            .cutsceneSeconds = 8.0,
            .cutscene = &G::levelSevenCutScene,
            .afterCutscene = &G::aftersevencutscene,
            .raisedAim = true,
            .hiddenAtOk = &G::craneControls};
    t[7] = {.hiddenWithMachine = &G::cranearm, .raisedAim = true};
    t[8] = {.framedCutscene = true,
            .opening = &G::levelNineStartCutscene,
            .cutsceneSeconds = 8.0,
            .cutscene = &G::levelNineCutScene,
            .raisedAim = true,
            .hiddenAtOk = &G::gripCraneControls};
    t[9] = {.raisedAim = true};
    // The stone level's opening stands in the scene as stored (the scene keeps it active); no
    // letterbox, the HUD as the scene has it.
    t[10] = {.opening = &G::levelElevenGameplay,
             .cutsceneSeconds = 10.0,
             .cutscene = &G::levelelevenCutScene,
             .afterCutscene = &G::levelelevengameplay,
             .raisedAim = true};
    t[13] = {.hideLandslide = true,
             .fadeIn = true,
             .framedCutscene = true,
             .opening = &G::levelthirteenStartCutScene,
             .cutsceneSeconds = 7.0,
             .cutscene = &G::levelthirteenCutscene};
    t[14] = {.hideHoleCollider = true,
             .framedCutscene = true,
             .opening = &G::levelFifteenStartCutscene,
             .cutsceneSeconds = 8.0,
             .cutscene = &G::levelFifteenCutScene,
             .shownAtStart = &G::dumperroadStones};
    t[15] = {.hideLandslide = true};
    // This field takes a braced list, so one entry can name several objects.
    t[16] = {.hiddenAtStart = {&G::road, &G::sandtruckTurnControls}};
    t[18] = {.shownAtStart = &G::factory, .spreadsAsphalt = true};
    t[19] = {.hiddenAfterStart = &G::PanverleftRightControls};
    t[20] = {.hiddenAfterStart = &G::bridge, .raisedAim = true};
    return t;
}

}  // namespace

// An index outside the table gets the plain entry, so callers need no range check of their own.
// Both results are function statics, so the reference may be kept for the rest of the run.
const LevelSetup& levelSetup(int levelIndex) {
    static const std::array<LevelSetup, gamemanager::kLevelCount> table = makeTable();
    static const LevelSetup plain{};
    if (levelIndex < 0 || levelIndex >= gamemanager::kLevelCount) return plain;
    return table[static_cast<size_t>(levelIndex)];
}

}  // namespace gw
