// Timer timing: when ticks come, in what order, and when they stop. Virtual
// time only; nothing sleeps.
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "runtime/core/scheduler.h"
#include "tests/support/test_form.h"

namespace kestrav::testing {
namespace {

using Ticks = Log;

// An application whose start form "A" has the given timers, each logging its ticks.
struct Clocked {
    Application app;
    Ticks ticks;
    TestForm* form = nullptr;

    explicit Clocked(std::vector<std::tuple<std::string, Long, bool>> timers) {
        form = &addTestForm(app, "A", [this, timers](TestForm& f) {
            for (const auto& [name, interval, enabled] : timers)
                f.addTimer(name, interval, enabled).Tick = [this, name = name] { note(ticks, app, name); };
        });
        app.start("A");
    }
    Timer& timer(const std::string& name) { return form->get<Timer>(name); }
};

TEST(Scheduler, ALateTimerIsDeliveredOnceAndCountsOnFromNow) {
    Application app;
    TestForm& f = addTestForm(app, "F", [](TestForm&) {});
    Timer& a = f.addTimer("A", 100, true);  // on an unloaded form: the app never arms it
    Timer& b = f.addTimer("B", 100, true);
    Scheduler s;
    s.arm(a, 0, 100);
    s.arm(b, 0, 100);
    EXPECT_EQ(s.takeDue(99), nullptr);
    // 350 ms late: three deadlines missed, each timer delivered once, in the order armed.
    EXPECT_EQ(s.takeDue(350), &a);
    EXPECT_EQ(s.takeDue(350), &b);
    EXPECT_EQ(s.takeDue(350), nullptr);
    EXPECT_EQ(s.nextDeadline(), 450);
    s.disarm(a);
    EXPECT_FALSE(s.armed(a));
    EXPECT_TRUE(s.armed(b));
}

TEST(Scheduler, IntervalsBelowTheResolutionTickEvery10Ms) {
    Clocked c({{"T1", 1, true}, {"T15", 15, true}});
    c.app.advance(30);
    EXPECT_EQ(c.ticks, (Ticks{"T1@10", "T15@15", "T1@20", "T1@30", "T15@30"}));
}

TEST(Scheduler, FirstTickOneIntervalAfterLoadThenEveryInterval) {
    Clocked c({{"Fast", 200, true}, {"Slow", 500, true}, {"Off", 100, false}, {"Zero", 0, true}});
    c.app.advance(999);
    EXPECT_EQ(c.ticks, (Ticks{"Fast@200", "Fast@400", "Slow@500", "Fast@600", "Fast@800"}));
    c.ticks.clear();
    c.app.advance(1);
    // Due together: in the order they were armed.
    EXPECT_EQ(c.ticks, (Ticks{"Fast@1000", "Slow@1000"}));
}

TEST(Scheduler, DisablingInItsOwnHandlerStopsAtOnce) {
    Application app;
    Ticks ticks;
    addTestForm(app, "A", [&](TestForm& f) {
        Timer& once = f.addTimer("Once", 10, true);
        once.Tick = [&] {
            note(ticks, app, "Once");
            once.Enabled = false;
        };
    });
    app.start("A");
    app.advance(1000);
    EXPECT_EQ(ticks, (Ticks{"Once@10"}));
}

TEST(Scheduler, ATimerEnabledByAnotherHandlerTicksOneIntervalLater) {
    Clocked c({{"Starter", 250, true}, {"Started", 300, false}});
    c.timer("Starter").Tick = [&] {
        note(c.ticks, c.app, "Starter");
        c.timer("Starter").Enabled = false;
        c.timer("Started").Enabled = true;
    };
    c.app.advance(900);
    EXPECT_EQ(c.ticks, (Ticks{"Starter@250", "Started@550", "Started@850"}));
}

TEST(Scheduler, ReEnablingOrChangingTheIntervalCountsFromThatMoment) {
    Clocked c({{"T", 300, true}});
    c.app.advance(250);
    c.timer("T").Enabled = false;
    c.app.advance(100);
    c.timer("T").Enabled = true;  // at 350
    c.app.advance(400);
    c.timer("T").Interval = 100;  // at 750: counts afresh
    c.app.advance(150);
    EXPECT_EQ(c.ticks, (Ticks{"T@650", "T@850"}));
}

TEST(Scheduler, IntervalZeroNeverTicksUntilGivenOne) {
    Clocked c({{"T", 0, true}});
    c.app.advance(1000);
    EXPECT_TRUE(c.ticks.empty());
    c.timer("T").Interval = 50;
    c.app.advance(100);
    EXPECT_EQ(c.ticks, (Ticks{"T@1050", "T@1100"}));
}

TEST(Scheduler, TicksAreNotQueuedWhenTheLoopFallsBehind) {
    Clocked c({{"T", 100, true}});
    c.app.runDue(1000);  // the loop was busy for a second
    EXPECT_EQ(c.ticks, (Ticks{"T@1000"}));
    EXPECT_EQ(c.app.nextDeadline(), 1100);
    c.app.advance(200);
    EXPECT_EQ(c.ticks, (Ticks{"T@1000", "T@1100", "T@1200"}));
}

TEST(Scheduler, OnlyLoadedFormsTick) {
    Application app;
    Ticks ticks;
    auto layout = [&](const std::string& name) {
        return [&, name](TestForm& f) { f.addTimer("T", 100, true).Tick = [&, name] { note(ticks, app, name); }; };
    };
    addTestForm(app, "A", layout("A"));
    TestForm& b = addTestForm(app, "B", layout("B"));
    app.start("A");
    app.advance(100);
    EXPECT_EQ(ticks, (Ticks{"A@100"}));  // B exists but was never shown

    app.Show(b);
    app.advance(250);
    app.Unload(b);
    app.advance(200);
    app.Show(b);  // at 550: counts from its new load
    app.advance(100);
    EXPECT_EQ(ticks, (Ticks{"A@100", "A@200", "B@200", "A@300", "B@300", "A@400", "A@500", "A@600", "B@650"}));
}

TEST(Scheduler, AFormBehindAnotherKeepsTickingAndItsChangesAreMarked) {
    Application app;
    Ticks ticks;
    addTestForm(app, "Back", [&](TestForm& f) {
        Image& frame = f.addImage("Frame", {100, 100, 300, 300}, "");
        f.addTimer("T", 500, true).Tick = [&] {
            note(ticks, app, "Back");
            frame.Visible = !frame.Visible;
        };
    });
    TestForm& front = addTestForm(app, "Front", [](TestForm&) {});
    app.start("Back");
    Form& back = app.formNamed("Back");
    app.Show(front);
    back.takeDirty();
    app.advance(1000);
    EXPECT_EQ(ticks, (Ticks{"Back@500", "Back@1000"}));
    const auto dirty = back.takeDirty();
    ASSERT_EQ(dirty.size(), 1u);
    EXPECT_TRUE(dirty[0].contains(100, 100) && dirty[0].contains(399, 399));
}

// Time never overflows: a wait past the end of the clock stops at its end, and
// a tick that would fall beyond it never comes.
TEST(Scheduler, TheClockStopsAtItsEnd) {
    constexpr Application::Millis End = std::numeric_limits<Application::Millis>::max();
    Clocked c({{"T", 100, false}});
    c.app.advance(1);
    c.app.advance(End);
    EXPECT_EQ(c.app.now(), End);
    c.timer("T").Enabled = true;
    EXPECT_EQ(c.app.nextDeadline(), std::nullopt);

    Scheduler s;
    s.arm(c.timer("T"), End - 150, 100);
    EXPECT_EQ(s.takeDue(End - 51), nullptr);
    EXPECT_EQ(s.takeDue(End - 50), &c.timer("T"));
    EXPECT_EQ(s.nextDeadline(), std::nullopt);
    EXPECT_EQ(s.takeDue(End), nullptr);
}

}  // namespace
}  // namespace kestrav::testing
