// The binding's real widgets: text-box frames, typing and mouse into the
// model, the model back into the widgets, and option buttons by mouse and keys.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "runtime/qt/form_painter.h"
#include "runtime/qt/qt_binding.h"
#include "runtime/qt/text_box_widget.h"
#include "tests/support/test_form.h"

namespace kestrav::qt {
namespace {

using testing::showTestForm;
using testing::TestForm;

class WidgetsTest : public ::testing::Test {
protected:
    Application app;
    QtBinding binding{app};

    FormWindow& window() { return *binding.windowOf(app.form<TestForm>()); }
    template <class W>
    W* widget(const Control* c) { return dynamic_cast<W*>(window().widgetFor(c)); }
    QColor pixel(int x, int y) { return window().grab().toImage().pixelColor(x, y); }
};

TEST_F(WidgetsTest, TextBoxFramesFollowBorderStyleAndAppearance) {
    // Three boxes in a row, 40 x 20 pixels each, at x = 10, 60 and 110.
    TextBox *flat = nullptr, *sunken = nullptr, *bare = nullptr;
    auto& form = showTestForm(app, [&](TestForm& f) {
        flat = &f.addTextBox("Flat", {150, 150, 600, 300});
        flat->Appearance = 0;
        sunken = &f.addTextBox("Sunken", {900, 150, 600, 300});
        bare = &f.addTextBox("Bare", {1650, 150, 600, 300});
        bare->BorderStyle = 0;
        bare->BackColor = 0xFFC0C0;
    });
    EXPECT_EQ(window().size(), QSize(200, 100));
    EXPECT_EQ(window().widgetFor(sunken)->geometry(), QRect(60, 10, 40, 20));
    struct Probe { int x, y; QColor expected; };
    const QColor back(0xC0, 0xC0, 0xFF);
    for (const Probe& p : {Probe{10, 10, Qt::black}, Probe{49, 29, Qt::black}, Probe{11, 11, Qt::white},
                           Probe{60, 10, QColor(0x80, 0x80, 0x80)}, Probe{61, 11, QColor(0x40, 0x40, 0x40)},
                           Probe{98, 28, QColor(0xD4, 0xD0, 0xC8)}, Probe{62, 12, Qt::white},
                           Probe{110, 10, back}, Probe{149, 29, back}})
        EXPECT_EQ(pixel(p.x, p.y), p.expected) << p.x << "," << p.y;

    // A blinking frame: the model's BorderStyle reaches the widget after the event.
    app.dispatch([&] {
        flat->BorderStyle = 0;
        bare->BorderStyle = 1;
    });
    binding.runDue();
    EXPECT_EQ(pixel(10, 10), QColor(Qt::white));
    EXPECT_EQ(pixel(110, 10), QColor(0x80, 0x80, 0x80));
    (void)form;
}

TEST_F(WidgetsTest, TypingReachesTheModelAndTheModelReachesTheBox) {
    TextBox* box = nullptr;
    showTestForm(app, [&](TestForm& f) { box = &f.addTextBox("Text1", {150, 150, 900, 300}); });
    auto* edit = widget<QLineEdit>(box);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "12");
    // A Cyrillic letter, as typed with the wrong keyboard layout.
    QKeyEvent cyrillic(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf16(u"\u0416"));
    QApplication::sendEvent(edit, &cyrillic);
    EXPECT_EQ(box->Text.get(), u"12\u0416");  // 16-bit units unchanged

    app.dispatch([&] { box->Text = u"lo= 100 mm"; });
    binding.runDue();
    EXPECT_EQ(edit->text(), QString("lo= 100 mm"));

    app.dispatch([&] { box->Visible = false; });
    binding.runDue();
    EXPECT_TRUE(edit->isHidden());
}

// After a tick, a widget follows its own control's changes, and a picture's
// stand-in follows the form's: it can take the focus once nothing covers it.
TEST_F(WidgetsTest, AfterATickWidgetsFollowWhatChanged) {
    TextBox *still = nullptr, *changed = nullptr;
    Image *cover = nullptr, *covered = nullptr;
    showTestForm(app, [&](TestForm& f) {
        still = &f.addTextBox("Still", {150, 150, 600, 300});
        changed = &f.addTextBox("Changed", {900, 150, 600, 300});
        cover = &f.addImage("Cover", {1500, 1500, 300, 300}, "");
        covered = &f.addImage("Covered", {1500, 1500, 300, 300}, "");
        covered->Click = [] {};
        covered->access.role = AccessRole::Button;
    });
    QWidget* coveredWidget = window().widgetFor(covered);
    ASSERT_NE(coveredWidget, nullptr);
    EXPECT_EQ(coveredWidget->focusPolicy(), Qt::NoFocus);

    app.dispatch([&] {
        changed->Text = u"42";
        cover->Visible = false;
    });
    binding.runDue();
    // A box shows its text through its line edit once made, else its painted face.
    auto shownText = [&](const Control* c) {
        QWidget* w = window().widgetFor(c);
        if (auto* edit = dynamic_cast<QLineEdit*>(w)) return edit->text();
        if (auto* face = dynamic_cast<TextBoxWidget*>(w)) return face->text();
        return QString("(no widget)");
    };
    EXPECT_EQ(shownText(changed), QString("42"));
    EXPECT_EQ(shownText(still), QString());
    EXPECT_EQ(coveredWidget->focusPolicy(), Qt::TabFocus);
}

// The window paints the pictures: a repaint under a picture's stand-in (each
// frame of an animation) costs the stand-in no paint event of its own.
TEST_F(WidgetsTest, APicturesStandInIsNeverPainted) {
    Image* button = nullptr;
    showTestForm(app, [&](TestForm& f) {
        button = &f.addImage("Button", {150, 150, 1500, 1500}, "");
        button->Click = [] {};
        button->access.role = AccessRole::Button;
    });
    QWidget* standIn = window().widgetFor(button);
    ASSERT_NE(standIn, nullptr);
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } count;
    standIn->installEventFilter(&count);
    window().grab(standIn->geometry());
    app.dispatch([&] { button->Visible = false; });
    binding.runDue();
    app.dispatch([&] { button->Visible = true; });
    binding.runDue();
    window().grab();
    EXPECT_TRUE(standIn->isVisible());
    EXPECT_EQ(count.paints, 0);
}

TEST_F(WidgetsTest, EveryMouseButtonOnATextBoxRaisesMouseDownAndMouseUp) {
    TextBox* box = nullptr;
    std::vector<std::tuple<char, int, int, Single, Single>> events;
    showTestForm(app, [&](TestForm& f) {
        box = &f.addTextBox("Text1", {150, 150, 900, 300});
        box->MouseDown = [&](Integer b, Integer s, Single x, Single y) { events.emplace_back('D', b, s, x, y); };
        box->MouseUp = [&](Integer b, Integer s, Single x, Single y) { events.emplace_back('U', b, s, x, y); };
    });
    auto* edit = widget<QLineEdit>(box);
    EXPECT_EQ(edit->contextMenuPolicy(), Qt::NoContextMenu);
    QTest::mousePress(edit, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 5));
    QTest::mouseRelease(edit, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 5));
    QTest::mousePress(edit, Qt::LeftButton, Qt::ControlModifier, QPoint(2, 3));
    QTest::mouseRelease(edit, Qt::LeftButton, Qt::ControlModifier, QPoint(2, 3));
    const std::vector<std::tuple<char, int, int, Single, Single>> expected{
        {'D', 2, 1, 150, 75}, {'U', 2, 1, 150, 75}, {'D', 1, 2, 30, 45}, {'U', 1, 2, 30, 45}};
    EXPECT_EQ(events, expected);
}

TEST_F(WidgetsTest, OptionButtonsSelectByClickAndArrowKeysButNotByFocus) {
    OptionButton *a = nullptr, *b = nullptr, *hidden = nullptr;
    std::vector<std::string> clicks;
    showTestForm(app, [&](TestForm& f) {
        a = &f.addOptionButton("OptionA", {150, 150, 1200, 300});
        a->TabIndex = 0;
        a->Click = [&] { clicks.push_back("A"); };
        b = &f.addOptionButton("OptionB", {150, 600, 1200, 300});
        b->TabIndex = 2;
        b->Click = [&] { clicks.push_back("B"); };
        hidden = &f.addOptionButton("OptionC", {150, 1050, 1200, 300});
        hidden->TabIndex = 1;
        hidden->Value = true;
        hidden->Visible = false;
    });
    auto* wa = widget<QRadioButton>(a);
    auto* wb = widget<QRadioButton>(b);
    // The hidden selected member keeps both visible ones unselected at start.
    EXPECT_FALSE(wa->isChecked());
    EXPECT_FALSE(wb->isChecked());
    EXPECT_TRUE(clicks.empty());

    QTest::keyClick(wa, Qt::Key_Down);
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
    EXPECT_TRUE(b->Value.get());
    EXPECT_FALSE(hidden->Value.get());
    EXPECT_TRUE(wb->isChecked());

    QTest::keyClick(wb, Qt::Key_Up);
    QTest::mouseClick(wb, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A", "B"}));
    EXPECT_FALSE(wa->isChecked());
    EXPECT_TRUE(wb->isChecked());
}

// An option button looks like a radio button that fills its background, also
// where its caption lies past its edge (the confirmation's buttons): a
// caption that cannot show is not drawn, and nothing else moves.
TEST_F(WidgetsTest, OptionButtonsLookLikeFilledRadioButtons) {
    struct Case {
        const char* what;
        Single width;
        bool checked;
    };
    for (const Case c : {Case{"narrower than its caption", 255, false}, Case{"narrow, selected", 255, true},
                         Case{"with its caption", 1200, false}}) {
        Application caseApp;
        QtBinding caseBinding{caseApp};
        OptionButton* option = nullptr;
        showTestForm(caseApp, [&](TestForm& f) {
            option = &f.addOptionButton("Option1", {150, 150, c.width, 375});
            option->Caption = "da";
            option->BackColor = 0xFFFF80;
            option->Value = c.checked;
        });
        auto* shown = dynamic_cast<QRadioButton*>(caseBinding.windowOf(caseApp.form<TestForm>())->widgetFor(option));
        ASSERT_NE(shown, nullptr) << c.what;
        QRadioButton plain(shown->text());
        plain.setFont(shown->font());
        plain.setPalette(shown->palette());
        plain.setAutoFillBackground(true);
        plain.setChecked(shown->isChecked());
        plain.resize(shown->size());
        // A child and a window grab into different formats.
        EXPECT_EQ(shown->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  plain.grab().toImage().convertToFormat(QImage::Format_RGB32))
            << c.what;
    }
}

// The start box's line edit is opaque, so Qt paints the window around it, a
// region with a hole, which the window paints a rectangle at a time: the
// pictures and shapes come out as the painted layer alone draws them.
TEST_F(WidgetsTest, AWindowPaintedAroundItsLineEditShowsItsWholeLayer) {
    TextBox* start = nullptr;
    auto& form = showTestForm(app, [&](TestForm& f) {
        start = &f.addTextBox("Start", {600, 300, 1500, 375});
        f.addShape("Ring", {150, 600, 450, 450}, 3).BorderWidth = 3;
        f.addImage("Picture", {0, 0, 6000, 6000}, "Form6_Image1");
    });
    QLineEdit* editor = dynamic_cast<QLineEdit*>(window().widgetFor(start));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->testAttribute(Qt::WA_OpaquePaintEvent));
    QImage shown(window().size(), QImage::Format_RGB32);
    window().render(&shown);
    QImage layer(shown.size(), QImage::Format_RGB32);
    {
        QPainter painter(&layer);
        paint(painter, form, binding.pictures());
    }
    const QRegion around = QRegion(shown.rect()) - editor->geometry();
    for (const QRect& r : around) EXPECT_EQ(shown.copy(r), layer.copy(r)) << r.x() << "," << r.y();
}

}  // namespace
}  // namespace kestrav::qt
