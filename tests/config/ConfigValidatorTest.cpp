/*
 * Runs the asset validator over throwaway copies of the shipped configs and menu scene, first
 * intact and then with one value broken at a time. goodFolder() makes a passing folder,
 * breakFile() swaps one piece of text and returns the line it stands on, and validateAssets() must
 * then report exactly that fault. The cases are tied to the literal text of the shipped files, so
 * an edit to a shipped value that a case searches for needs the same edit here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/Validator.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// A folder that the validator passes: the shipped configs and the menu scene (whose buttons
// pass links of the build's settings) with the site it stands on, and a scene list of the
// menu alone.
fs::path goodFolder(const std::string& name) {
    // Every caller passes a name of its own and gets a folder of its own. What an earlier run left
    // there is deleted first, since copy_file fails on a file that already exists and old edits
    // would otherwise stay.
    const fs::path dir = fs::path(GW_TEST_BINARY_DIR) / "config-cases" / name;
    const fs::path shipped(GW_ASSETS_DIR);
    fs::remove_all(dir);
    fs::create_directories(dir / "config");
    fs::create_directories(dir / "scenes");
    for (const char* config : {"ads.json", "build.json", "adnetwork.json", "controls.json"})
        fs::copy_file(shipped / "config" / config, dir / "config" / config);
    fs::copy_file(shipped / "scenes/menu.json", dir / "scenes/menu.json");
    for (const char* media : {"sprites", "sounds", "models", "textures", "prefabs/props"}) {
        // Copying a directory creates the target itself but not its missing parents, which
        // "prefabs/props" needs.
        fs::create_directories((dir / media).parent_path());
        fs::copy(shipped / media, dir / media, fs::copy_options::recursive);
    }
    // The shipped scene list is not copied, because it may name scenes that this folder lacks. The
    // temporary stream closes at the end of the statement, so the file is complete before the
    // validator reads it.
    std::ofstream(dir / "config/scenes.json")
        << R"({"scenes": [{"index": 0, "name": "menu", "file": "scenes/menu.json"}]})"
        << "\n";
    return dir;
}

// Reads in binary, so the bytes outside the replaced text go back to the file unchanged. A file
// that cannot be opened gives an empty string, which breakFile() then reports as text not found.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the first `find` in the file; the 1-based line where the replacement starts.
int breakFile(const fs::path& file, const std::string& find, const std::string& replace) {
    std::string text = readFile(file);
    const size_t at = text.find(find);
    // Line numbers start at 1, which leaves 0 free to mean that the text was not found; the file
    // is then left untouched.
    if (at == std::string::npos) return 0;
    text.replace(at, find.size(), replace);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

TEST(ConfigValidatorTest, TheGoodFolderPasses) {
    // The baseline for the broken cases: a fault in the intact folder would also turn up in each
    // of them and spoil their count of one.
    const ValidationReport report = validateAssets(goodFolder("good").string());
    for (const LoadError& e : report.faults) ADD_FAILURE() << e.text();
}

// Each case breaks one value of one file; the validator reports that one fault, at the file,
// the line and the field of the value.
TEST(ConfigValidatorTest, EachBrokenValueIsRefusedAtItsFileLineAndField) {
    // The text in find has to be specific enough that its first occurrence in the file is the
    // value meant. The message is matched as a part of the full text, while file, line and field
    // must be equal.
    struct Case {
        const char* file;
        const char* find;
        const char* replace;
        const char* field;
        const char* message;
    };
    // Field paths use dots for nested objects and indexes from 0, so consentTestDeviceIds[1] is
    // the second entry. Some faults name a wider place: a syntax error has an empty field, a wrong
    // entry of adapters names the list without an index, and a repeated action name is reported at
    // the later action. A misspelt key is reported under its misspelt name, as in
    // ids.bannerAdmobId.
    const Case cases[] = {
        // The ad layer's settings.
        {"config/ads.json", R"("debugBuild": false)", R"("debugBuild": "no")", "debugBuild",
         "expected true or false"},
        {"config/ads.json", R"("testDeviceId": "5F2C9A7E1B3D48C6A0E9F17B24D8C3A1")",
         R"("testDeviceId": "5F2C9A7E")", "testDeviceId", "\"5F2C9A7E\" is not 32 hex digits"},
        {"config/ads.json", R"("9B04E6D21C7A45F38E1D60B9A2C7F45E")",
         R"("9B04E6D21C7A45F38E1D60B9A2C7F45Z")", "consentTestDeviceIds[1]",
         "is not 32 hex digits"},
        {"config/ads.json", R"("bannerAdmobID")", R"("bannerAdmobId")", "ids.bannerAdmobId",
         "no such field"},
        {"config/ads.json", R"("sim-app-pub-4615002981/reward-6640371")",
         R"("sim-app-pub-4615002981/reward 6640371")", "ids.rewardAdmobID", "holds a blank"},
        {"config/ads.json", R"("debugBuild": false,)", R"("debugBuild": false,,)", "",
         "syntax error"},
        // The build's addresses.
        {"config/build.json", R"("https://store.)", R"("ftp://store.)", "storeUrl",
         "is not an http or https address"},
        {"config/build.json", R"("https://groundwork-games.example/games")",
         R"(["https://groundwork-games.example/games"])", "moreGamesUrl", "expected a string"},
        // The simulated network: probabilities, latencies, kinds, names and keys.
        {"config/adnetwork.json", R"("watch": 1,)", R"("watch": 1.5,)", "watch",
         "wants a probability from 0 to 1, not the number 1.5"},
        {"config/adnetwork.json", R"("latency_min": 0.4)", R"("latency_min": -0.4)", "latency_min",
         "wants seconds (0 or more), not the number -0.4"},
        {"config/adnetwork.json", R"("click": 0)", R"("click": "often")", "click",
         "wants a probability from 0 to 1, not the text 'often'"},
        {"config/adnetwork.json", R"("paid_micros": 9000)", R"("paid_micros": -1)",
         "rewarded.paid_micros", "wants a whole number of micros, not the number -1"},
        {"config/adnetwork.json", R"("currency": "USD")", R"("currency": 840)", "currency",
         "wants a three-letter currency code, not the number 840"},
        {"config/adnetwork.json", R"("region": "eea")", R"("regoin": "eea")", "consent.regoin",
         "no such key"},
        {"config/adnetwork.json", R"("durability": "sync")", R"("durability": "disk")",
         "analytics.durability", "wants one of sync, os, not the text 'disk'"},
        {"config/adnetwork.json", R"("SimMediationPartner:ready")", "7", "adapters",
         "a list holds texts only"},
        // The player's actions: inputs of the right kind, one action of each name.
        {"config/controls.json", R"("key": "h")", R"("key": "pad back")", "actions[16]",
         "'pad back' is not a key"},
        {"config/controls.json", R"("pad": "pad y")", R"("pad": "pad z")", "actions[13]",
         "'pad z' is not a gamepad input"},
        {"config/controls.json", R"("name": "orbitright")", R"("name": "orbitleft")", "actions[18]",
         "a second action named 'orbitleft'"},
        {"config/controls.json", R"("also": ["enter"])", R"("also": "enter")", "actions[14].also",
         "expected a list of inputs"},
        {"scenes/menu.json", R"({"keys": ["escape"]})", R"({"action": "fly"})", "KeyBinding.action",
         "no action 'fly' in config/controls.json"},
        // The scene list, and a button that passes a link the build does not have.
        {"config/scenes.json", R"([{"index": 0, "name": "menu", "file": "scenes/menu.json"}])",
         "[]", "scenes", "the scene list is empty"},
        {"scenes/menu.json", R"("argument": "privacyPolicyUrl")",
         R"("argument": "privacyPolicyURL")", "PersistentCall.argument",
         "mainmenumanager.privacyBtnFunc: \"privacyPolicyURL\" is no address of "
         "config/build.json"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh folder for each case keeps the breaks from adding up, and the running number
        // keeps the folder names apart.
        const fs::path dir = goodFolder("case" + std::to_string(n++));
        const int line = breakFile(dir / c.file, c.find, c.replace);
        // Stops the whole test when a shipped file has changed so that the searched text is gone;
        // without this the validator would see an intact folder and the failure would be harder to
        // place.
        ASSERT_GT(line, 0) << c.file << " no longer holds " << c.find;
        const ValidationReport report = validateAssets(dir.string());
        // Has to be an ASSERT, because front() below is undefined on an empty list. It also
        // catches a single mistake that sets off further faults.
        ASSERT_EQ(report.faults.size(), 1u) << c.file << ": " << c.replace;
        const LoadError& fault = report.faults.front();
        EXPECT_EQ(fault.file, c.file) << fault.text();
        EXPECT_EQ(fault.line, line) << fault.text();
        EXPECT_EQ(fault.field, c.field) << fault.text();
        EXPECT_THAT(fault.message, ::testing::HasSubstr(c.message)) << fault.text();
    }
}

}  // namespace
}  // namespace gw::test
