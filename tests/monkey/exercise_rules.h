#pragma once
// The student's variant worked out from the two digits alone, independently of
// the screens: the values a right answer must match.
#include <cmath>

namespace kestrav::monkey {

struct Variant {
    int k1 = 0, K2 = 0;

    int c1() const { return 20 * k1 + 100; }
    // K2 · 0.5 + 1 rounded half to even: 1, 2, 2, 2, 3, 4, 4, 4, 5, 6.
    int width() const {
        static constexpr int widths[10] = {1, 2, 2, 2, 3, 4, 4, 4, 5, 6};
        return widths[K2];
    }
    int height() const { return 5 * width(); }
    int area() const { return width() * height(); }
    int mass() const { return 2 * k1 + 10; }
    int armLong() const { return 10 * K2 + 120; }
    double force() const { return double(armLong()) / 90.0 * 10.0 * mass(); }
    int rootDegree() const { return k1 < 6 ? 3 : 4; }

    // The elongation l − l0 at row 0..9 (168 h apart) under the creep law.
    double elongation(int row) const {
        const double creep = row == 0 ? 0.0 : 0.02 * std::pow(168.0 * row, 1.0 / rootDegree());
        return c1() * (0.05 * (k1 + 1) + creep);
    }
    // Whole-mm answers are right when they lie less than 1 mm from the value;
    // the slack absorbs the last-bit differences of another order of operations.
    static bool accepts(double value, int answer) { return std::abs(answer - value) < 1.0 + 1e-9; }
};

}  // namespace kestrav::monkey
