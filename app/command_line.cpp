#include "app/command_line.h"

namespace kestrav {

namespace {
CommandLine refuse(std::string why) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.error = std::move(why);
    return refused;
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::ShowHelp;
            return line;  // help wins over everything else on the line
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::ShowVersion;
        } else if (!argument.empty() && argument[0] == '-') {
            return refuse("unknown option '" + argument + "'");
        } else {
            return refuse("unexpected argument '" + argument + "'");
        }
    }
    return line;
}

std::string UsageText() {
    return "Usage: kestrav [OPTION]\n"
           "A virtual creep test: a teaching exercise in the mechanics of materials.\n"
           "Without options it opens the exercise in a window.\n"
           "\n"
           "  --version        print the version and exit\n"
           "  -h, --help       print this help and exit\n";
}

std::string VersionText() { return std::string("kestrav ") + KESTRAV_VERSION + "\n"; }

}  // namespace kestrav
