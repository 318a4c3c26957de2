#pragma once
// What must hold after every event, whatever the student did:
//  - once Form1 has taken the number, k1 and K2 are its last two digits (0..9)
//    and, like nomer1, never change again once answered yes or no (closing the
//    confirmation unanswered gives all three back, zero and empty);
//    c1 = 20·k1 + 100 once it is set;
//  - b1..b10 hold accepted answers only: an accepted bN lies less than 1 mm from
//    the elongation of the row whose length the last row button computed (the
//    check compares with that length), which is row N−1 or an earlier row; so
//    every nonzero bN lies within 1 of the elongation of some row 0..N−1;
//  - when Form8 comes up, all ten rows have been accepted (every bN nonzero);
//  - at most one of Form7's Timer1, Timer2, Timer4, Timer5 and Timer6 is
//    enabled, unless a row button or an accepted check came while a picture
//    sequence (Timer2/4/5/6) was playing: then two may overlap until no
//    sequence plays any more.
// Row and length tracking: the invariants follow Form7's current row by
// watching its button and check clicks (the row is private to the form).
#include <optional>
#include <string>

#include "runtime/core/application.h"

namespace kestrav::monkey {

class Invariants {
public:
    explicit Invariants(Application& app) : app_(app) {}

    // A broken invariant, described; nothing when all hold.
    std::optional<std::string> check();

    // Form7's current row as the clicks so far have moved it (10 when done),
    // and the row whose length the last row button computed (-1 before any).
    int row() const { return row_; }
    int lengthRow() const { return lengthRow_; }
    bool numberTaken() const { return nomer1_.has_value(); }
    int k1() const { return k1_; }
    int K2() const { return K2_; }
    bool form7Reached() const { return form7Reached_; }
    bool form8Reached() const { return form8Reached_; }

private:
    std::optional<std::string> checkNumber();
    std::optional<std::string> checkForm7();
    void watchForm7();  // wraps the click handlers of a freshly loaded Form7
    bool sequencePlaying() const;
    void fail(std::string message) {
        if (!pending_) pending_ = std::move(message);
    }

    Application& app_;
    std::optional<Text> nomer1_;
    bool answered_ = false;  // the confirmation was answered: Form5 or Form6 came up
    int k1_ = -1, K2_ = -1;
    bool form7Reached_ = false, form8Reached_ = false, form8Loaded_ = false;

    bool form7Loaded_ = false;
    int row_ = 0;
    int lengthRow_ = -1;
    bool overlapping_ = false;  // a click during a sequence: two timers may run
    std::optional<std::string> pending_;  // found inside a click handler
};

}  // namespace kestrav::monkey
