// kestrav-scenario FILE...: runs each scenario against the headless exercise.
// Exit status 0 when every expectation of every file holds.
#include <exception>
#include <iostream>
#include <string>

#include "tools/scenario/scenario_runner.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: kestrav-scenario FILE...\n";
        return 2;
    }
    int failedFiles = 0;
    for (int i = 1; i < argc; ++i) {
        kestrav::scenario::ScenarioResult result;
        try {
            result = kestrav::scenario::runScenario(argv[i]);
        } catch (const std::exception& e) {
            result.findings.push_back({argv[i], 0, true, std::string("error: ") + e.what()});
        }
        for (const auto& finding : result.findings) std::cout << finding.str() << '\n';
        std::cout << argv[i] << ": " << (result.passed() ? "passed" : "FAILED") << '\n';
        if (!result.passed()) ++failedFiles;
    }
    return failedFiles == 0 ? 0 : 1;
}
