// The program's real timer, on the event loop it finds: GLib's (Qt's own
// choice here), and, run again with QT_NO_GLIB=1, Qt's plain Unix loop.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "runtime/qt/wake_timer.h"

namespace kestrav::qt {
namespace {

using std::chrono::milliseconds;

TEST(WakeTimer, ServesOnTheLoopItFinds) {
    const bool noGlib = std::getenv("QT_NO_GLIB") != nullptr;
    WakeTimer timer([] {});
    EXPECT_EQ(timer.onGlib(), !noGlib);
}

TEST(WakeTimer, WakesOnceNoEarlierThanItsLatestArming) {
    int calls = 0;
    QElapsedTimer clock;
    qint64 calledAt = -1;
    WakeTimer timer([&] {
        ++calls;
        calledAt = clock.elapsed();
    });
    clock.start();
    timer.start(milliseconds(400));
    timer.start(milliseconds(40));  // the later arming replaces the earlier
    EXPECT_TRUE(timer.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 2000));
    EXPECT_GE(calledAt, 40);
    EXPECT_FALSE(timer.isActive());
    QTest::qWait(450);
    EXPECT_EQ(calls, 1) << "one call per arming";

    timer.start(milliseconds(30));
    timer.stop();
    EXPECT_FALSE(timer.isActive());
    QTest::qWait(100);
    EXPECT_EQ(calls, 1) << "a stopped timer does not call";
}

// The binding arms the timer again from its own call, at every wake-up.
TEST(WakeTimer, ArmsAgainFromItsOwnCall) {
    int calls = 0;
    WakeTimer* self = nullptr;
    WakeTimer timer([&] {
        if (++calls < 3) self->start(milliseconds(0));
    });
    self = &timer;
    timer.start(milliseconds(10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 3; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(calls, 3);
}

// A loop opened from elsewhere (a context menu, a dialog) still gets wake-ups:
// the exercise's timers go on while it is open.
TEST(WakeTimer, WakesInsideALoopOpenedFromElsewhere) {
    QEventLoop menu;
    bool menuOpen = false, menuClosed = false;
    int callsInMenu = 0;
    WakeTimer timer([&] {
        callsInMenu += menuOpen;
        menu.quit();
    });
    QTimer::singleShot(0, [&] {
        timer.start(milliseconds(20));
        QTimer::singleShot(1000, &menu, &QEventLoop::quit);
        menuOpen = true;
        menu.exec();
        menuOpen = false;
        menuClosed = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuClosed; }, 3000));
    EXPECT_EQ(callsInMenu, 1);
}

}  // namespace
}  // namespace kestrav::qt
