#include "game/construction/LevelNeeds.h"

#include <algorithm>
#include <array>

#include "game/construction/gamemanager.h"

namespace gw {

namespace {

using Step = LevelNeeds::Step;

std::array<LevelNeeds, gamemanager::kLevelCount> makeTable() {
    std::array<LevelNeeds, gamemanager::kLevelCount> t{};
    t[0] = {.steps = {{.type = "level1trigger", .finishes = true}}};
    t[2] = {.managerFields = {"truckMoveControls", "levelthreesnowAnimation", "fadePanel",
                              "simpleCamera", "CompletionSlider"},
            .steps = {{.type = "truckparkingtrigger",
                       .fields = {"truckSnow", "fadePanel", "truckposition",
                                  "truckbackbodycontrolsBtn", "truckbackbody", "truckbackdoor"},
                       .finishes = true}}};
    t[3] = {.managerFields = {"cuttermoveControls", "cutterprcntimg", "cutterprcnttext",
                              "stonePieces", "fadePanel"},
            .steps = {{.type = "bigstonecollision", .fields = {"cutterbtn", "cam", "cutter"}},
                      {.type = "cutterstonecollision", .finishes = true}}};
    return t;
}

// Every index here is a placeholder site today; the level helpers take theirs out as they
// build them.
constexpr std::array kBare{1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

}  // namespace

const LevelNeeds& levelNeeds(int levelIndex) {
    static const std::array<LevelNeeds, gamemanager::kLevelCount> table = makeTable();
    static const LevelNeeds none{};
    if (levelIndex < 0 || levelIndex >= gamemanager::kLevelCount) return none;
    return table[static_cast<size_t>(levelIndex)];
}

bool levelStillBare(int levelIndex) {
    return std::find(kBare.begin(), kBare.end(), levelIndex) != kBare.end();
}

const std::vector<std::string_view>& neededByEveryLevel() {
    static const std::vector<std::string_view> fields = {
        "upperPanel",       "levelNumText",  "timerText",
        "textPanel",        "textOkButton",  "cam",
        "engineSound",      "congratsPanel", "levelfinishpanel",
        "levelFailedPanel", "failedPanel",   "pausepanel",
        "loadingPanel",     "loadingBar",    "levelrewardsText",
        "totalcoinstext",   "controlers",    "startText"};
    return fields;
}

}  // namespace gw
