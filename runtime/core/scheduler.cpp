#include "runtime/core/scheduler.h"

#include <algorithm>
#include <limits>

namespace kestrav {

namespace {
// One interval after `now`; nothing when that lies past the end of the clock,
// where the timer can never tick.
std::optional<Scheduler::Millis> later(Scheduler::Millis now, Scheduler::Millis interval) {
    if (now > std::numeric_limits<Scheduler::Millis>::max() - interval) return std::nullopt;
    return now + interval;
}
}  // namespace

void Scheduler::arm(Timer& timer, Millis now, Millis interval) {
    disarm(timer);
    interval = std::max(interval, Resolution);
    if (const auto deadline = later(now, interval)) entries_.push_back({&timer, *deadline, interval, nextSequence_++});
}

void Scheduler::disarm(Timer& timer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

bool Scheduler::armed(const Timer& timer) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

void Scheduler::clear() { entries_.clear(); }

std::optional<Scheduler::Millis> Scheduler::nextDeadline() const {
    std::optional<Millis> next;
    for (const Entry& e : entries_)
        if (!next || e.deadline < *next) next = e.deadline;
    return next;
}

Timer* Scheduler::takeDue(Millis now) {
    Entry* due = nullptr;
    for (Entry& e : entries_) {
        if (e.deadline > now) continue;
        if (!due || e.deadline < due->deadline || (e.deadline == due->deadline && e.sequence < due->sequence)) due = &e;
    }
    if (!due) return nullptr;
    Timer* timer = due->timer;
    // Ticks are not queued: when the next deadline has already passed, count on from now.
    auto next = later(due->deadline, due->interval);
    if (next && *next <= now) next = later(now, due->interval);
    if (next)
        due->deadline = *next;
    else
        entries_.erase(entries_.begin() + (due - entries_.data()));
    return timer;
}

}  // namespace kestrav
