// A run-time error escaping a handler is reported once, in a modal box titled
// "Kestrav" with its code and kind; closing the box ends the application with
// every window closed.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "runtime/core/conversions.h"
#include "runtime/qt/qt_binding.h"
#include "tests/support/test_form.h"

namespace kestrav::qt {
namespace {

TEST(ErrorBox, ReportsTheErrorOnceAndClosingItEndsTheApplication) {
    Application app;
    QtBinding binding{app};
    int ticks = 0;
    testing::showTestForm(app, [&ticks](testing::TestForm& f) {
        // Two timers fail on the same tick; only the first error is reported.
        for (const char* name : {"Timer1", "Timer2"})
            f.addTimer(name, 100, true).Tick = [&ticks] {
                ++ticks;
                IntegerAdd(32767, 1);
            };
    });
    ASSERT_NE(binding.windowOf(app.form<testing::TestForm>()), nullptr);

    QStringList seen;
    // Closes the box from inside its own modal loop, as a student would.
    std::function<void()> closeBox = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, closeBox);
            return;
        }
        seen << box->windowTitle() << box->text();
        box->accept();
    };
    QTimer::singleShot(10, closeBox);
    app.advance(100);

    EXPECT_EQ(ticks, 1);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], "Kestrav");
    EXPECT_TRUE(seen[1].contains("6")) << seen[1].toStdString();
    EXPECT_TRUE(seen[1].contains("Overflow")) << seen[1].toStdString();
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(app.Forms().empty());
    EXPECT_EQ(binding.windowOf(app.form<testing::TestForm>()), nullptr);
    EXPECT_EQ(binding.exitCode(), 1);
}

}  // namespace
}  // namespace kestrav::qt
