#pragma once
// Every timer's next deadline, in one place. Time is passed in, never read from
// a clock: tests step virtual time, the Qt binding passes real milliseconds.
//  - the first tick comes one Interval after enabling;
//  - ticks are not queued: a late timer is delivered once, missed ticks dropped;
//  - intervals below the 10 ms resolution tick every 10 ms;
//  - timers that fall due together tick in the order they were armed.
#include <cstdint>
#include <optional>
#include <vector>

namespace kestrav {

class Timer;

class Scheduler {
public:
    using Millis = std::int64_t;
    static constexpr Millis Resolution = 10;

    void arm(Timer& timer, Millis now, Millis interval);
    void disarm(Timer& timer);
    bool armed(const Timer& timer) const;
    void clear();

    std::optional<Millis> nextDeadline() const;
    // The earliest timer due at `now` that has not ticked during this `now`, or
    // null. Its next deadline is set one interval on (or from now, if that is past).
    Timer* takeDue(Millis now);

private:
    struct Entry {
        Timer* timer;
        Millis deadline;
        Millis interval;
        std::uint64_t sequence;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace kestrav
