#pragma once
// A small deterministic generator (splitmix64) with its own helpers, so a seed
// printed by one build replays the same events on any compiler and library.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrav::monkey {

class Random {
public:
    // The seed is mixed first: seeds one apart must not give the same stream
    // shifted by one draw.
    explicit Random(std::uint64_t seed) : state_(mix(seed ^ 0x2545F4914F6CDD1Dull)) {}

    std::uint64_t next() { return mix(state_ += 0x9E3779B97F4A7C15ull); }
    // 0 .. n-1 (0 when n is 0).
    std::size_t below(std::size_t n) { return n == 0 ? 0 : std::size_t(next() % n); }
    // lo .. hi, both included.
    long long between(long long lo, long long hi) { return lo + (long long)(next() % std::uint64_t(hi - lo + 1)); }
    double unit() { return double(next() >> 11) * 0x1.0p-53; }
    bool chance(double p) { return unit() < p; }
    template <class T>
    const T& pick(const std::vector<T>& items) { return items[below(items.size())]; }

private:
    static std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

}  // namespace kestrav::monkey
