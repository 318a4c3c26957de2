#pragma once
// Shared pieces of the fuzz targets: a property check that stops the fuzzer
// with a message, texts built from the input, and the error kinds allowed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "runtime/core/conversions.h"
#include "runtime/core/regional_settings.h"
#include "runtime/core/runtime_error.h"
#include "runtime/core/value_types.h"

#define FUZZ_REQUIRE(condition)                                                               \
    do {                                                                                      \
        if (!(condition)) {                                                                   \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (false)

namespace kestrav::fuzz {

// A raised error must be one of the kinds the operation states.
inline void requireKind(const RuntimeError& error, std::initializer_list<ErrorKind> allowed) {
    for (ErrorKind kind : allowed)
        if (error.kind() == kind) return;
    std::fprintf(stderr, "unexpected run-time error %s\n", errorKindName(error.kind()));
    std::abort();
}

// Mostly the characters numbers are made of, sometimes any 16-bit unit.
inline Text numberishText(FuzzedDataProvider& in, std::size_t maxUnits = 64) {
    static constexpr char16_t alphabet[] = u"0123456789012345.,+-eEdD &HhOo\t\n9x\u00A0\u0416";
    Text text;
    const std::size_t units = in.ConsumeIntegralInRange<std::size_t>(0, maxUnits);
    for (std::size_t i = 0; i < units && in.remaining_bytes() > 0; ++i) {
        if (in.ConsumeIntegralInRange<int>(0, 9) == 0)
            text += in.ConsumeIntegral<char16_t>();
        else
            text += alphabet[in.ConsumeIntegralInRange<std::size_t>(0, sizeof alphabet / sizeof(char16_t) - 2)];
    }
    return text;
}

// RoundToInteger lands within 0.5, halves go to even, and Overflow comes
// exactly outside the Integer range.
inline void checkRounding(double value) {
    try {
        const Integer r = RoundToInteger(value);
        FUZZ_REQUIRE(std::abs(double(r) - value) <= 0.5);
        if (std::abs(double(r) - value) == 0.5) FUZZ_REQUIRE(r % 2 == 0);
    } catch (const RuntimeError& e) {
        requireKind(e, {ErrorKind::Overflow});
        const double nearest = std::nearbyint(value);  // ties to even in the default mode
        FUZZ_REQUIRE(std::isnan(value) || nearest > 32767 || nearest < -32768);
    }
}

inline RegionalSettings regionalFrom(FuzzedDataProvider& in) {
    static constexpr RegionalSettings settings[] = {{u'.', u','}, {u',', u'.'}, {u',', u'\u00A0'}, {u'.', u' '}};
    return settings[in.ConsumeIntegralInRange<std::size_t>(0, 3)];
}

inline std::string narrow(const Text& text) {
    std::string s;
    for (char16_t c : text) s += c < 0x80 ? char(c) : '?';
    return s;
}

}  // namespace kestrav::fuzz
