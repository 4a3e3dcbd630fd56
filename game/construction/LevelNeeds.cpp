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
    // The digger waits at the depot for its handle button, then ploughs the snow road; the
    // plough rides on the digger.
    t[1] = {.managerFields = {"driggerhandle", "driggerBtn", "drigger", "driggerMoveControls",
                              "simpleCamera", "fadePanel", "videoUpperbar", "videoLowerbar",
                              "leveltwocutcamera", "leveltwoCutscene"},
            .steps = {
                {.type = "driggerbtntrigger", .fields = {"cam", "driggerBtn", "drigger"}},
                {.type = "activeenviormnet", .fields = {"enviorment"}},
                {.type = "driggersnowtrigger",
                 .fields = {"prcntText", "snow", "snowpiece", "snowpieceposition", "prcntTextimg"},
                 .finishes = true,
                 .under = "drigger"}}};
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
    // The digger is caught at its work spot for the handle, then pushes the stones into the
    // pit.
    t[4] = {.managerFields = {"driggerhandle", "driggerBtn", "drigger", "driggerMoveControls",
                              "simpleCamera", "fadePanel", "drigerPrcntImg", "drigerPrcntText"},
            .steps = {{.type = "stonedriggertrigger", .fields = {"drigBtn", "cam", "drigger"}},
                      {.type = "endTrigger", .finishes = true}}};
    // The crane's opening cutscene, then the drive to its spot; the tool panel stays hidden.
    t[6] = {.managerFields = {"levelSevenCutScene", "aftersevencutscene", "videoUpperbar",
                              "videoLowerbar", "fadePanel", "craneControls"},
            .steps = {{.type = "levelseventrigger", .fields = {"parking"}, .finishes = true}}};
    // The crane's tutorial: held at the rocks, the buttons shown one by one, two loads onto the
    // truck.
    t[7] = {.managerFields = {"cranearm", "craneControls", "trackpad", "cranedownArmBtn",
                              "craneupArmBtn", "cranleftBodyBtn", "craneRightBodyBtns",
                              "bucketrock", "deliveredRock", "bucketrockposition", "truckstone1",
                              "truckstone2", "doTxt", "cranePrcntImg", "craneprcntText"},
            .steps = {{.type = "leveleightstart", .fields = {"cam", "craneMoveControls"}},
                      {.type = "slidingstonescollision"},
                      {.type = "dumbstones", .finishes = true}}};
    // The grip crane's opening cutscene, then the drive to its spot.
    t[8] = {.managerFields = {"levelNineCutScene", "videoUpperbar", "videoLowerbar", "fadePanel",
                              "gripCraneControls"},
            .steps = {{.type = "levelninetrigger", .fields = {"parking"}, .finishes = true}}};
    // The hook takes each marked tree's log, the log yard counts two.
    t[9] = {.managerFields = {"Kunda", "treeArrow", "arrow", "leveltenfallentree", "deliveredTree",
                              "gripcranePrcntImg", "gripcraneprcnttext", "CompletionSlider"},
            .steps = {{.type = "tenstart", .fields = {"sliders"}},
                      {.type = "treeattachment"},
                      {.type = "treetrigger", .finishes = true}}};
    // The blocks' opening, then the hook carries each block to the skip.
    t[10] = {.managerFields = {"levelelevenCutScene", "levelelevengameplay", "fadePanel", "arrow",
                               "gripcranePrcntImg", "gripcraneprcnttext", "lvlElevenStonetxt"},
             .steps = {{.type = "levelelevenstart", .fields = {"controls"}},
                       {.type = "texttrigger"},
                       {.type = "destroycarstone", .fields = {"trigger"}, .finishes = true}}};
    // The grip crane loads the pillar in its yard, then brings it to the river for the bridge.
    t[20] = {.managerFields = {"bridge", "road", "roadPatch", "bridgeDirection", "pillarDirection",
                               "gripPilars", "fadePanel"},
             .steps = {{.type = "pillar", .fields = {"Vposition", "pilar", "parking"}},
                       {.type = "bridgetrigger",
                        .fields = {"bridgePillars", "bridgefence", "bridgeRoad"},
                        .finishes = true}}};
    // The loader hands over to the level's grip crane, whose lift lays the wreck on the truck.
    t[11] = {.managerFields = {"fadePanel", "cam", "autoBtn", "CompletionSlider",
                               "leveltwlvDestroycarmodel"},
             .steps = {{.type = "leveltwelvetrigger",
                        .fields = {"loaderControls", "loaderModel", "gripcrane", "gripCrancontrols",
                                   "gripsliderControls", "movecontrols", "gripCraneModel",
                                   "dircetions", "parking"}},
                       {.type = "carTrigger", .finishes = true}}};
    // The crane cutter's saw breaks the six boulders of the rockfall; its badge shows from the
    // start.
    t[12] = {.managerFields = {"cutterprcntimg", "cutterprcnttext", "stonePieces"},
             .steps = {{.type = "activeenviormnet", .fields = {"enviorment"}},
                       {.type = "levelthirteenstart", .fields = {"destroycarModel"}},
                       {.type = "cutterstonecollision", .finishes = true}}};
    // The sand thrower is filled at the hopper, then drives to the end of the road.
    t[15] = {.managerFields = {"sandthrowerMoveControls", "fadePanel", "simpleCamera"},
             .steps = {{.type = "sandtrigger",
                        .fields = {"sandParticles", "sandDirection", "spotDirection", "parking",
                                   "newPosition"}},
                       {.type = "sixteenfinishtrigger", .finishes = true}}};
    // The dump-truck levels: the opening flight, the tipping spot's dump button (which runs
    // the manager's dump and finish), the bar that fills meanwhile.
    const LevelNeeds dump = {
        .managerFields = {"holemidcollider", "videoUpperbar", "videoLowerbar", "fadePanel",
                          "dumbBtn", "dumbback", "dumbbackdoor", "dumpMoveControls", "simpleCamera",
                          "CompletionSlider"},
        .steps = {
            {.type = "dumbtrigger", .fields = {"dumbtruckPosition", "dumbbtn"}, .finishes = true},
            {.type = "cutscenecompletionbar"}}};
    t[5] = dump;
    t[5].managerFields.insert(t[5].managerFields.end(), {"levelSixcutscene", "dumperStones"});
    // The landslide: the opening flight under its fade, the digger caught at the waiting cars
    // for the handle, then the twenty stones into the gully.
    t[13] = {.managerFields = {"landSlidePiece", "roadpiece", "fadePanel", "videoUpperbar",
                               "videoLowerbar", "levelthirteenCutscene", "driggerhandle",
                               "driggerBtn", "drigger", "driggerMoveControls", "simpleCamera",
                               "drigerPrcntImg", "drigerPrcntText"},
             .steps = {{.type = "levelforteentrigger",
                        .fields = {"newPosition", "road", "newRoad", "totaroad1", "totaroad2",
                                   "trfic", "parking"}},
                       {.type = "finishtrigger", .finishes = true}}};
    t[14] = dump;
    t[14].managerFields.insert(t[14].managerFields.end(),
                               {"levelFifteenCutScene", "dumperroadStones"});
    // The sand thrower crawls up the road, its camera riding with it; its spreader covers the
    // 64 patches of mud.
    t[16] = {.managerFields = {"sandtrowersandPrcntImg", "sandPrcntText", "simpleCamera",
                               "CompletionSlider"},
             .steps = {{.type = "seventeenstart"},
                       {.type = "mudtrigger",
                        .fields = {"sandParticles"},
                        .finishes = true,
                        .under = "cars"}}};
    // The loader swaps to the roller at the depot; the roller's drum presses the 64 heaps.
    t[17] = {.managerFields = {"fadePanel", "simpleCamera", "CompletionSlider", "roller",
                               "rollerControls", "rollerprcntText", "rollerPrcntimg"},
             .steps = {{.type = "eghteenstart", .fields = {"roller"}},
                       {.type = "loadertrigger", .fields = {"parking", "newPosition", "newroad"}},
                       {.type = "rollersandtrig", .fields = {"dust"}, .finishes = true,
                        .under = "roller"}}};
    // The sand thrower is filled at the asphalt plant, lined up at the new road's start with
    // its steering locked, and its spreader lays asphalt on the 64 patches of the road bed.
    t[18] = {.managerFields = {"factory", "sandthrowerMoveControls", "sandtruckTurnControls",
                               "fadePanel", "simpleCamera", "CompletionSlider",
                               "sandtrowersandPrcntImg", "sandPrcntText"},
             .steps = {{.type = "asphaltfilltrigger",
                        .fields = {"asphaltParticles", "sandDirection", "spotDirection", "parking",
                                   "newposition"}},
                       {.type = "asphalttrigger",
                        .fields = {"asphaltCamera", "parking", "newposition", "newroad"}},
                       {.type = "mudtrigger",
                        .fields = {"asphaltParticles"},
                        .finishes = true,
                        .under = "cars"}}};
    // The paver, steering locked and camera riding behind, lays the 64 loads; the last one
    // opens the street in the end cutscene, which finishes the level.
    t[19] = {.managerFields = {"PanverleftRightControls", "fadePanel", "leveltwentygameplay",
                               "leveltwentycutScene", "CompletionSlider", "panverText",
                               "panverTextimg"},
             .steps = {{.type = "twentystart", .fields = {"twntycamera"}},
                       {.type = "roadasphalttrig", .fields = {"roadasphaltparticles"},
                        .under = "cars"},
                       {.type = "aftercutscene", .finishes = true}}};
    return t;
}

// Placeholder sites that the rules skip: none, every level is built.
constexpr std::array<int, 0> kBare{};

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
