// A text box is painted until the student reaches it, then becomes a line
// edit in its place: it looks the same either way, the first click puts the
// cursor where it lands, the first key is typed, Tab keeps the model's order,
// and a screen reader is told the same role, name and text.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "runtime/qt/qt_binding.h"
#include "runtime/qt/text_box_widget.h"
#include "tests/support/test_form.h"

namespace kestrav::qt {
namespace {

using testing::showTestForm;
using testing::TestForm;

// At 15 units a pixel (the test form's 3000 x 1500 client area is 200 x 100 pixels), the upper box
// starts at pixel (10, 10) and the lower at (10, 50), the two origins the look test compares.
constexpr Rect UpperBox{150, 150, 2700, 360}, LowerBox{150, 750, 2700, 360};  // 180 x 24 pixels

// One application with its binding. The binding is declared after the application so that it is
// built after it and can take it as its argument.
struct Session {
    Application app;
    QtBinding binding{app};

    // Dereferences without a check, so it is only valid after showTestForm has built and shown the
    // TestForm.
    FormWindow& window() { return *binding.windowOf(app.form<TestForm>()); }
    QWidget* widgetFor(const Control* c) { return window().widgetFor(c); }
    // A box has one widget at a time, either its painted face or its line edit. Each cast yields
    // nullptr for the other kind, so a test tells a box's state by which of the two is non-null.
    TextBoxWidget* face(const Control* c) { return dynamic_cast<TextBoxWidget*>(widgetFor(c)); }
    QLineEdit* editor(const Control* c) { return dynamic_cast<QLineEdit*>(widgetFor(c)); }
    // Focus and key tests call this before their input. The look test skips it because it only
    // grabs pixels.
    void activate() {
        window().activateWindow();
        QApplication::setActiveWindow(&window());
    }
};

// Per the case labels, alignment 0 is left, 1 right and 2 centred; appearance 0 is flat and 1
// sunken.
struct LookCase {
    const char* what;
    int alignment;
    int appearance;
    const char16_t* text;
};

TEST(TextBoxFace, PaintsExactlyAsItsLineEdit) {
    const LookCase cases[] = {
        {"left, sunken", 0, 1, u"12.5"},
        {"centred, flat", 2, 0, u" 116.035696705524"},
        {"centred, sunken, Cyrillic", 2, 1, u"ε [%] удължение"},
        {"right, sunken", 1, 1, u"lo= 100 mm"},
        {"wider than the box, centred", 2, 1, u"0123456789 0123456789 0123456789 0123456789"},
        {"empty", 2, 1, u""},
        // A flat frame is filled before the text unless the text may reach it.
        {"left, flat", 0, 0, u"12.5"},
        {"wider than the box, flat", 2, 0, u"0123456789 0123456789 0123456789 0123456789"},
        {"empty, flat", 2, 0, u""},
    };
    for (const LookCase& c : cases) {
        // A fresh session per case, so no focus or widget from an earlier case carries over.
        Session s;
        TextBox *edited = nullptr, *painted = nullptr;
        showTestForm(s.app, [&](TestForm& f) {
            // Loops over the addresses of both pointers so that both boxes get identical
            // properties and differ only in position. The edited box is added first, in the upper
            // place.
            for (TextBox** box : {&edited, &painted}) {
                *box = &f.addTextBox(box == &edited ? "Edited" : "Painted", box == &edited ? UpperBox : LowerBox);
                (*box)->Alignment = c.alignment;
                (*box)->Appearance = c.appearance;
                (*box)->Text = c.text;
                (*box)->Font.points = 12;
                (*box)->BackColor = 0xE0FFFF;
                (*box)->ForeColor = 0x800000;
            }
        });
        // The upper box took the focus at the start: a line edit, here without the focus.
        QLineEdit* edit = s.editor(edited);
        ASSERT_NE(edit, nullptr) << c.what;
        // Without the focus the line edit paints no cursor, as the face never does, so the two can
        // match pixel for pixel.
        edit->clearFocus();
        ASSERT_NE(s.face(painted), nullptr) << c.what << ": a box nobody reached is painted";
        const QImage shot = s.window().grab().toImage();
        // Both copies are 180 x 24 pixels taken at the boxes' pixel origins, so every pixel of the
        // two boxes must match.
        EXPECT_EQ(shot.copy(10, 10, 180, 24), shot.copy(10, 50, 180, 24)) << c.what;
    }
}

TEST(TextBoxFace, TheFirstClickInACentredBoxPutsTheCursorWhereItLands) {
    Session s;
    TextBox* centred = nullptr;
    int downs = 0, ups = 0;
    showTestForm(s.app, [&](TestForm& f) {
        // Start is added first and takes the initial focus, so Centred (TabIndex 1) begins as a
        // painted face.
        f.addTextBox("Start", UpperBox);
        centred = &f.addTextBox("Centred", LowerBox);
        centred->TabIndex = 1;
        centred->Alignment = 2;
        centred->Text = u"12345";
        // The counters show that the face-to-editor swap in the middle of the click still raises
        // exactly one MouseDown and one MouseUp.
        centred->MouseDown = [&](Integer, Integer, Single, Single) { ++downs; };
        centred->MouseUp = [&](Integer, Integer, Single, Single) { ++ups; };
    });
    s.activate();
    TextBoxWidget* face = s.face(centred);
    ASSERT_NE(face, nullptr);
    // The first point nearer the boundary between "123" and "45" than any
    // other, as the painted box places its text: in the middle of the box.
    QPoint at(0, 12);
    while (at.x() < face->width() && face->offsetAt(at) != 3) at.rx()++;
    // The loop stops on the first x that maps to offset 3; one more pixel moves the point off that
    // edge and into the offset-3 span.
    at.rx()++;
    // A left-placed text would put this boundary near the left edge, well under 60 of the box's
    // 180 pixels.
    ASSERT_GT(at.x(), 60) << "the text is centred";
    // Through the window, as the window system delivers it: the release goes where the press went.
    QWindow* handle = s.window().windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, face->mapTo(&s.window(), at));
    // The face is replaced by the line edit between the press and the release, which goes to the
    // same window point.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, face->mapTo(&s.window(), at));
    QLineEdit* edit = s.editor(centred);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->cursorPosition(), 3);
    // The line edit takes over the face's exact rectangle, so nothing moves when the swap happens.
    EXPECT_EQ(edit->geometry(), face->geometry());
    EXPECT_TRUE(face->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // Both Qt's focus and the model's focus move to the box.
    EXPECT_EQ(s.app.focus(), centred);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    // The second click goes to the line edit itself: the cursor follows it.
    QTest::mouseClick(edit, Qt::LeftButton, {}, at - QPoint(20, 0));
    // Twenty pixels to the left, the editor's cursor lands where the face would have placed it,
    // which is before offset 3.
    EXPECT_EQ(edit->cursorPosition(), face->offsetAt(at - QPoint(20, 0)));
    EXPECT_LT(edit->cursorPosition(), 3);
    EXPECT_EQ(downs, 2);
}

TEST(TextBoxFace, TypingIntoABoxThatNeverHadTheFocus) {
    Session s;
    TextBox* box = nullptr;
    showTestForm(s.app, [&](TestForm& f) {
        f.addTextBox("Start", UpperBox);
        box = &f.addTextBox("Answer", LowerBox);
        box->TabIndex = 1;
    });
    s.activate();
    TextBoxWidget* face = s.face(box);
    ASSERT_NE(face, nullptr);
    // The keys go to the face because no line edit exists yet. The first key makes one, and both
    // keys still reach the text.
    QTest::keyClicks(face, "42");
    EXPECT_EQ(box->Text.get(), u"42");
    QLineEdit* edit = s.editor(box);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString("42"));
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(s.app.focus(), box);
}

TEST(TextBoxFace, TabAndShiftTabGoThroughPaintedBoxesInTheModelsOrder) {
    Session s;
    TextBox *first = nullptr, *second = nullptr, *third = nullptr;
    showTestForm(s.app, [&](TestForm& f) {
        // First is added before the others and given no TabIndex; it holds the focus at the start.
        // Third is added before Second, so Tab must follow TabIndex and not the order of adding.
        first = &f.addTextBox("First", {150, 150, 900, 300});
        third = &f.addTextBox("Third", {1200, 150, 900, 300});
        third->TabIndex = 2;
        second = &f.addTextBox("Second", {150, 750, 900, 300});
        second->TabIndex = 1;
        second->Text = u"old";
    });
    s.activate();
    ASSERT_NE(s.editor(first), nullptr);
    ASSERT_NE(s.face(second), nullptr);
    ASSERT_NE(s.face(third), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QLineEdit* edit = s.editor(second);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // Tab selects the whole of the reached box's text.
    EXPECT_EQ(edit->selectedText(), QString("old")) << "Tab selects a box's text, as in any line edit";
    EXPECT_EQ(s.app.focus(), second);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), s.editor(third));
    EXPECT_EQ(s.app.focus(), third);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Compared by pointer: going back reuses the same line edit made for Second rather than
    // building another.
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(s.app.focus(), second);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // From Second, one Tab reaches Third and the next wraps round to First.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), s.editor(first)) << "round to the first";
}

// A painted box and a line edit with the same name and text say the same.
TEST(TextBoxFace, ScreenReadersHearThePaintedBoxAsTheLineEdit) {
    Session s;
    TextBox *edited = nullptr, *painted = nullptr, *locked = nullptr;
    showTestForm(s.app, [&](TestForm& f) {
        edited = &f.addTextBox("Edited", {150, 150, 1200, 300});
        painted = &f.addTextBox("Painted", {150, 600, 1200, 300});
        locked = &f.addTextBox("Locked", {1500, 600, 1200, 300});
        // All three share the name and text. Locked differs only in its Locked flag, set below.
        for (TextBox* box : {edited, painted, locked}) {
            box->access.name = u"length";
            box->Text = u" 116.04";
        }
        locked->Locked = true;
    });
    // Edited took the focus at start, so it has a line edit; Painted still has its face.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(s.editor(edited));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(s.face(painted));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_EQ(face->role(), line->role());
    for (const auto t : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        EXPECT_EQ(face->text(t), line->text(t)) << t;
    // Only these four state flags are compared, not the whole state.
    const QAccessible::State faceState = face->state(), lineState = line->state();
    EXPECT_EQ(faceState.focusable, lineState.focusable);
    EXPECT_EQ(faceState.editable, lineState.editable);
    EXPECT_EQ(faceState.readOnly, lineState.readOnly);
    EXPECT_EQ(faceState.selectableText, lineState.selectableText);
    ASSERT_NE(face->textInterface(), nullptr);
    // The text interface returns the full text, leading space included.
    EXPECT_EQ(face->textInterface()->text(0, face->textInterface()->characterCount()), QString(" 116.04"));
    EXPECT_EQ(face->textInterface()->cursorPosition(), line->textInterface()->cursorPosition());
    // Each widget's global origin is subtracted so that character rectangles and probe points
    // compare in the widget's own coordinates. Both boxes are 80 x 20 pixels.
    const QPoint faceAt = s.face(painted)->mapToGlobal(QPoint()), lineAt = s.editor(edited)->mapToGlobal(QPoint());
    for (int i : {0, 3, 6}) {
        EXPECT_EQ(face->textInterface()->characterRect(i).translated(-faceAt),
                  line->textInterface()->characterRect(i).translated(-lineAt)) << i;
        // Probes at x 0, 24 and 48 pixels, at height 10, the middle of the 20-pixel box.
        EXPECT_EQ(face->textInterface()->offsetAtPoint(faceAt + QPoint(8 * i, 10)),
                  line->textInterface()->offsetAtPoint(lineAt + QPoint(8 * i, 10))) << i;
    }

    QAccessibleInterface* lockedFace = QAccessible::queryAccessibleInterface(s.face(locked));
    EXPECT_TRUE(lockedFace->state().readOnly);
    EXPECT_FALSE(lockedFace->state().editable);

    // Asked for the focus, the box becomes its line edit and takes it.
    s.activate();
    ASSERT_NE(face->actionInterface(), nullptr);
    // The face's own set-focus action, not a click, has to trigger the swap to a line edit.
    face->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    ASSERT_NE(s.editor(painted), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), s.editor(painted));
}

}  // namespace
}  // namespace kestrav::qt
