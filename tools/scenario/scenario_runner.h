#pragma once
// Runs a scenario against the headless exercise in virtual time: a fresh
// Application with every screen registered, started at the start form.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/application.h"

namespace kestrav::scenario {

struct Finding {
    std::string file;
    int line = 0;
    bool error = false;  // a malformed or impossible step, rather than an unmet expectation
    std::string message;
    std::string str() const;  // "FILE:LINE: message"
};

struct ScenarioResult {
    std::vector<Finding> findings;
    bool passed() const { return findings.empty(); }
};

// Lets a binding watch a run: `started` sees each fresh application before its
// start form loads, `finished` sees it once its steps are done (at a restart or
// at the end), while it still stands.
struct ScenarioHooks {
    std::function<void(Application&)> started;
    std::function<void(Application&)> finished;
};

// Runs a whole file. A malformed file runs no step. An unmet expectation is
// reported and the run goes on; an impossible step (a control that does not
// exist, a form that is not loaded) is reported and stops the run.
ScenarioResult runScenario(const std::string& path);
ScenarioResult runScenarioText(const std::string& text, const std::string& name, const ScenarioHooks& hooks = {});

}  // namespace kestrav::scenario
