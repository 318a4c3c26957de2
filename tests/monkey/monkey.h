#pragma once
// The monkey: a random walk of student input over every screen of the headless
// exercise in virtual time, biased so that it also gets through the exercise.
// After every event it checks that no run-time error was raised, that the event
// returned within the time limit, and the invariants of invariants.h. Each event
// is one command of the scenario runner, so a failing application's log is a
// scenario file that replays it.
#include <cstdint>
#include <string>

namespace kestrav::monkey {

struct Options {
    std::uint64_t seed = 1;
    long events = 20000;
    std::string scenarioOut;  // the failing application's events; written as they happen
    double timeLimitMs = 50;  // wall time one event may take
    bool trace = false;       // every event on stderr, as it is performed
};

struct SeedReport {
    bool passed = true;
    std::string failure;
    long event = -1;  // the event that failed
    int applications = 0;
    int reachedForm7 = 0;
    int reachedForm8 = 0;
    double slowestMs = 0;
};

SeedReport runSeed(const Options& options);

}  // namespace kestrav::monkey
