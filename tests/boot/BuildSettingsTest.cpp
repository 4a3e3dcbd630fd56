/*
 * Checks how the build's web addresses are read and which of them may be opened. Parsing either
 * fills a BuildSettings or returns a message with file, line and key; opening goes through the
 * settings currently in force. Those are shared by the whole process: use() replaces them and
 * useFile() goes back to the shipped file, so a test that changes them has to restore them.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/boot/BuildSettings.h"

namespace {

struct Parse {
    const char* text;
    const char* error;  // "" when the text is good
};

class BuildSettingsParseTest : public ::testing::TestWithParam<Parse> {};

// An address is put in beforehand so that a refused text can be seen to leave the target as it
// was. An empty message means success, and then the old value may be replaced.
TEST_P(BuildSettingsParseTest, BadSettingsAreRefusedNamingTheKey) {
    BuildSettings out;
    out.storeUrl = "https://kept.example/";
    const std::string error = BuildSettings::parse("build.json", GetParam().text, out);
    EXPECT_EQ(error, GetParam().error);
    if (!error.empty()) {
        EXPECT_EQ(out.storeUrl, "https://kept.example/") << "a bad file changed it";
    }
}

// After one good text, each row breaks one rule: the top level is an object, keys match exactly
// (storeURL is not storeUrl), values are strings, and an address has an http or https scheme, a
// host and no blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildSettingsParseTest,
    ::testing::Values(
        Parse{R"({"storeUrl": "https://shop.example/app", "moreGamesUrl": "http://x.example"})",
              ""},
        Parse{"[1, 2]", "build.json:1: a config file is an object {\"key\": value, ...}"},
        Parse{R"({"storeURL": "https://shop.example"})", "build.json:1: storeURL: no such field"},
        Parse{R"({"storeUrl": 3})", "build.json:1: storeUrl: expected a string, got the number 3"},
        Parse{R"({"privacyPolicyUrl": "file:///etc/passwd"})",
              "build.json:1: privacyPolicyUrl: \"file:///etc/passwd\" is not an http or https "
              "address"},
        Parse{R"({"moreGamesUrl": "https://"})",
              "build.json:1: moreGamesUrl: \"https://\" names no host"},
        Parse{R"({"moreGamesUrl": "https://a.example/x y"})",
              "build.json:1: moreGamesUrl: \"https://a.example/x y\" holds a blank or a control "
              "character"}));

class OpenLinkTest : public ::testing::Test {
protected:
    // The reset empties the record of opened addresses, which the test compares as a whole list.
    void SetUp() override {
        gw::Application::reset();
        BuildSettings s;
        s.privacyPolicyUrl = "https://maker.example/privacy";
        s.moreGamesUrl = "javascript:alert(1)";  // given by code, so never parsed
        BuildSettings::use(s);
    }
    void TearDown() override {
        BuildSettings::useFile();
        gw::Application::reset();
    }
    gw::LogCapture log;
};

// A link may be given as a field name or as the address itself, and both forms lead to the same
// page, hence two equal entries below. The three refused links add nothing to the list.
TEST_F(OpenLinkTest, OnlyHttpAddressesOfTheBuildOpen) {
    EXPECT_TRUE(BuildSettings::openLink("privacyPolicyUrl"));
    EXPECT_TRUE(BuildSettings::openLink("https://maker.example/privacy"));
    EXPECT_FALSE(BuildSettings::openLink("https://elsewhere.example/"));
    EXPECT_FALSE(BuildSettings::openLink("moreGamesUrl"));
    EXPECT_FALSE(BuildSettings::openLink("storeUrl"));  // not set
    EXPECT_EQ(gw::Application::openedURLs(),
              (std::vector<std::string>{"https://maker.example/privacy",
                                        "https://maker.example/privacy"}));
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "link \"https://elsewhere.example/\" is not an address of "
                             "config/build.json; nothing opened"));
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "link \"moreGamesUrl\": \"javascript:alert(1)\" is not an http or "
                             "https address; nothing opened"));
}

TEST(BuildSettingsFileTest, TheShippedSettingsAreReadWithoutFault) {
    // The capture is set up before useFile() so that faults logged while the file is read are
    // counted.
    gw::LogCapture log;
    BuildSettings::useFile();
    const BuildSettings& s = BuildSettings::current();
    EXPECT_EQ(log.count(gw::LogLevel::Error), 0);
    // An empty result from checkAddress() means it found no fault; the address is printed if it
    // did.
    for (const std::string* address : {&s.privacyPolicyUrl, &s.moreGamesUrl, &s.storeUrl})
        EXPECT_EQ(BuildSettings::checkAddress(*address), "") << *address;
}

}  // namespace
