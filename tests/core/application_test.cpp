// The application: Show, Unload and Forms, the end of the run, and the one
// dispatch point that turns a run-time error into a report and the end.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "runtime/core/control_array.h"
#include "tests/core/error_of.h"
#include "tests/support/test_form.h"

namespace kestrav::testing {
namespace {

// Records what the windowing binding would be told.
struct Recorder : ApplicationObserver {
    Log events;
    void formLoaded(Form& f) override { events.push_back("loaded " + f.name()); }
    void formShown(Form& f) override { events.push_back("shown " + f.name()); }
    void formUnloaded(Form& f) override { events.push_back("unloaded " + f.name()); }
    void errorRaised(const RuntimeError& e) override { events.push_back(std::string("error ") + errorKindName(e.kind())); }
    void applicationEnded() override { events.push_back("ended"); }
};

std::vector<std::string> names(const std::vector<Form*>& forms) {
    std::vector<std::string> out;
    for (const Form* f : forms) out.push_back(f->name());
    return out;
}

// Show loads a form only the first time; a later Show only raises "shown" again, so its controls
// are not reset to their design values.
TEST(Application, ShowLoadsOnceThenOnlyBringsToTheFront) {
    Application app;
    Recorder rec;
    app.setObserver(&rec);
    TestForm& a = addTestForm(app, "A", [](TestForm& f) { f.addImage("Picture", {0, 0, 100, 100}, ""); });
    TestForm& b = addTestForm(app, "B", [](TestForm& f) { f.addImage("Picture", {0, 0, 100, 100}, ""); });
    EXPECT_FALSE(app.running());
    // start loads and shows the named form, and running() turns true only from here.
    app.start("A");
    EXPECT_TRUE(app.running());

    // Hidden before A is shown again: if that Show reloaded A, the picture would come back
    // visible.
    a.get<Image>("Picture").Visible = false;
    app.Show(b);
    app.Show(a);  // already loaded: its controls keep their current values
    EXPECT_FALSE(a.get<Image>("Picture").Visible);
    EXPECT_EQ(names(app.Forms()), (std::vector<std::string>{"A", "B"}));
    // There is one "loaded A" for two Shows of A; the second Show adds just "shown A".
    EXPECT_EQ(rec.events, (Log{"loaded A", "shown A", "loaded B", "shown B", "shown A"}));
}

// Show returns while the handler is still running, and the handler carries on with B already
// loaded.
TEST(Application, ShowFromAHandlerIsModelessAndTheHandlerGoesOn) {
    Application app;
    TestForm& b = addTestForm(app, "B", [](TestForm&) {});
    TestForm& a = addTestForm(app, "A", [&](TestForm& f) {
        f.addTimer("T", 100, true).Tick = [&] {
            app.Show(b);
            f.note = u"after Show";
            // count is set from b.loaded() on the line after Show, so 1 proves that Show loads B
            // before it returns.
            f.count = b.loaded() ? 1 : 0;
        };
    });
    app.start("A");
    // advance(100) reaches the 100 ms interval of timer T, so Tick runs once.
    app.advance(100);
    EXPECT_TRUE(b.loaded());
    EXPECT_EQ(a.note, u"after Show");
    EXPECT_EQ(a.count, 1);
    EXPECT_TRUE(a.loaded());
}

// Unload drops a form's controls and takes it out of Forms(), while its plain members such as
// count and note keep their values.
TEST(Application, UnloadFreesControlsButMembersOutliveIt) {
    Application app;
    TestForm& a = addTestForm(app, "A", [](TestForm& f) { f.addImage("Picture", {0, 0, 100, 100}, ""); });
    TestForm& b = addTestForm(app, "B", [](TestForm& f) { f.addImage("Picture", {0, 0, 100, 100}, ""); });
    app.start("A");
    app.Show(b);
    a.count = 42;
    a.note = u"kept";
    a.get<Image>("Picture").Visible = false;

    app.Unload(a);
    EXPECT_FALSE(a.loaded());
    EXPECT_EQ(a.find("Picture"), nullptr);
    EXPECT_EQ(names(app.Forms()), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(app.running());

    // Reading members, even by name, never loads the form.
    EXPECT_EQ(app.formNamed("A").member("count"), Form::MemberValue{Integer(42)});
    EXPECT_EQ(app.formNamed("A").member("note"), Form::MemberValue{Text(u"kept")});
    EXPECT_FALSE(a.loaded());

    // Loaded again: the controls start from their design values, members as left.
    app.Show(a);
    // Visible is true again: a reload builds the controls from their design values, unlike the
    // Show that left a loaded A untouched.
    EXPECT_TRUE(a.get<Image>("Picture").Visible);
    EXPECT_EQ(a.count, 42);
    // The reloaded form goes to the end of Forms(), after B.
    EXPECT_EQ(names(app.Forms()), (std::vector<std::string>{"B", "A"}));
}

TEST(Application, UnloadingEveryFormFromAHandlerEndsAfterItReturns) {
    Application app;
    Recorder rec;
    app.setObserver(&rec);
    addTestForm(app, "B", [](TestForm&) {});
    addTestForm(app, "A", [&](TestForm& f) {
        f.addTimer("T", 2000, true).Tick = [&] {
            // A is unloaded here while its own Tick is still running.
            for (Form* form : app.Forms()) app.Unload(*form);
            // running() is still true after every form is gone, because the end waits for the
            // handler to return.
            f.count = app.running() ? 1 : 0;  // still inside the handler
            f.note = u"handler finished";
        };
    });
    app.start("A");
    app.Show(app.formNamed("B"));
    app.advance(2000);
    // formNamed returns a Form&, so the cast is needed to read TestForm's members.
    auto& a = static_cast<TestForm&>(app.formNamed("A"));
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(a.note, u"handler finished");
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(app.error());
    EXPECT_TRUE(app.Forms().empty());
    EXPECT_EQ(rec.events.back(), "ended");
}

TEST(Application, ClosingTheLastWindowEndsTheApplication) {
    Application app;
    TestForm& a = addTestForm(app, "A", [](TestForm&) {});
    TestForm& b = addTestForm(app, "B", [](TestForm&) {});
    app.start("A");
    app.Show(b);
    // A close box unloads one form; the run ends only when no form is left, and it ends without an
    // error.
    app.closeBox(a);
    EXPECT_TRUE(app.running());
    app.closeBox(b);
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(app.error());
}

// A form with two timers due together; the first raises an error after it has
// changed one thing.
struct Failing {
    // Each Failing owns its own application, so each test case starts from a fresh run.
    Application app;
    Recorder rec;
    TestForm* a = nullptr;
    // Counts Second's ticks; any count above zero means a handler ran after the error.
    int secondTicks = 0;

    explicit Failing(std::function<void(TestForm&)> fault) {
        app.setObserver(&rec);
        a = &addTestForm(app, "A", [this, fault](TestForm& f) {
            f.addImage("Picture", {0, 0, 100, 100}, "").Click = [&f] { ++f.count; };
            f.addTimer("First", 100, true).Tick = [&f, fault] {
                // note reads "before" if fault throws and "after" if it returns, so tests can see
                // where the handler stopped.
                f.note = u"before";
                fault(f);
                f.note = u"after";
            };
            // Second has the same 100 ms interval as First and is added after it, so both are due
            // at the same time.
            f.addTimer("Second", 100, true).Tick = [this] { ++secondTicks; };
        });
        addTestForm(app, "B", [](TestForm&) {});
        app.start("A");
        app.Show(app.formNamed("B"));
        // Cleared so that tests see only the events that follow the fault.
        rec.events.clear();
    }
};

TEST(Application, ARunTimeErrorStopsTheHandlerIsReportedOnceAndEnds) {
    // DivisionByZero is reported with code 11.
    Failing run([](TestForm&) { throw RuntimeError(ErrorKind::DivisionByZero); });
    run.app.advance(100);
    EXPECT_EQ(run.a->note, u"before");
    EXPECT_EQ(run.secondTicks, 0);  // nothing more runs once the error is raised
    ASSERT_TRUE(run.app.error());
    EXPECT_EQ(run.app.error()->kind(), ErrorKind::DivisionByZero);
    EXPECT_EQ(run.app.error()->code(), 11);
    EXPECT_TRUE(run.app.ended());
    // The error is reported before any unload; then every loaded form is unloaded, in load order,
    // and "ended" comes last.
    EXPECT_EQ(run.rec.events, (Log{"error DivisionByZero", "unloaded A", "unloaded B", "ended"}));

    // After the end, the timers are gone (nextDeadline is empty) and advancing the clock adds no
    // events.
    run.app.advance(1000);
    EXPECT_EQ(run.app.nextDeadline(), std::nullopt);
    EXPECT_EQ(run.rec.events.size(), 4u);
    EXPECT_EQ(run.secondTicks, 0);
}

// Any other exception is this program's own fault: reported once as an
// internal error, and the run ends as cleanly as after a run-time error.
TEST(Application, AnyOtherExceptionIsReportedAsAnInternalErrorAndEnds) {
    // One standard exception, one bad_alloc and one value that is not an exception class each
    // become InternalError, code 51.
    const std::vector<std::function<void(TestForm&)>> faults{
        [](TestForm&) { throw std::logic_error("unknown form"); },
        [](TestForm&) { throw std::bad_alloc(); },
        [](TestForm&) { throw 42; },
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        SCOPED_TRACE("fault " + std::to_string(i));
        // A new Failing for each fault, because the run ends after the first error.
        Failing run(faults[i]);
        run.app.advance(100);
        EXPECT_EQ(run.a->note, u"before");
        EXPECT_EQ(run.secondTicks, 0);
        ASSERT_TRUE(run.app.error());
        EXPECT_EQ(run.app.error()->kind(), ErrorKind::InternalError);
        EXPECT_EQ(run.app.error()->code(), 51);
        EXPECT_EQ(run.rec.events, (Log{"error InternalError", "unloaded A", "unloaded B", "ended"}));
    }
}

TEST(Application, AMissingControlArrayElementEndsTheApplication) {
    ControlArray<Image> pictures;
    Failing run([&pictures](TestForm& f) {
        // Cleared so that the array holds only the three elements added by this call, at indices 0
        // to 2.
        pictures.clear();
        for (int i = 0; i < 3; ++i) pictures.add(i, f.addImage("Row", {0, 0, 10, 10}, "", i));
        pictures(2).Visible = false;
        // Index 3 is one past the highest index, so this raises IndexOutOfRange (code 9) after
        // index 2 has worked.
        pictures(3).Visible = false;
    });
    run.app.advance(100);
    ASSERT_TRUE(run.app.error());
    EXPECT_EQ(run.app.error()->kind(), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(run.app.error()->code(), 9);
    EXPECT_EQ(run.a->note, u"before");
}

// Nothing reads a text past 32767 characters: a longer paste is cut there.
TEST(Application, TypingIsCutAtTheLongestTextABoxHolds) {
    Application app;
    TestForm& f = addTestForm(app, "A", [](TestForm& f) { f.addTextBox("Box", {0, 0, 100, 100}); });
    app.start("A");
    TextBox& box = f.get<TextBox>("Box");
    // Exactly 32767, one more than that, and ten million characters all end at TextBoxMaxLength.
    for (std::size_t length : {std::size_t(32767), std::size_t(32768), std::size_t(10'000'000)}) {
        app.type(box, Text(length, u'7'));
        EXPECT_EQ(box.Text.get().size(), TextBoxMaxLength) << length;
    }
    // A shorter text replaces the cut text instead of being added to it.
    app.type(box, u"12");
    EXPECT_EQ(box.Text.get(), u"12");
}

TEST(Application, NoInputReachesAnEndedApplication) {
    Failing run([](TestForm&) { throw RuntimeError(ErrorKind::Overflow); });
    // A click before the error still reaches the handler, so count becomes 1.
    run.app.click(run.a->get<Image>("Picture"));
    EXPECT_EQ(run.a->count, 1);
    run.app.advance(100);
    EXPECT_TRUE(run.app.ended());
    // After the end, mouse input and Show are ignored: the form stays unloaded and count stays 1.
    run.app.mousePress(*run.a, 50, 50, 1);
    run.app.mouseRelease(*run.a, 50, 50, 1);
    run.app.Show(*run.a);
    EXPECT_FALSE(run.a->loaded());
    EXPECT_EQ(run.a->count, 1);
}

TEST(ControlArray, ElementsByIndexWithinItsBoundsOnly) {
    Application app;
    TestForm& f = addTestForm(app, "A", [](TestForm&) {});
    ControlArray<Image> arr;
    // Added out of order, as a front-to-back layout may list them, with a gap at 4.
    for (int i : {5, 3, 7, 6}) arr.add(i, f.addImage("Row", {0, 0, 10, 10}, "", i));
    // The bounds are the lowest and highest index added, whatever order the elements were added
    // in.
    EXPECT_EQ(arr.lowerBound(), 3);
    EXPECT_EQ(arr.upperBound(), 7);
    for (int i : {3, 5, 6, 7}) {
        ASSERT_EQ(ErrorOf([&] { arr(i); }), std::nullopt) << i;
        EXPECT_EQ(arr(i).index(), i);
    }
    // Item raises like the call operator: 4 lies inside the bounds but has no element, and 2 and 8
    // lie just outside them.
    for (int i : {-1, 2, 4, 8, 32767}) EXPECT_EQ(ErrorOf([&] { arr.Item(i); }), ErrorKind::IndexOutOfRange) << i;
}

}  // namespace
}  // namespace kestrav::testing
