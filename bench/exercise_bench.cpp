// Headless end-to-end runs of the whole exercise per second of CPU: every
// (k1, K2) from the student number to the finishing click, in virtual time.
#include "bench/benchmarks.h"

#include <stdexcept>

#include "bench/measure.h"
#include "tests/support/exercise_driver.h"

namespace kestrav::bench {
namespace {

using testing::ExerciseDriver;
using testing::Variant;

constexpr double Limit = 100;  // runs per CPU second, at least

void runWholeExercise(const Variant& v) {
    ExerciseDriver d;
    d.reachDiagram(v);
    d.click("Form8", "Image6");
    if (!d.app.ended() || d.app.error() || !d.app.Forms().empty())
        throw std::runtime_error("the exercise did not end cleanly for k1 " + std::to_string(v.k1) + ", K2 " +
                                 std::to_string(v.K2));
}

}  // namespace

bool benchExercise() {
    runWholeExercise({0, 0});  // warm-up
    int runs = 0;
    const double start = cpuSeconds();
    for (int round = 0; round < 3; ++round)
        for (int variant = 0; variant < 100; ++variant, ++runs) runWholeExercise({variant % 10, variant / 10});
    const double cpu = cpuSeconds() - start;
    char note[64];
    std::snprintf(note, sizeof note, "%d runs of every (k1, K2) in %.2f s of CPU", runs, cpu);
    return report({"headless end-to-end runs per CPU second", runs / cpu, "runs/s", Limit, false, note});
}

}  // namespace kestrav::bench
