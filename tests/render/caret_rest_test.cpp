// A caret left alone stops blinking and stays shown; a key starts it again,
// and the platform's blinking comes back when the binding goes.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "runtime/qt/caret_rest.h"
#include "runtime/qt/keyboard_watch.h"

namespace kestrav::qt {
namespace {

// Longer than the blinking looked at before it.
constexpr int RestAfterMs = 1500;

struct FocusedBox {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    FocusedBox() {
        window.resize(200, 60);
        box->setGeometry(10, 10, 180, 30);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        box->setFocus();
        QApplication::processEvents();
    }
    QImage look() { return box->grab().toImage(); }
};

// The looks of the box every 100 ms over `ms`, one of each kind.
std::vector<QImage> looksOver(FocusedBox& b, int ms) {
    std::vector<QImage> looks;
    for (int t = 0; t <= ms; t += 100) {
        const QImage look = b.look();
        if (std::find(looks.begin(), looks.end(), look) == looks.end()) looks.push_back(look);
        QTest::qWait(100);
    }
    return looks;
}

TEST(CaretRest, StopsBlinkingShownAndWakesOnAKey) {
    const int platform = QApplication::cursorFlashTime();
    ASSERT_GT(platform, 0) << "the platform's caret should blink";
    FocusedBox b;
    ASSERT_TRUE(b.box->hasFocus());
    QImage resting;
    {
        CaretRest rest(RestAfterMs);
        // The program's input, told as the binding tells it.
        KeyboardWatch watch([](bool) {}, [&rest] { rest.wake(); });
        QApplication::instance()->installEventFilter(&watch);
        const auto blinking = looksOver(b, platform + 100);
        ASSERT_EQ(blinking.size(), 2u) << "the caret blinks at first";
        QTest::qWait(RestAfterMs);
        ASSERT_TRUE(rest.resting());
        const auto rested = looksOver(b, platform + 100);
        ASSERT_EQ(rested.size(), 1u) << "a resting caret does not blink";
        resting = rested.front();
        EXPECT_NE(std::find(blinking.begin(), blinking.end(), resting), blinking.end());

        QTest::keyClick(b.box, Qt::Key_5);
        EXPECT_FALSE(rest.resting());
        EXPECT_EQ(QApplication::cursorFlashTime(), platform);
        EXPECT_EQ(b.box->text(), "5");
        b.box->clear();
        QTest::qWait(RestAfterMs + 500);  // room for a late timer on a busy machine
        EXPECT_TRUE(rest.resting()) << "it rests again after the key";
    }
    EXPECT_EQ(QApplication::cursorFlashTime(), platform) << "the platform's blinking is back";
    b.box->clearFocus();
    EXPECT_NE(b.look(), resting) << "the resting caret was shown, not hidden";
}

}  // namespace
}  // namespace kestrav::qt
