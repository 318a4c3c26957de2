// A laid-out line's glyph box gives the line edit's line height to the pixel,
// without shaping the text again, or says it does not know.
#include <QFontMetrics>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "runtime/qt/fonts.h"
#include "runtime/qt/line_ink.h"

namespace kestrav::qt {
namespace {

struct Laid {
    explicit Laid(const QFont& font, const QString& text) : layout(text, font) {
        QTextOption option = layout.textOption();
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }
    QTextLayout layout;
    QTextLine line;
};

// The program's faces at the sizes its boxes use, plain and bold.
std::vector<QFont> faces() {
    std::vector<QFont> fonts;
    for (const char* family : {"MS Sans Serif", "Arial", "Times New Roman"})
        for (const double points : {8.25, 12.0, 13.5, 24.0})
            for (const bool bold : {false, true}) fonts.push_back(toQFont(ControlFont{family, points, bold, false, 204}));
    return fonts;
}

TEST(LineInk, HeightIsTheLineEditsWhereKnown) {
    const QString known[] = {u"0"_qs, u"1512"_qs, u" 116.035696705524"_qs, u"gjpqy ÉÅÑÇ"_qs,
                             u"удължение Й ЁЩ"_qs, u"lo= 100 mm  "_qs, u"[%] |/\\ _"_qs, u"fi ffl ½ ©"_qs};
    for (const QFont& font : faces())
        for (const QString& text : known) {
            const Laid laid(font, text);
            const std::optional<LineInk> ink = inkOf(laid.line, text);
            ASSERT_TRUE(ink.has_value()) << text.toStdString();
            const QRect measured = QFontMetrics(font).boundingRect(text);
            EXPECT_EQ(ink->height, measured.height()) << font.family().toStdString() << " " << font.pixelSize()
                                                      << " " << text.toStdString();
            // The box covers what the line edit's measure covers, give or take rounding.
            const QRect area = ink->area.adjusted(-1, -1, 1, 1);
            EXPECT_TRUE(area.contains(measured)) << text.toStdString() << ": " << area.x() << "," << area.y() << " "
                                                 << area.width() << "x" << area.height() << " against " << measured.x()
                                                 << "," << measured.y() << " " << measured.width() << "x"
                                                 << measured.height();
        }
}

TEST(LineInk, UnknownWhereTheTwoMeasuresMaySeeOtherGlyphs) {
    const QFont font = toQFont(ControlFont{});
    for (const QString& text : {u""_qs, u"e\u0301"_qs, u"a\u00ADb"_qs, u"\u05E9\u05DC\u05D5\u05DD"_qs,
                                u"abc где"_qs, u"x\ty"_qs, u"α и"_qs})
        EXPECT_FALSE(inkOf(Laid(font, text).line, text).has_value()) << text.toStdString();
}

}  // namespace
}  // namespace kestrav::qt
