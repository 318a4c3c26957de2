// Keyboard and screen-reader access in the runtime: focus stops and their
// order, a key press on a picture, where the focus goes after an event, and
// the marks spoken when they appear.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/test_form.h"

namespace kestrav::testing {
namespace {

// Records what a binding is told about focus and speech.
struct Recorder : ApplicationObserver {
    Log events;
    void formShown(Form& f) override {
        const Control* start = f.startFocus();
        events.push_back("shown " + f.name() + " " + (start ? start->displayName() : "-"));
    }
    void focusRequested(Control& c) override { events.push_back("focus " + c.displayName()); }
    void announced(Control& c) override { events.push_back("say " + c.displayName()); }
};

// An answer box with its check picture; a right answer shows a live mark and
// the next step's button, a wrong one empties the box and asks for it again.
// A picture lies half under a cover, another under a box; one has no handler.
struct Quiz {
    Application app;
    Recorder rec;
    Log clicks;
    TestForm* form = nullptr;

    Quiz() {
        app.setObserver(&rec);
        form = &addTestForm(app, "Q", [this](TestForm& f) {
            TextBox& answer = f.addTextBox("Answer", {0, 0, 1000, 400});
            answer.TabIndex = 2;
            TextBox& given = f.addTextBox("Given", {2000, 0, 1000, 400});
            given.TabIndex = 1;
            given.Locked = true;
            given.Text = u"7 mm";
            f.addTextBox("OverLate", {4000, 4150, 400, 200}).TabIndex = 9;  // over Late's centre
            f.addImage("Cover", {3000, 3000, 1000, 1000}, "");
            Image& mark = f.addImage("Mark", {1200, 1000, 600, 300}, "");
            mark.Visible = false;
            Image& check = f.addImage("Check", {0, 1000, 1000, 400}, "");
            check.TabIndex = 3;
            check.Click = [this, &f] {
                note(clicks, app, "Check");
                auto& box = f.get<TextBox>("Answer");
                if (box.Text.get() == u"42") {
                    f.get<Image>("Mark").Visible = true;
                    f.get<Image>("Next").Visible = true;
                    app.requestFocus(f.get<Image>("Next"));
                } else {
                    box.Text = u"";
                    app.requestFocus(box);
                }
            };
            Image& next = f.addImage("Next", {0, 2000, 1000, 400}, "");
            next.Visible = false;
            next.TabIndex = 4;
            next.Click = [this] { note(clicks, app, "Next"); };
            Image& covered = f.addImage("Covered", {3200, 3200, 1000, 1000}, "");
            covered.Click = [this] { note(clicks, app, "Covered"); };
            covered.TabIndex = 10;
            Image& late = f.addImage("Late", {4000, 4000, 400, 400}, "");
            late.Click = [this] { note(clicks, app, "Late"); };
            late.TabIndex = 11;
            f.addImage("Words", {0, 5000, 400, 400}, "");  // no handler: never a stop
            f.setStartFocus(answer);
            f.describe({u"Quiz", {}, {}}, std::vector<AccessEntry>{
                                             {"Mark", -1, {AccessRole::Text, u"right", true}},
                                             {"Check", -1, {AccessRole::Button, u"check"}},
                                         });
        });
        app.start("Q");
    }
    template <class T = Control>
    T& get(const char* name) { return form->get<T>(name); }
    std::vector<std::string> stops() const {
        std::vector<std::string> out;
        for (const Control* c : form->focusStops()) out.push_back(c->displayName());
        return out;
    }
};

TEST(Focus, PicturesWithAClickHandlerAreStopsInTabIndexOrderWhileTheyCanBeClicked) {
    std::vector<std::string> order;
    Quiz q;
    for (const Control* c : q.form->tabOrder()) order.push_back(c->displayName());
    EXPECT_EQ(order, (std::vector<std::string>{"Given", "Answer", "Check", "Next", "OverLate", "Covered", "Late"}));
    // Next is hidden, Covered lies under Cover, Late's centre under a box.
    EXPECT_EQ(q.stops(), (std::vector<std::string>{"Given", "Answer", "Check", "OverLate"}));

    q.get("Next").Visible = true;
    q.get("Cover").Visible = false;
    q.get("OverLate").Visible = false;
    q.get("Check").Enabled = false;
    EXPECT_EQ(q.stops(), (std::vector<std::string>{"Given", "Answer", "Next", "Covered", "Late"}));
}

// The mouse reaches text boxes and option buttons above every picture, so a
// picture is no stop while one covers its centre, even one declared behind it.
TEST(Focus, APictureUnderABoxOrAnOptionDeclaredBehindItIsNoStop) {
    Application app;
    TestForm& f = addTestForm(app, "A", [](TestForm& f) {
        for (const char* name : {"UnderBox", "UnderOption", "Clear"})
            f.addImage(name, {0, 0, 1000, 1000}, "").Click = [] {};
        f.get<Image>("UnderOption").Left = 2000;
        f.get<Image>("Clear").Left = 4000;
        f.addTextBox("Box", {400, 400, 200, 200});
        f.addOptionButton("Option", {2400, 400, 200, 200}, 0);
    });
    app.start("A");
    std::vector<std::string> stops;
    for (const Control* c : f.focusStops()) stops.push_back(c->displayName());
    EXPECT_EQ(stops, (std::vector<std::string>{"Clear", "Box", "Option(0)"}));
}

// What covers a picture is worked out once and kept until a control moves or
// changes size: a box moved over a picture's centre, or off it, counts at once.
TEST(Focus, APictureIsCoveredOrFreedByAControlThatMoves) {
    Application app;
    TestForm& f = addTestForm(app, "A", [](TestForm& f) {
        f.addImage("Picture", {0, 0, 1000, 1000}, "").Click = [] {};
        f.addTextBox("Box", {4000, 400, 200, 200});
    });
    app.start("A");
    const Control& picture = f.get<Image>("Picture");
    ASSERT_TRUE(f.canHoldFocus(picture));
    f.get<TextBox>("Box").Left = 400;
    EXPECT_FALSE(f.canHoldFocus(picture));
    f.get<TextBox>("Box").Width = 50;  // its right edge now stops short of the centre
    EXPECT_TRUE(f.canHoldFocus(picture));
    f.get<Image>("Picture").Left = -75;  // the centre moves under the box again
    EXPECT_FALSE(f.canHoldFocus(picture));
}

TEST(Focus, ShowingAFormPutsTheFocusOnItsStartControl) {
    Quiz q;
    EXPECT_EQ(q.rec.events, (Log{"shown Q Answer"}));
    EXPECT_EQ(q.app.focus(), &q.get("Answer"));
    // A start control that cannot hold the focus gives way to the first stop.
    q.get("Answer").Visible = false;
    EXPECT_EQ(q.form->startFocus(), &q.get("Given"));
}

TEST(Focus, AKeyClickIsAMouseClickOnAStopAndNothingElse) {
    Quiz q;
    q.app.keyClick(q.get("Check"));
    EXPECT_EQ(q.clicks, (Log{"Check@0"}));
    q.app.keyClick(q.get("Covered"));  // under Cover: a press there would click Cover
    q.app.keyClick(q.get("Late"));     // under a box
    q.app.keyClick(q.get("Next"));     // hidden
    q.app.keyClick(q.get("Answer"));   // a box is typed into, not clicked
    EXPECT_EQ(q.clicks, (Log{"Check@0"}));

    // A handler that reads the mouse sees a left press and release, as a click sends.
    q.get("Cover").Visible = false;
    q.app.keyClick(q.get("Covered"));
    EXPECT_EQ(q.clicks, (Log{"Check@0", "Covered@0"}));
}

TEST(Focus, ARequestMovesTheFocusAfterTheEventUnlessTheStudentWentElsewhere) {
    struct Case {
        const char* what;
        const char* movedTo;  // where the student moved the focus before clicking, "" for nowhere
        const char* answer;
        bool byKey;
        const char* focusAfter;
        Log events;
    };
    const Case cases[] = {
        {"wrong answer by mouse: the focus never left the box", "", "41", false, "Answer", {}},
        {"wrong answer by key: back to the emptied box", "Check", "41", true, "Answer", {"focus Answer"}},
        {"right answer by key: on to the next step", "Check", "42", true, "Next", {"focus Next", "say Mark"}},
        {"right answer by mouse from the box", "", "42", false, "Next", {"focus Next", "say Mark"}},
        {"the student had moved, then clicked: the click counts", "Given", "42", false, "Next",
         {"focus Next", "say Mark"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Quiz q;
        q.rec.events.clear();
        q.app.type(q.get<TextBox>("Answer"), Text(c.answer, c.answer + 2));
        if (*c.movedTo) q.app.focusMoved(&q.get(c.movedTo));
        if (c.byKey)
            q.app.keyClick(q.get("Check"));
        else
            q.app.click(q.get("Check"));
        EXPECT_EQ(q.app.focus(), &q.get(c.focusAfter));
        std::sort(q.rec.events.begin(), q.rec.events.end());
        EXPECT_EQ(q.rec.events, c.events);
    }
}

TEST(Focus, ATimerRequestLeavesAStudentWhoMovedWhereTheyAre) {
    Quiz q;
    // The student tabs to the read-only box; a request from a tick does not pull them back.
    q.app.focusMoved(&q.get("Given"));
    q.app.dispatch([&] { q.app.requestFocus(q.get("Check")); });
    EXPECT_EQ(q.app.focus(), &q.get("Given"));
    // Once the stop they were on is gone, the request is granted.
    q.app.dispatch([&] { q.get("Given").Visible = false; });
    q.app.dispatch([&] { q.app.requestFocus(q.get("Check")); });
    EXPECT_EQ(q.app.focus(), &q.get("Check"));
    EXPECT_EQ(q.rec.events.back(), "focus Check");
}

TEST(Focus, ARequestForAControlThatCannotHoldTheFocusIsDropped) {
    Quiz q;
    q.rec.events.clear();
    q.app.dispatch([&] { q.app.requestFocus(q.get("Next")); });  // hidden
    EXPECT_EQ(q.app.focus(), &q.get("Answer"));
    EXPECT_TRUE(q.rec.events.empty());
}

TEST(Announce, ALiveControlIsSpokenEachTimeAHandlerShowsItAndOnlyIfItStillShows) {
    Quiz q;
    q.rec.events.clear();
    Image& mark = q.get<Image>("Mark");
    q.app.dispatch([&] { mark.Visible = true; });
    q.app.dispatch([&] { mark.Visible = true; });  // shown again while showing: news again
    q.app.dispatch([&] { mark.Visible = true; mark.Visible = false; });
    q.app.dispatch([&] { q.get("Next").Visible = true; });  // not live
    EXPECT_EQ(q.rec.events, (Log{"say Mark", "say Mark"}));
}

TEST(Access, ALockedBoxKeepsItsTextAndTheTableDescribesTheControls) {
    Quiz q;
    q.app.type(q.get<TextBox>("Given"), u"x");
    EXPECT_EQ(q.get<TextBox>("Given").Text.get(), u"7 mm");
    EXPECT_EQ(q.get("Check").access.role, AccessRole::Button);
    EXPECT_EQ(spokenName(q.get("Check")), u"check");
    EXPECT_EQ(q.get("Answer").access.role, AccessRole::TextBox);  // the kind's default
    EXPECT_EQ(q.get("Cover").access.role, AccessRole::Decorative);
    EXPECT_EQ(q.form->access().name, u"Quiz");
}

TEST(Access, ATableRowNamingNoControlIsAFault) {
    Application app;
    addTestForm(app, "A", [](TestForm& f) {
        f.addImage("Picture", {0, 0, 10, 10}, "");
        f.describe({}, std::vector<AccessEntry>{{"Picutre", -1, {AccessRole::Text, u"x"}}});
    });
    app.start("A");
    ASSERT_TRUE(app.error());
    EXPECT_EQ(app.error()->kind(), ErrorKind::InternalError);
}

TEST(Access, EveryElementOfAnArrayTakesItsRowFromItsIndex) {
    Application app;
    TestForm& f = addTestForm(app, "A", [](TestForm& f) {
        for (int i = 0; i < 3; ++i) f.addTextBox("Cell", {0, Single(400 * i), 100, 100}, i);
        f.describe({u"A", u"results", u"week"},
                   std::vector<AccessEntry>{{"Cell", AccessEntry::EveryElement,
                                             {AccessRole::TextBox, u"length", false, AccessEntry::RowOfElement, 2}}});
    });
    app.start("A");
    EXPECT_EQ(f.get<TextBox>("Cell", 2).access.row, 3);
    EXPECT_EQ(f.get<TextBox>("Cell", 2).access.column, 2);
    EXPECT_EQ(spokenName(f.get<TextBox>("Cell", 0)), u"length, week 1");
}

}  // namespace
}  // namespace kestrav::testing
