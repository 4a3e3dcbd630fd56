#include <gtest/gtest.h>

#include "engine/automation/ScenarioParser.h"

namespace gw {
namespace {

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
    ASSERT_EQ(p.error, "");
    const auto& c = p.scenario.commands;
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].kind, Command::Kind::Boot);
    EXPECT_EQ(c[1].kind, Command::Kind::Until);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[1].within, 5.0);
    EXPECT_EQ(c[1].condition.kind, Condition::Kind::Active);
    EXPECT_EQ(c[1].condition.path, "/Canvas/menu");
    EXPECT_EQ(c[3].condition.kind, Condition::Kind::Text);
    EXPECT_EQ(c[3].condition.value, "1 000 # not a comment");
    EXPECT_TRUE(c[4].condition.negated);
    EXPECT_EQ(c[4].condition.kind, Condition::Kind::Pref);
    EXPECT_EQ(c[4].condition.op, ">=");
    EXPECT_EQ(c[5].condition.kind, Condition::Kind::Field);
    EXPECT_EQ(c[5].condition.member, "Rigidbody.velocity.z");
    EXPECT_EQ(c[6].kind, Command::Kind::PointerUp);
}

TEST(ScenarioParserTest, MalformedScriptsNameTheLineAndTheFault) {
    struct Case {
        const char* script;
        int line;
        const char* error;
    };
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
        {"until exists /a within soon", 1, "'soon' is not seconds"},
        {"pointer down 10", 1, "'pointer down' takes X Y"},
        {"key W sideways", 1, "key takes NAME down or NAME up"},
        {"pref set coins int many", 1, "'many' is not a whole number"},
        {"ads fill", 1, "'fill' is not KEY=VALUE"},
        {"place /Truck 1 2", 1, "'place' takes 4 to 5 arguments, not 3"},
        {"expect /Truck speed == 3", 1, "'speed' is not COMPONENT.FIELD"},
    };
    for (const Case& c : cases) {
        const ParsedScenario p = parseScenario(c.script);
        EXPECT_EQ(p.errorLine, c.line) << c.script;
        EXPECT_EQ(p.error, c.error) << c.script;
        EXPECT_TRUE(p.scenario.commands.size() < 2u);
    }
}

}  // namespace
}  // namespace gw
