// kestrav-monkey SEED COUNT [--seeds N] [--scenario-out FILE] [--time-limit MS] [--min-form8 K] [--trace]
// kestrav-monkey --soak SECONDS [--events COUNT] [--scenario-out FILE] [--time-limit MS]
//
// Runs COUNT random events per seed against the headless exercise (seeds SEED to
// SEED+N-1). A failing seed is printed with its event; --scenario-out FILE keeps
// the failing application's events as a scenario file for kestrav-scenario.
// --min-form8 K fails the run when fewer than K seeds got to the diagram screen,
// so a monkey that no longer gets through the exercise is noticed.
// --soak runs fresh seeds (from the clock) until SECONDS have passed. --trace
// prints every event as it is performed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/monkey/monkey.h"

namespace {

int usage() {
    std::cerr << "usage: kestrav-monkey SEED COUNT [--seeds N] [--scenario-out FILE] [--time-limit MS] [--min-form8 K] [--trace]\n"
                 "       kestrav-monkey --soak SECONDS [--events COUNT] [--scenario-out FILE] [--time-limit MS]\n";
    return 2;
}

bool number(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
    using kestrav::monkey::Options;
    Options options;
    long long first = -1, seeds = 1, soakSeconds = -1, minForm8 = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long long value = 0;
        const bool hasValue = i + 1 < argc;
        if (arg == "--seeds" && hasValue && number(argv[i + 1], value)) {
            seeds = value, ++i;
        } else if (arg == "--soak" && hasValue && number(argv[i + 1], value)) {
            soakSeconds = value, ++i;
        } else if (arg == "--events" && hasValue && number(argv[i + 1], value)) {
            options.events = long(value), ++i;
        } else if (arg == "--min-form8" && hasValue && number(argv[i + 1], value)) {
            minForm8 = value, ++i;
        } else if (arg == "--time-limit" && hasValue && number(argv[i + 1], value)) {
            options.timeLimitMs = double(value), ++i;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--scenario-out" && hasValue) {
            options.scenarioOut = argv[++i];
        } else if (first < 0 && soakSeconds < 0 && number(arg.c_str(), value)) {
            first = value;
            if (!hasValue || !number(argv[++i], value)) return usage();
            options.events = long(value);
        } else {
            return usage();
        }
    }
    if (first < 0 && soakSeconds < 0) return usage();

    const auto start = std::chrono::steady_clock::now();
    if (soakSeconds >= 0) {
        first = std::chrono::duration_cast<std::chrono::microseconds>(start.time_since_epoch()).count() % 1000000000;
        seeds = -1;
    }
    auto timeUp = [&] {
        return soakSeconds >= 0 && std::chrono::steady_clock::now() - start >= std::chrono::seconds(soakSeconds);
    };

    long long ran = 0, form8Seeds = 0;
    double slowest = 0;
    for (long long seed = first; (seeds < 0 || seed < first + seeds) && !timeUp(); ++seed) {
        options.seed = std::uint64_t(seed);
        const auto report = kestrav::monkey::runSeed(options);
        ++ran;
        form8Seeds += report.reachedForm8 > 0;
        slowest = std::max(slowest, report.slowestMs);
        std::printf("seed %lld: %s, %ld events, %d applications, Form7 reached %d, Form8 reached %d, slowest event %.1f ms\n",
                    seed, report.passed ? "passed" : "FAILED", options.events, report.applications,
                    report.reachedForm7, report.reachedForm8, report.slowestMs);
        std::fflush(stdout);
        if (!report.passed) {
            std::printf("seed %lld failed at event %ld: %s\n", seed, report.event, report.failure.c_str());
            if (!options.scenarioOut.empty())
                std::printf("the failing application's events: %s (replay: kestrav-scenario %s)\n",
                            options.scenarioOut.c_str(), options.scenarioOut.c_str());
            else
                std::printf("replay with: kestrav-monkey %lld %ld --scenario-out FILE\n", seed, options.events);
            return 1;
        }
    }
    std::printf("%lld seeds passed; %lld got to Form8; slowest event %.1f ms\n", ran, form8Seeds, slowest);
    if (form8Seeds < minForm8) {
        std::printf("FAILED: fewer than %lld seeds got to Form8\n", minForm8);
        return 1;
    }
    return 0;
}
