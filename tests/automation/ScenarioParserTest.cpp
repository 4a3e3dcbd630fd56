/*
 * Checks parseScenario, which turns a scenario script into a list of commands or into an error
 * with its line. The first tests feed it valid scripts and look at the kind, paths, condition and
 * limits of the commands that come out; the last runs a table of broken scripts and compares the
 * messages word for word. Nothing is executed, so the objects and keys named in the scripts need
 * not exist. A change to the wording of a message or to a default has to be made here as well.
 */
#include <gtest/gtest.h>

#include "engine/automation/ScenarioParser.h"

namespace gw {
namespace {

// One script mixes the line forms: blank and comment lines give no command, so nine lines make
// seven commands.
TEST(ScenarioParserTest, ReadsCommandsConditionsCommentsAndQuotes) {
    const ParsedScenario p = parseScenario(
        "# a comment line\n"
        "boot\n"
        "\n"
        "until active /Canvas/menu within 5   # trailing comment\n"
        "tap /Canvas/play\n"
        "expect text /Canvas/coins == \"1 000 # not a comment\"\n"
        "expect not pref coins int >= 500\n"
        "expect /Truck Rigidbody.velocity.z > 1.5\n"
        "pointer up\n");
    // An ASSERT, like the count below: after a failed parse the indexing that follows could run
    // past the end of the list.
    ASSERT_EQ(p.error, "");
    const auto& c = p.scenario.commands;
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].kind, Command::Kind::Boot);
    EXPECT_EQ(c[1].kind, Command::Kind::Until);
    // Lines are counted from 1 with comments and blank lines included, so a message points at the
    // line an editor shows.
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[1].within, 5.0);
    EXPECT_EQ(c[1].condition.kind, Condition::Kind::Active);
    EXPECT_EQ(c[1].condition.path, "/Canvas/menu");
    EXPECT_EQ(c[3].condition.kind, Condition::Kind::Text);
    // Inside quotes, spaces and # are plain text; outside them, # ends the line, as after "within
    // 5" above.
    EXPECT_EQ(c[3].condition.value, "1 000 # not a comment");
    // "not" only sets a flag; the condition after it is read as usual.
    EXPECT_TRUE(c[4].condition.negated);
    EXPECT_EQ(c[4].condition.kind, Condition::Kind::Pref);
    EXPECT_EQ(c[4].condition.op, ">=");
    EXPECT_EQ(c[5].condition.kind, Condition::Kind::Field);
    // With no keyword in front, the first word is an object's path and the second the component
    // and field. Everything after the component's name is kept, so a field of a field can be
    // reached.
    EXPECT_EQ(c[5].condition.member, "Rigidbody.velocity.z");
    EXPECT_EQ(c[6].kind, Command::Kind::PointerUp);
}

// Covers the commands with optional parts. Each part has a value when left out, and the plain
// drive, c[3], pins those down: no condition, no controls, not from the nearest point, and a limit
// of 120 s.
TEST(ScenarioParserTest, ReadsWorldPointersDragsAndDrives) {
    const ParsedScenario p = parseScenario(
        "pointer down at /Board/piece3\n"
        "pointer move at /Board/slot3\n"
        "drag /Board/piece3 to /Board/slot3 in 0.8\n"
        "drive /Machines/Digger along /Levels/Level00/RouteOut\n"
        "drive /Car to /Finish with /c/f /c/r /c/l /c/rt /c/b until active /Canvas/win within "
        "90\n"
        "drive /Car along /Lap from nearest until active /Canvas/win\n");
    ASSERT_EQ(p.error, "");
    const auto& c = p.scenario.commands;
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].kind, Command::Kind::PointerDown);
    EXPECT_EQ(c[0].paths, std::vector<std::string>{"/Board/piece3"});
    EXPECT_EQ(c[1].kind, Command::Kind::PointerMove);
    EXPECT_EQ(c[2].kind, Command::Kind::Drag);
    // Paths are kept in the order written, source first and target second, without the word "to"
    // between them.
    EXPECT_EQ(c[2].paths, (std::vector<std::string>{"/Board/piece3", "/Board/slot3"}));
    EXPECT_EQ(c[2].seconds, 0.8);
    EXPECT_EQ(c[3].kind, Command::Kind::Drive);
    EXPECT_TRUE(c[3].along);
    EXPECT_FALSE(c[3].hasCondition);
    EXPECT_TRUE(c[3].controls.empty());
    EXPECT_EQ(c[3].within, 120.0);
    EXPECT_FALSE(c[4].along);
    EXPECT_EQ(c[4].paths, (std::vector<std::string>{"/Car", "/Finish"}));
    // The order carries the meaning: forward, reverse, left, right, brake.
    EXPECT_EQ(c[4].controls, (std::vector<std::string>{"/c/f", "/c/r", "/c/l", "/c/rt", "/c/b"}));
    EXPECT_TRUE(c[4].hasCondition);
    EXPECT_EQ(c[4].condition.kind, Condition::Kind::Active);
    // The limit after the condition belongs to the drive as a whole and replaces the default of
    // 120.
    EXPECT_EQ(c[4].within, 90.0);
    EXPECT_FALSE(c[4].fromNearest);
    EXPECT_TRUE(c[5].fromNearest);
    EXPECT_TRUE(c[5].hasCondition);
    EXPECT_FALSE(c[3].fromNearest);
}

// Covers conditions whose first word does not settle their form. "pref" followed by a key and
// "missing" asks for absence instead of a comparison; "adrequests" counts requests when an
// operator follows the format, and looks at an extra's value when a name does.
TEST(ScenarioParserTest, ReadsRelaunchMissingPrefsAndAdRequests) {
    const ParsedScenario p = parseScenario(
        "relaunch\n"
        "expect pref npa missing\n"
        "expect adrequests rewarded >= 2\n"
        "until adrequests any npa == \"1\" within 3\n");
    ASSERT_EQ(p.error, "");
    const auto& c = p.scenario.commands;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, Command::Kind::Relaunch);
    EXPECT_EQ(c[1].condition.kind, Condition::Kind::PrefMissing);
    // The path field holds whatever the condition is about: here a preference's key, below an ad
    // format.
    EXPECT_EQ(c[1].condition.path, "npa");
    EXPECT_EQ(c[2].condition.kind, Condition::Kind::AdRequests);
    EXPECT_EQ(c[2].condition.path, "rewarded");
    EXPECT_EQ(c[2].condition.op, ">=");
    EXPECT_EQ(c[3].condition.kind, Condition::Kind::AdExtra);
    EXPECT_EQ(c[3].condition.member, "npa");
    EXPECT_EQ(c[3].condition.value, "1");
    // The quotes are remembered, so "1" is compared as text and not as the number 1.
    EXPECT_TRUE(c[3].condition.valueIsString);
}

TEST(ScenarioParserTest, KeysAreNamedAsTheWindowNamesThemAndGamepadInputsByTheirOwnNames) {
    const ParsedScenario p = parseScenario(
        "key \"Left Shift\" down\nkey F12 up\nkey Space down\nkey w up\nkey 7 down\n"
        "key Escape up\nkey Return down\nkey \"page up\" up\n"
        "pad a down\npad RT up\npad dpleft down\npad \"lstick up\" down\n"
        "expect focused /Canvas/panel/okBtn\n");
    EXPECT_EQ(p.error, "");
    // Eight keys, four gamepad inputs and the focus check. Names of two words need quotes to stay
    // one argument, and "page up" shows that lower case will do. Index 11 is the last gamepad
    // line, index 12 the check.
    ASSERT_EQ(p.scenario.commands.size(), 13u);
    EXPECT_EQ(p.scenario.commands[11].kind, Command::Kind::Pad);
    EXPECT_EQ(p.scenario.commands[12].condition.kind, Condition::Kind::Focused);
}

// Each script has one fault, on its last line, and the message must quote the offending word or
// show the form expected. Users of the scripts see these texts, so they are compared whole.
TEST(ScenarioParserTest, MalformedScriptsNameTheLineAndTheFault) {
    struct Case {
        const char* script;
        int line;
        const char* error;
    };
    // Number cases sit at the edges of what is accepted. "within" must be above 0 while "wait" may
    // be 0; "nan" and "inf" are refused although common number readers take them. 99999999999 is
    // above 2147483647, the largest 32-bit integer, and 1e39 above the largest 32-bit float, about
    // 3.4e38. Argument counts leave out the command's own name: "place /Truck 1 2" has 3. For
    // "drive", words left over or "from nearest" without "along" bring up the whole usage text,
    // while a bad condition inside it gets the same message as in "expect".
    const Case cases[] = {
        {"frames 2\njump 3", 2, "unknown command 'jump'"},
        {"frames two", 1, "'two' is not a whole number"},
        {"frames", 1, "'frames' takes 1 argument, not 0"},
        {"wait", 1, "'wait' takes 1 argument, not 0"},
        {"tap", 1, "'tap' takes 1 argument, not 0"},
        {"expect text /a == \"open", 1, "unterminated quote"},
        {"expect glows /a", 1, "unknown condition 'glows'"},
        {"expect active", 1, "'active' takes one PATH"},
        {"expect scene = 2", 1, "'=' is not a comparison (== != < <= > >=)"},
        {"expect pref coins long == 3", 1, "pref type 'long' is not int, float or string"},
        {"until exists /a within soon", 1,
         "'soon' is not a number of seconds above 0 and up to 1000000"},
        {"until exists /a within inf", 1,
         "'inf' is not a number of seconds above 0 and up to 1000000"},
        {"until exists /a within 0", 1, "'0' is not a number of seconds above 0 and up to 1000000"},
        {"wait nan", 1, "'nan' is not a number of seconds from 0 to 1000000"},
        {"wait -1", 1, "'-1' is not a number of seconds from 0 to 1000000"},
        {"wait 1e300", 1, "'1e300' is not a number of seconds from 0 to 1000000"},
        {"pref set k int 99999999999", 1,
         "'99999999999' is out of a saved integer's range (32 bits)"},
        {"pref set f float 1e39", 1, "'1e39' is out of a saved float's range (32 bits)"},
        {"pref set f float inf", 1, "'inf' is not a number"},
        {"key NOSUCH down", 1, "'NOSUCH' is not a key's name"},
        {"key f13 down", 1, "'f13' is not a key's name"},
        {"scene 99999999999", 1, "'99999999999' is not a scene"},
        {"place /Truck 1 1e39 0", 1, "'1e39' is not a number"},
        {"pointer down 1e39 0", 1, "'1e39' is not a screen x"},
        {"slide /s nan", 1, "'nan' is not a slider value"},
        {"pointer down 10", 1, "'pointer down' takes X Y or at PATH"},
        {"key W sideways", 1, "key takes NAME down or NAME up"},
        {"pad z down", 1, "'z' is not a gamepad button"},
        {"pad a sideways", 1, "pad takes BUTTON down or BUTTON up"},
        {"key \"pad a\" down", 1, "'pad a' is not a key's name"},
        {"expect focused", 1, "'focused' takes one PATH"},
        {"pref set coins int many", 1, "'many' is not a whole number"},
        {"ads fill", 1, "'fill' is not KEY=VALUE"},
        {"place /Truck 1 2", 1, "'place' takes 4 to 5 arguments, not 3"},
        {"expect /Truck speed == 3", 1, "'speed' is not COMPONENT.FIELD"},
        {"pointer down at", 1, "'pointer down' takes X Y or at PATH"},
        {"drag /a /b", 1, "drag takes PATH to PATH [in S]"},
        {"drag /a to /b in soon", 1, "'soon' is not a number of seconds above 0 and up to 1000000"},
        {"drive /m around /r", 1,
         "drive takes PATH along ROUTE [from nearest] or PATH to TARGET, then [with FORWARD "
         "REVERSE LEFT RIGHT BRAKE] [until CONDITION] [within S]"},
        {"drive /m along /r with /f /r /l", 1, "'with' takes FORWARD REVERSE LEFT RIGHT BRAKE"},
        {"drive /m to /t until glows /x", 1, "unknown condition 'glows'"},
        {"drive /m to /t within 0", 1, "'0' is not a number of seconds above 0 and up to 1000000"},
        {"relaunch now", 1, "'relaunch' takes 0 arguments, not 1"},
        {"expect pref npa gone", 1, "'pref' takes KEY TYPE OP VALUE or KEY missing"},
        {"expect adrequests video == 1", 1,
         "ad format 'video' is not banner, mrec, interstitial, rewarded, rewarded_interstitial, "
         "app_open or any"},
        {"expect adrequests banner == lots", 1, "'lots' is not a whole number"},
        {"expect adrequests banner", 1, "'adrequests' takes FORMAT OP N or FORMAT EXTRA OP VALUE"},
        {"drive /m to /t from nearest", 1,
         "drive takes PATH along ROUTE [from nearest] or PATH to TARGET, then [with FORWARD "
         "REVERSE LEFT RIGHT BRAKE] [until CONDITION] [within S]"},
        {"drive /m to /t fast", 1,
         "drive takes PATH along ROUTE [from nearest] or PATH to TARGET, then [with FORWARD "
         "REVERSE LEFT RIGHT BRAKE] [until CONDITION] [within S]"},
    };
    for (const Case& c : cases) {
        const ParsedScenario p = parseScenario(c.script);
        // The script is printed on failure, since the loop's line number alone does not tell which
        // case broke.
        EXPECT_EQ(p.errorLine, c.line) << c.script;
        EXPECT_EQ(p.error, c.error) << c.script;
        // Commands read before the fault may stay in the result: "frames 2" can, ahead of "jump
        // 3". A caller must therefore look at the error and not at whether the list is empty.
        EXPECT_TRUE(p.scenario.commands.size() < 2u);
    }
}

}  // namespace
}  // namespace gw
