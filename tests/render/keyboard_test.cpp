// The desktop's keyboard access: Tab reaches a picture with a Click handler,
// Return clicks it through the model, the focus ring shows while the keyboard
// is in use and goes with the mouse, and screen readers get names and roles.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "runtime/qt/qt_binding.h"
#include "tests/support/test_form.h"

namespace kestrav::qt {
namespace {

using testing::showTestForm;
using testing::TestForm;

// A box at (10, 10) and a check picture at (100, 10), 40 x 20 pixels each, on
// a grey ground; a wrong answer asks for the box again.
class KeyboardTest : public ::testing::Test {
protected:
    Application app;
    QtBinding binding{app};
    TextBox* box = nullptr;
    Image* check = nullptr;
    Image* words = nullptr;
    int clicks = 0;

    KeyboardTest() {
        showTestForm(app, [this](TestForm& f) {
            box = &f.addTextBox("Answer", {150, 150, 600, 300});
            box->access.name = u"answer";
            check = &f.addImage("Check", {1500, 150, 600, 300}, "");
            check->access = {AccessRole::Button, u"check"};
            check->Click = [this] {
                ++clicks;
                app.requestFocus(*box);
            };
            words = &f.addImage("Words", {1500, 900, 600, 300}, "");
            f.addImage("Ground", {0, 0, 3000, 1500}, "");
        });
        window().show();
        window().activateWindow();
        QApplication::setActiveWindow(&window());
        window().widgetFor(box)->setFocus();
    }
    FormWindow& window() { return *binding.windowOf(app.form<TestForm>()); }
    QColor pixel(int x, int y) { return window().grab().toImage().pixelColor(x, y); }
};

TEST_F(KeyboardTest, TabReachesThePictureAndReturnClicksItThroughTheModel) {
    QWidget* picture = window().widgetFor(check);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(window().widgetFor(words), nullptr) << "a decorative picture has no stand-in";
    QTest::keyClick(window().widgetFor(box), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picture);
    EXPECT_EQ(app.focus(), check);

    QTest::keyClick(picture, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    // The handler asked for the box: the focus is there once the event is shown.
    EXPECT_EQ(QApplication::focusWidget(), window().widgetFor(box));
    QTest::keyClick(window().widgetFor(box), Qt::Key_Tab);
    QTest::keyClick(picture, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);

    // Hidden, the picture is no stop: Tab stays on the box.
    app.dispatch([&] { check->Visible = false; });
    binding.runDue();
    QTest::keyClick(window().widgetFor(box), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window().widgetFor(box));
}

TEST_F(KeyboardTest, TheFocusRingShowsWhileTheKeyboardIsInUse) {
    const QColor ground = pixel(97, 20);
    QTest::keyClick(window().widgetFor(box), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window().widgetFor(check));
    // White, black, black, white, just outside the picture's left edge at x = 100.
    EXPECT_EQ(pixel(96, 20), QColor(Qt::white));
    EXPECT_EQ(pixel(97, 20), QColor(Qt::black));
    EXPECT_EQ(pixel(98, 20), QColor(Qt::black));
    EXPECT_EQ(pixel(99, 20), QColor(Qt::white));
    QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(180, 80));
    EXPECT_EQ(pixel(97, 20), ground) << "a mouse user sees the screen as designed";
}

TEST_F(KeyboardTest, ScreenReadersGetTheModelsNamesAndRoles) {
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(window().widgetFor(check));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Button);
    EXPECT_EQ(picture->text(QAccessible::Name), "check");
    ASSERT_NE(picture->actionInterface(), nullptr);
    picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(window().widgetFor(box));
    EXPECT_EQ(answer->text(QAccessible::Name), "answer");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window())->role(), QAccessible::Window);
}

}  // namespace
}  // namespace kestrav::qt
