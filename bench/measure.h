#pragma once
// Timing helpers shared by the benchmarks: wall-clock spans, the process's
// CPU time, medians of repetitions, and one printed line per figure with its
// ratio against its limit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace kestrav::bench {

using Clock = std::chrono::steady_clock;

inline double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

inline double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A measured figure and its goal: at most `limit` (or at least, for rates).
struct Figure {
    std::string name;
    double value;
    std::string unit;
    double limit;
    bool atMost = true;
    std::string note = {};  // what the limit was measured from, if anything

    double ratio() const { return limit > 0 ? value / limit : 0; }
    bool met() const { return atMost ? value <= limit : value >= limit; }
};

// "figure: NAME | VALUE UNIT | limit <= LIMIT UNIT (note) | ratio R | ok"
inline bool report(const Figure& f) {
    std::printf("figure: %-40s | %10.2f %-6s | limit %s %9.2f %-6s%s%s%s | ratio %6.3f | %s\n", f.name.c_str(),
                f.value, f.unit.c_str(), f.atMost ? "<=" : ">=", f.limit, f.unit.c_str(), f.note.empty() ? "" : " (",
                f.note.c_str(), f.note.empty() ? "" : ")", f.ratio(), f.met() ? "ok" : "MISSED");
    std::fflush(stdout);
    return f.met();
}

}  // namespace kestrav::bench
