// kestrav-scenario FILE...: runs each scenario against the headless exercise.
// Exit status 0 when every expectation of every file holds.
#include <iostream>

#include "tools/scenario/scenario_runner.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: kestrav-scenario FILE...\n";
        return 2;
    }
    int failedFiles = 0;
    for (int i = 1; i < argc; ++i) {
        const auto result = kestrav::scenario::runScenario(argv[i]);
        for (const auto& finding : result.findings) std::cout << finding.str() << '\n';
        std::cout << argv[i] << ": " << (result.passed() ? "passed" : "FAILED") << '\n';
        if (!result.passed()) ++failedFiles;
    }
    return failedFiles == 0 ? 0 : 1;
}
