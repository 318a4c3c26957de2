#pragma once
// The student's variant worked out from the two digits alone, independently of
// the screens: the values that a right answer must match. Shared by the
// tests' student steps, the monkey test, the benchmarks and the browser tests'
// expected run and scripts.
#include <cmath>
#include <string>

namespace kestrav::testing {

struct Variant {
    int k1 = 0, K2 = 0;

    // The four-digit student number whose last two digits are K2 and k1.
    std::string number() const { return "12" + std::to_string(K2) + std::to_string(k1); }

    int length() const { return 20 * k1 + 100; }  // l0 = c1
    // K2 · 0.5 + 1 rounded half to even.
    int width() const {
        static constexpr int widths[10] = {1, 2, 2, 2, 3, 4, 4, 4, 5, 6};
        return widths[K2];
    }
    int height() const { return 5 * width(); }
    int area() const { return width() * height(); }
    int mass() const { return 2 * k1 + 10; }
    int armLong() const { return 10 * K2 + 120; }
    double force() const { return double(armLong()) / 90.0 * (10.0 * mass()); }
    // The stress from the rounded force answer and the area.
    long stress() const { return std::lround(std::lround(force()) / double(area())); }
    int rootDegree() const { return k1 < 6 ? 3 : 4; }

    // The specimen's length at row 0..9 (168 h apart) under the creep law.
    double lengthAt(int row) const {
        const double t = 168.0 * row;
        return length() * (1 + 0.05 * (k1 + 1) + 0.02 * std::pow(t, 1.0 / rootDegree()));
    }
    // The whole-mm elongation a student types at row 0..9.
    long elongationAnswer(int row) const { return std::lround(lengthAt(row) - length()); }
    // The elongation l − l0 at row 0..9.
    double elongation(int row) const {
        const double creep = row == 0 ? 0.0 : 0.02 * std::pow(168.0 * row, 1.0 / rootDegree());
        return length() * (0.05 * (k1 + 1) + creep);
    }
    // Whole-mm answers are right when they lie less than 1 mm from the value;
    // the slack absorbs the last-bit differences of another order of operations.
    static bool accepts(double value, int answer) { return std::abs(answer - value) < 1.0 + 1e-9; }
};

}  // namespace kestrav::testing
