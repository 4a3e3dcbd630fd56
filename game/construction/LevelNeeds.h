#pragma once

#include <string_view>
#include <vector>

namespace gw {

// What the construction scene must hold for one level to be played through to its finish, by
// level index: the manager's references that the level's path uses and the components it runs
// through. The manager's validation rule reads it (gamemanagerRules.cpp), so a scene in which
// a level cannot finish is refused by --validate.
struct LevelNeeds {
    // A component the level's path runs through, with the references it must have set. It is
    // looked for below the level's environment, or below the object of the manager field
    // `under` (a machine carries some of them; "cars" names the level's own machine).
    struct Step {
        std::string_view type;
        std::vector<std::string_view> fields{};
        bool finishes = false;  // running it to its end finishes the level
        std::string_view under{};
    };
    // Manager fields by their scene names. A per-level list (simpleCamera, CompletionSlider)
    // needs its entry at the level's index; another list needs every entry.
    std::vector<std::string_view> managerFields{};
    std::vector<Step> steps{};
};

// The entry of a level index; an index outside 0..20 needs nothing.
const LevelNeeds& levelNeeds(int levelIndex);

// Levels that are still a bare site: the rules ask nothing of them yet. An index leaves the
// list when its level is built.
bool levelStillBare(int levelIndex);

// Manager fields that every level uses (the HUD, the intro, the camera, the end panels).
const std::vector<std::string_view>& neededByEveryLevel();

}  // namespace gw
