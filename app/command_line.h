#pragma once
// The program's command line: its own options only. Toolkit options such as
// -platform or -stylesheet are not options of this program and are refused,
// so nothing on the command line reaches the windowing toolkit.
#include <string>
#include <vector>

namespace kestrav {

struct CommandLine {
    enum class Action { RunExercise, ShowVersion, ShowHelp, PrintKey, Refuse };
    enum class KeyFormat { Text, Csv };

    Action action = Action::RunExercise;
    std::string keyNumber;  // a student number, or "all"
    KeyFormat keyFormat = KeyFormat::Text;
    std::string error;      // why the command line is refused
};

// Reads the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help and --version.
std::string UsageText();
std::string VersionText();

}  // namespace kestrav
