#include "runtime/core/scheduler.h"

#include <algorithm>

namespace kestrav {

void Scheduler::arm(Timer& timer, Millis now, Millis interval) {
    disarm(timer);
    interval = std::max(interval, Resolution);
    entries_.push_back({&timer, now + interval, interval, nextSequence_++});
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
    // Ticks are not queued: when the next deadline has already passed, count on from now.
    due->deadline += due->interval;
    if (due->deadline <= now) due->deadline = now + due->interval;
    return due->timer;
}

}  // namespace kestrav
