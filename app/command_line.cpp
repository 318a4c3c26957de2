/*
 * Turns the arguments after the program's name into one CommandLine in a single pass. The pass
 * sets the action and the key's number and format. The first argument it cannot take returns a
 * refused line instead, with the reason in error. --version and --key exclude each other. --format
 * is checked against the action only after the pass, so it may come before or after --key.
 * UsageText and VersionText give the texts printed for the help and version actions.
 */
#include "app/command_line.h"

namespace kestrav {

namespace {
// Every field but action and error keeps its default, so callers of a refused line read only those
// two.
CommandLine refuse(std::string why) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.error = std::move(why);
    return refused;
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool formatGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Checked before an option consumes the next argument, so a trailing --key or --format is
        // refused instead of reading past the end.
        const bool hasValue = i + 1 < arguments.size();
        // Arguments after help are never checked, but one refused before it (e.g. '-x --help') has
        // already returned a refusal.
        if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::ShowHelp;
            return line;  // help wins over everything else on the line
        }
        if (argument == "--version") {
            // --version given twice is taken; only a --key before it refuses.
            if (line.action == CommandLine::Action::PrintKey) return refuse("--version does not combine with --key");
            line.action = CommandLine::Action::ShowVersion;
        } else if (argument == "--key") {
            if (line.action == CommandLine::Action::PrintKey) return refuse("--key is given twice");
            if (line.action == CommandLine::Action::ShowVersion) return refuse("--version does not combine with --key");
            if (!hasValue) return refuse("--key needs a student number or 'all'");
            line.action = CommandLine::Action::PrintKey;
            // ++i consumes the value, so a value starting with '-' is taken as the number, not as
            // an option; it is not checked here.
            line.keyNumber = arguments[++i];
        } else if (argument == "--format") {
            if (formatGiven) return refuse("--format is given twice");
            if (!hasValue) return refuse("--format needs 'text' or 'csv'");
            const std::string& value = arguments[++i];
            if (value == "csv")
                line.keyFormat = CommandLine::KeyFormat::Csv;
            else if (value == "text")
                line.keyFormat = CommandLine::KeyFormat::Text;
            else
                return refuse("unknown format '" + value + "' (use 'text' or 'csv')");
            formatGiven = true;
        } else if (!argument.empty() && argument[0] == '-') {
            // A lone '-' is refused here as an option, while an empty argument falls through to
            // the next branch.
            return refuse("unknown option '" + argument + "'");
        } else {
            return refuse("unexpected argument '" + argument + "'");
        }
    }
    // Checked after the pass so order does not matter: '--format csv --key 1234' is taken, while
    // '--format csv' alone is refused.
    if (formatGiven && line.action != CommandLine::Action::PrintKey) return refuse("--format applies only to --key");
    return line;
}

std::string UsageText() {
    return "Usage: kestrav [OPTION]\n"
           "A virtual creep test: a teaching exercise in the mechanics of materials.\n"
           "Without options it opens the exercise in a window.\n"
           "\n"
           "  --key NUMBER     print the answer key for a student number (e.g. 1234)\n"
           "  --key all        print the answer key for all 100 variants\n"
           "  --format FORMAT  with --key: 'text' (the default) or 'csv'\n"
           "  --version        print the version and exit\n"
           "  -h, --help       print this help and exit\n";
}

std::string VersionText() { return std::string("kestrav ") + KESTRAV_VERSION + "\n"; }

}  // namespace kestrav
