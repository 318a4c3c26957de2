// The program's command line: its own options, and nothing else, accepted.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace kestrav {
namespace {

using Action = CommandLine::Action;

struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::string error;  // part of the message when refused
};

class CommandLineCase : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCase, ActionAndMessage) {
    const Case& c = GetParam();
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    if (c.action == Action::Refuse)
        EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
    else
        EXPECT_TRUE(line.error.empty()) << line.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineCase,
    ::testing::Values(
        Case{{}, Action::RunExercise, ""},
        Case{{"--version"}, Action::ShowVersion, ""},
        Case{{"--help"}, Action::ShowHelp, ""},
        Case{{"-h"}, Action::ShowHelp, ""},
        Case{{"--version", "--help"}, Action::ShowHelp, ""},
        // Qt's own options are not the program's.
        Case{{"-platform", "offscreen"}, Action::Refuse, "unknown option '-platform'"},
        Case{{"-stylesheet", "/etc/passwd"}, Action::Refuse, "unknown option '-stylesheet'"},
        Case{{"-geometry", "10x10"}, Action::Refuse, "unknown option '-geometry'"},
        Case{{"--versions"}, Action::Refuse, "unknown option '--versions'"},
        Case{{"-"}, Action::Refuse, "unknown option '-'"},
        Case{{"1234"}, Action::Refuse, "unexpected argument '1234'"},
        Case{{"--version", "extra"}, Action::Refuse, "unexpected argument 'extra'"}));

TEST(CommandLineText, VersionAndHelpNameTheProgram) {
    EXPECT_EQ(VersionText(), std::string("kestrav ") + KESTRAV_VERSION + "\n");
    EXPECT_NE(UsageText().find("--version"), std::string::npos);
}

}  // namespace
}  // namespace kestrav
