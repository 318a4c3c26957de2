// The title screen as the program shows it: the real window grabbed after start.
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "runtime/qt/qt_binding.h"
#include "screens/Form1.h"
#include "screens/screens.h"

namespace kestrav::qt {
namespace {

class Form1Render : public ::testing::Test {
protected:
    Form1Render() {
        registerScreens(app);
        app.start(StartForm);
    }
    FormWindow& window() { return *binding.windowOf(app.form<Form1>()); }
    QImage shot() { return window().grab().toImage(); }
    // The decoded picture's own pixel, for comparison with the screen.
    QColor picturePixel(const char* name, int x, int y) {
        const QImage* picture = binding.pictures().find(name);
        return picture ? picture->pixelColor(x, y) : QColor();
    }

    Application app;
    QtBinding binding{app};
};

TEST_F(Form1Render, WindowHasTheFormsClientSizeAndCaption) {
    EXPECT_EQ(window().size(), QSize(768, 576));
    EXPECT_EQ(window().windowTitle(), QString("Form1"));
}

TEST_F(Form1Render, PicturesStandWhereTheLayoutPutsThem) {
    const QImage image = shot();
    struct Probe { const char* picture; int pictureX, pictureY, left, top; };
    // Title background at the top-left and bottom-left, the animation's first
    // frame at (424, 72), the prompt at (360, 480).
    for (const Probe& p : {Probe{"Form1_Image1", 40, 40, 0, 0}, Probe{"Form1_Image1", 20, 560, 0, 0},
                           Probe{"Form1_Image120", 160, 120, 424, 72}, Probe{"Form1_Image120", 5, 5, 424, 72},
                           Probe{"Form1_Image3", 100, 20, 360, 480}}) {
        const QColor expected = picturePixel(p.picture, p.pictureX, p.pictureY);
        ASSERT_TRUE(expected.isValid()) << p.picture << " is missing";
        EXPECT_EQ(image.pixelColor(p.left + p.pictureX, p.top + p.pictureY), expected) << p.picture;
    }
}

TEST_F(Form1Render, AnimationShowsTheNextFrameAfterATick) {
    app.advance(500);
    const QImage image = shot();
    const QColor frame119 = picturePixel("Form1_Image119", 160, 120);
    ASSERT_TRUE(frame119.isValid());
    // The two frames differ somewhere; a few probes across the machine find it.
    bool differs = false;
    for (int y = 20; y < 240 && !differs; y += 10)
        for (int x = 20; x < 320; x += 10) {
            EXPECT_EQ(image.pixelColor(424 + x, 72 + y), picturePixel("Form1_Image119", x, y));
            differs = differs || picturePixel("Form1_Image119", x, y) != picturePixel("Form1_Image120", x, y);
        }
    EXPECT_TRUE(differs) << "frames 119 and 120 look the same";
}

TEST_F(Form1Render, EntryBoxIsAFocusedWhiteSunkenBoxAtItsPlace) {
    const QImage image = shot();
    // 53 x 28 pixels at (584, 488).
    EXPECT_EQ(image.pixelColor(584 + 45, 488 + 14), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(584, 488), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(585, 489), QColor(0x40, 0x40, 0x40));
    auto* edit = dynamic_cast<QLineEdit*>(window().focusWidget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), QRect(584, 488, 53, 28));
    EXPECT_EQ(edit->font().pixelSize(), 16);
    EXPECT_TRUE(edit->font().bold());
}

}  // namespace
}  // namespace kestrav::qt
