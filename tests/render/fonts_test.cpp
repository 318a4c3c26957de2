// The program draws every text with the faces it ships, never with a font the
// machine happens to have: each font the forms use, the error box's and the
// results page's resolve to the shipped file of their style.
#include <QApplication>
#include <QFontMetricsF>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

#include "runtime/core/application.h"
#include "runtime/core/font_faces.h"
#include "runtime/core/form.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/qt_binding.h"
#include "screens/screens.h"
#include "tests/support/shipped_faces.h"

namespace kestrav::qt {
namespace {

using testing::shippedFileOf;

// The file the face of a family and style is shipped as.
std::string shippedFile(const char* family, bool bold, bool italic) {
    const QString style = bold && italic ? "BoldItalic" : bold ? "Bold" : italic ? "Italic" : "Regular";
    return (QString::fromLatin1(family).remove(' ') + "-" + style + ".ttf").toStdString();
}

TEST(ShippedFonts, EveryFontOfTheFormsIsTheShippedFaceOfItsStyle) {
    Application app;
    registerScreens(app);
    // Option buttons draw in the default font; text boxes in their own.
    auto key = [](const ControlFont& f) { return std::tuple(f.name, f.points, f.bold, f.italic); };
    std::set<decltype(key(ControlFont{}))> seen{key(ControlFont{})};
    std::vector<ControlFont> fonts{ControlFont{}};
    for (const char* name : {"Form1", "Form4", "Form5", "Form6", "Form7", "Form8"}) {
        Form& form = app.formNamed(name);
        app.Show(form);  // loading builds the controls
        for (const Control* control : form.controls())
            if (const auto* box = dynamic_cast<const TextBox*>(control); box && seen.insert(key(box->Font)).second)
                fonts.push_back(box->Font);
    }
    ASSERT_GE(fonts.size(), 4u) << "the forms' fonts were not found";
    for (const ControlFont& wanted : fonts) {
        const QFont font = toQFont(wanted);
        EXPECT_EQ(shippedFileOf(font), shippedFile(standInFace(wanted).family, wanted.bold, wanted.italic))
            << wanted.name << " " << wanted.points << (wanted.bold ? " bold" : "") << (wanted.italic ? " italic" : "");
    }
}

TEST(ShippedFonts, MsSansSerifIsTheShippedSansAtNineTenthsOfItsWidth) {
    const ControlFont classic{"MS Sans Serif", 12, true, false, 204};
    ControlFont arial = classic;
    arial.name = "Arial";
    const QString text = QStringLiteral("210 mm");
    // Hinting may round each glyph's advance to whole pixels; a face set at
    // full width (1.0) or Liberation Sans Narrow's width (0.82) is far off.
    EXPECT_NEAR(QFontMetricsF(toQFont(classic)).horizontalAdvance(text) /
                    QFontMetricsF(toQFont(arial)).horizontalAdvance(text),
                0.9, 0.03);
    EXPECT_EQ(shippedFileOf(toQFont(classic)), shippedFileOf(toQFont(arial)));
}

TEST(ShippedFonts, TheErrorBoxAndMenusAreInTheShippedSansAtThePlatformsSize) {
    const QFont platform = QApplication::font();
    Application app;
    QtBinding binding{app};
    EXPECT_EQ(shippedFileOf(QApplication::font()), "KestravSans-Regular.ttf");
    EXPECT_EQ(QApplication::font().pointSizeF(), platform.pointSizeF());
    EXPECT_EQ(shippedFileOf(QMessageBox().font()), "KestravSans-Regular.ttf");
}

TEST(ShippedFonts, ResultsPageIsTheShippedDejaVuSans) {
    QFont font = pageFont();
    font.setPixelSize(14);
    EXPECT_EQ(shippedFileOf(font), "KestravDejaVuSans.ttf");
    font.setBold(true);
    EXPECT_EQ(shippedFileOf(font), "KestravDejaVuSans-Bold.ttf");
}

}  // namespace
}  // namespace kestrav::qt
