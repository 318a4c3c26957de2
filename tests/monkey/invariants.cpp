/*
 * Checks, after each application event, that the student number, k1, K2 and c1, the accepted Form7
 * answers b1..b10 and Form7's timers keep the exercise's rules, remembering between calls what it
 * has already seen. check() runs the number checks first, then the Form7 checks, then reports
 * anything a wrapped click handler recorded in pending_. The number checks store nomer1, k1 and K2
 * once they are taken, and the Form7 checks and wrappers read them back. When Form7 is seen
 * freshly loaded, its row-button and check handlers are wrapped so that row_ and lengthRow_ follow
 * the clicks.
 */
#include "tests/monkey/invariants.h"

#include "screens/Form1.h"
#include "screens/Form5.h"
#include "screens/Form7.h"
#include "screens/Form8.h"
#include "tests/monkey/exercise_rules.h"

#include <utility>

namespace kestrav::monkey {

namespace {
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

template <class T>
T* control(Form& form, const std::string& name, int index = -1) {
    return static_cast<T*>(form.find(name, index));
}
}  // namespace

std::optional<std::string> Invariants::check() {
    if (auto broken = checkNumber()) return broken;
    if (auto broken = checkForm7()) return broken;
    // Rules broken inside click handlers are reported after the polled ones, and exchange clears
    // pending_ so each one is reported once.
    return std::exchange(pending_, std::nullopt);
}

std::optional<std::string> Invariants::checkNumber() {
    const Form1& title = app_.form<Form1>();
    if (!nomer1_) {
        // Until the number is taken, both digits must still read zero.
        if (title.nomer1.empty()) {
            if (title.k1 != 0 || title.K2 != 0) return "k1 or K2 set before the number was taken";
            return std::nullopt;
        }
        const Text& n = title.nomer1;
        if (n.size() < 4 || !isDigit(n[n.size() - 1]) || !isDigit(n[n.size() - 2]))
            return "nomer1 taken without four characters ending in two digits";
        // For the number 4127, k1 must be 7 and K2 must be 2; a character minus u'0' gives its
        // digit value.
        if (title.k1 != n[n.size() - 1] - u'0' || title.K2 != n[n.size() - 2] - u'0')
            return "k1 = " + std::to_string(title.k1) + ", K2 = " + std::to_string(title.K2) +
                   " are not the last two digits of the number";
        nomer1_ = n;
        k1_ = title.k1;
        K2_ = title.K2;
    } else if (title.nomer1 != *nomer1_ || title.k1 != k1_ || title.K2 != K2_) {
        // Giving the number back is accepted only as a whole reset, before Form5 or Form6 has ever
        // come up and while Form4 is not loaded; the stored values are then forgotten, so the
        // number may be taken again.
        const bool givenBack = title.nomer1.empty() && title.k1 == 0 && title.K2 == 0;
        if (answered_ || !givenBack || app_.formNamed("Form4").loaded())
            return "the student number, k1 or K2 changed after being taken";
        nomer1_.reset();
        k1_ = K2_ = -1;
    }
    // answered_ never goes back to false, so once Form5 or Form6 has been seen, no later give-back
    // is accepted.
    if (app_.formNamed("Form5").loaded() || app_.formNamed("Form6").loaded()) answered_ = true;
    const Integer c1 = app_.form<Form5>().c1;
    // c1 stays zero until it is set, and once set it must equal the Variant length computed from
    // the stored digits.
    if (c1 != 0 && (!nomer1_ || c1 != Variant{k1_, K2_}.length()))
        return "c1 = " + std::to_string(c1) + " does not follow from k1";
    return std::nullopt;
}

bool Invariants::sequencePlaying() const {
    Form& form = app_.formNamed(Form7::Name);
    if (!form.loaded()) return false;
    // Timer1 is left out: only Timer2, Timer4, Timer5 and Timer6 count as a picture sequence.
    for (const char* name : {"Timer2", "Timer4", "Timer5", "Timer6"})
        if (control<Timer>(form, name)->Enabled) return true;
    return false;
}

std::optional<std::string> Invariants::checkForm7() {
    Form7& form = app_.form<Form7>();
    const Variant variant{k1_, K2_};
    for (int n = 1; n <= 10; ++n) {
        const Integer b = form.b(n);
        if (b == 0) continue;
        if (!nomer1_) return "b" + std::to_string(n) + " set before the number was taken";
        bool someRow = false;
        // b3, for example, passes if it is an accepted elongation of row 0, 1 or 2; the loop
        // condition ends the scan at the first match.
        for (int row = 0; row < n && !someRow; ++row) someRow = Variant::accepts(variant.elongation(row), b);
        if (!someRow)
            return "b" + std::to_string(n) + " = " + std::to_string(b) + " is no accepted elongation of rows 0.." +
                   std::to_string(n - 1);
    }

    const bool form8Loaded = app_.formNamed(Form8::Name).loaded();
    // Only the moment Form8 goes from unloaded to loaded is checked, so the test runs once for
    // each appearance of Form8.
    if (form8Loaded && !form8Loaded_) {
        form8Reached_ = true;
        for (int n = 1; n <= 10; ++n)
            if (form.b(n) == 0) return "Form8 came up with b" + std::to_string(n) + " never accepted";
    }
    form8Loaded_ = form8Loaded;

    // justLoaded is read before form7Loaded_ is updated, so reloading Form7 after an unload wraps
    // its new controls again.
    const bool justLoaded = form.loaded() && !form7Loaded_;
    form7Loaded_ = form.loaded();
    if (!form.loaded()) return std::nullopt;
    form7Reached_ = true;
    if (justLoaded) watchForm7();
    // The overlap allowance lasts only while some sequence still plays.
    if (overlapping_ && !sequencePlaying()) overlapping_ = false;
    int enabled = 0;
    for (const char* name : {"Timer1", "Timer2", "Timer4", "Timer5", "Timer6"})
        if (control<Timer>(form, name)->Enabled) ++enabled;
    if (!overlapping_ && enabled > 1)
        return std::to_string(enabled) + " of Form7's Timer1/2/4/5/6 enabled in the normal flow";
    return std::nullopt;
}

// Called after the event that loaded Form7 (only a click loads it, so no click
// on it comes first). The row lives on across an unload of Form7 (members keep
// their values): only the new controls' handlers are wrapped.
void Invariants::watchForm7() {
    Form7& form = app_.form<Form7>();
    Image* image4 = control<Image>(form, "Image4");

    // Each wrapper keeps the previous handler by value and calls it, so the form's own behaviour
    // still runs.
    auto firstRow = image4->Click;
    image4->Click = [this, firstRow] {
        if (sequencePlaying()) overlapping_ = true;
        firstRow();
        // Image4 restarts the rows: after its handler runs, row 0 is current and its length counts
        // as computed.
        row_ = 0;
        lengthRow_ = 0;
    };
    for (int i = 1; i <= 9; ++i) {
        Image* button = control<Image>(form, "Image" + std::to_string(4 + i));
        auto original = button->Click;
        button->Click = [this, original] {
            // A row button counts only while rows remain; it records the current row, not its own
            // index, as the row whose length was computed.
            if (row_ <= 9 && sequencePlaying()) overlapping_ = true;
            original();
            if (row_ <= 9) lengthRow_ = row_;
        };
    }
    for (int i = 0; i <= 9; ++i) {
        Image* check = control<Image>(form, "Image27", i);
        auto original = check->Click;
        check->Click = [this, original, &form] {
            // Whether a sequence was playing is read before the handler runs, because the handler
            // may start or stop timers.
            const bool playing = sequencePlaying();
            original();
            // Any of the ten check pictures advances the single current row; whichever one is
            // clicked, the bN for row_ + 1 is the one checked.
            if (row_ > 9 || control<Image>(form, "Image28")->Visible) return;  // done, or rejected
            const Integer b = form.b(row_ + 1);
            const std::string name = "b" + std::to_string(row_ + 1) + " = " + std::to_string(b);
            if (lengthRow_ < 0)
                fail(name + " accepted before any length was computed");
            else if (!Variant::accepts(Variant{k1_, K2_}.elongation(lengthRow_), b))
                fail(name + " accepted, but the last length computed was row " + std::to_string(lengthRow_) + "'s");
            if (playing) overlapping_ = true;
            ++row_;
        };
    }
}

}  // namespace kestrav::monkey
