// The program's command line: its own options, and nothing else, accepted.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace kestrav {
namespace {

using Action = CommandLine::Action;

using Format = CommandLine::KeyFormat;

// One table row: the arguments, the action expected, a fragment the refusal message must contain,
// and the expected key number and format, which default to empty and Text.
struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::string error;  // part of the message when refused
    std::string keyNumber = "";
    Format format = Format::Text;
};

class CommandLineCase : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCase, ActionAndMessage) {
    const Case& c = GetParam();
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    // A refusal must contain the case's fragment; an accepted line must carry no error at all.
    if (c.action == Action::Refuse)
        EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
    else
        EXPECT_TRUE(line.error.empty()) << line.error;
    // Key number and format are checked on every case, so refused and non-key lines must leave
    // them empty and Text.
    EXPECT_EQ(line.keyNumber, c.keyNumber);
    EXPECT_EQ(line.keyFormat, c.format);
}

// The cases set the rules: --help beats --version, --format goes only with --key and in either
// order, each option may appear once, --key refuses --version, and any other option or bare word
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineCase,
    ::testing::Values(
        Case{{}, Action::RunExercise, ""},
        Case{{"--version"}, Action::ShowVersion, ""},
        Case{{"--help"}, Action::ShowHelp, ""},
        Case{{"-h"}, Action::ShowHelp, ""},
        Case{{"--version", "--help"}, Action::ShowHelp, ""},
        Case{{"--key", "1234"}, Action::PrintKey, "", "1234"},
        Case{{"--key", "all", "--format", "csv"}, Action::PrintKey, "", "all", Format::Csv},
        Case{{"--format", "csv", "--key", "1200"}, Action::PrintKey, "", "1200", Format::Csv},
        Case{{"--key", "1200", "--format", "text"}, Action::PrintKey, "", "1200"},
        Case{{"--key"}, Action::Refuse, "--key needs a student number"},
        Case{{"--key", "1", "--key", "2"}, Action::Refuse, "--key is given twice"},
        Case{{"--key", "1", "--format", "pdf"}, Action::Refuse, "unknown format 'pdf'"},
        Case{{"--key", "1", "--format"}, Action::Refuse, "--format needs"},
        Case{{"--key", "1", "--format", "csv", "--format", "csv"}, Action::Refuse, "--format is given twice"},
        Case{{"--format", "csv"}, Action::Refuse, "--format applies only to --key"},
        Case{{"--key", "1", "--version"}, Action::Refuse, "does not combine"},
        // Qt's own options are not the program's.
        Case{{"-platform", "offscreen"}, Action::Refuse, "unknown option '-platform'"},
        Case{{"-stylesheet", "/etc/passwd"}, Action::Refuse, "unknown option '-stylesheet'"},
        Case{{"-geometry", "10x10"}, Action::Refuse, "unknown option '-geometry'"},
        Case{{"--versions"}, Action::Refuse, "unknown option '--versions'"},
        Case{{"-"}, Action::Refuse, "unknown option '-'"},
        Case{{"1234"}, Action::Refuse, "unexpected argument '1234'"},
        Case{{"--version", "extra"}, Action::Refuse, "unexpected argument 'extra'"}));

// The version text is "kestrav ", then the build's KESTRAV_VERSION and a newline.
TEST(CommandLineText, VersionAndHelpNameTheProgram) {
    EXPECT_EQ(VersionText(), std::string("kestrav ") + KESTRAV_VERSION + "\n");
    EXPECT_NE(UsageText().find("--version"), std::string::npos);
}

}  // namespace
}  // namespace kestrav
