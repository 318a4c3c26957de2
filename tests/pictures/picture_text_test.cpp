// Renders every picture the way assetgen does and checks each text the drawing
// helpers report against the legibility rules: the lowercase (or the digits) at
// least the smallest height, enough contrast to the ground behind the text, and
// the text inside its picture.
#include <QDir>
#include <QFontMetricsF>
#include <QImageReader>
#include <QGuiApplication>
#include <QRawFont>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "legibility.h"
#include "registry.h"
#include "render.h"
#include "rich_text.h"
#include "tests/support/shipped_faces.h"

namespace assetgen {
namespace {

using legibility::DrawnText;

struct Rendered {
    const Picture* picture;
    QImage image;
    std::vector<DrawnText> texts;
};

const std::vector<Rendered>& everyPicture() {
    static const std::vector<Rendered> all = [] {
        std::vector<Rendered> out;
        for (const Picture& picture : pictures()) {
            Rendered r{&picture, {}, {}};
            legibility::setTextListener([&](const DrawnText& t) { r.texts.push_back(t); });
            r.image = render(picture);
            legibility::setTextListener({});
            out.push_back(std::move(r));
        }
        return out;
    }();
    return all;
}

bool hasLowercase(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLower(); });
}
bool hasDigit(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

// The ground behind a text: the median colour, by lightness, of its box (the
// strokes of the letters cover far less than half of it).
QColor groundBehind(const QImage& image, const QRectF& box) {
    const QRect r = box.toAlignedRect().intersected(image.rect());
    std::vector<QColor> pixels;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) pixels.push_back(image.pixelColor(x, y));
    if (pixels.empty()) return Qt::white;
    auto middle = pixels.begin() + std::ptrdiff_t(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](const QColor& a, const QColor& b) { return a.lightnessF() < b.lightnessF(); });
    return *middle;
}

TEST(PictureText, EveryPictureReportsItsText) {
    // The rules only hold where the helpers report; the captions, headings and buttons must.
    for (const char* file : {"Form7_Image4", "Form7_Image25", "Form7_Image28", "Form8_Image25", "Form7", "Form1_Image1"}) {
        const auto& all = everyPicture();
        const auto it = std::find_if(all.begin(), all.end(), [&](const Rendered& r) { return r.picture->file == file; });
        ASSERT_NE(it, all.end()) << file;
        EXPECT_FALSE(it->texts.empty()) << file;
    }
}

TEST(PictureText, LowercaseAndDigitsAreAtLeastTheSmallestHeight) {
    for (const Rendered& r : everyPicture()) {
        for (const DrawnText& t : r.texts) {
            const QFontMetricsF fm(t.font);
            if (hasLowercase(t.text)) {
                EXPECT_GE(fm.xHeight(), legibility::kMinXHeight - 0.05)
                    << qPrintable(r.picture->file) << ": «" << qPrintable(t.text) << "» at " << t.font.pixelSize() << " px";
            } else if (hasDigit(t.text)) {
                EXPECT_GE(fm.tightBoundingRect(QStringLiteral("0")).height(), legibility::kMinXHeight - 0.05)
                    << qPrintable(r.picture->file) << ": «" << qPrintable(t.text) << "» at " << t.font.pixelSize() << " px";
            }
        }
    }
}

TEST(PictureText, TextStandsOutFromItsGround) {
    for (const Rendered& r : everyPicture()) {
        for (const DrawnText& t : r.texts) {
            if (t.text.trimmed().isEmpty()) continue;
            const QColor ground = groundBehind(r.image, t.box);
            EXPECT_GE(legibility::contrast(t.ink, ground), legibility::kMinContrast)
                << qPrintable(r.picture->file) << ": «" << qPrintable(t.text) << "» " << qPrintable(t.ink.name())
                << " on " << qPrintable(ground.name());
        }
    }
}

TEST(PictureText, TextLiesInsideItsPicture) {
    for (const Rendered& r : everyPicture()) {
        const QRectF picture(QPointF(0, 0), QSizeF(r.picture->size));
        for (const DrawnText& t : r.texts) {
            if (t.text.trimmed().isEmpty()) continue;
            EXPECT_TRUE(picture.contains(t.glyphs))
                << qPrintable(r.picture->file) << ": «" << qPrintable(t.text) << "» glyphs at " << t.glyphs.x() << ","
                << t.glyphs.y() << " " << t.glyphs.width() << "x" << t.glyphs.height();
        }
    }
}

TEST(PictureText, EveryTextIsSetInAShippedFaceOfItsStyle) {
    // Whatever the machine has installed, a picture's text is drawn from the
    // faces shipped in assets/fonts, in the weight and slant it asks for.
    std::set<QString> checked;
    for (const Rendered& r : everyPicture()) {
        for (const DrawnText& t : r.texts) {
            if (!checked.insert(t.font.toString()).second) continue;
            // The file's own weight and slant: a face Qt slants or emboldens
            // itself stands for a shipped face that is missing.
            const std::string file = kestrav::testing::shippedFileOf(t.font);
            const QRawFont face(QStringLiteral(":/fonts/") + QString::fromStdString(file), 12);
            ASSERT_TRUE(face.isValid()) << qPrintable(r.picture->file) << ": «" << qPrintable(t.text) << "» in "
                                        << qPrintable(QRawFont::fromFont(t.font).familyName());
            EXPECT_EQ(face.weight() >= QFont::Bold, t.font.bold()) << file << " for " << qPrintable(t.font.toString());
            EXPECT_EQ(face.style() != QFont::StyleNormal, t.font.italic()) << file << " for " << qPrintable(t.font.toString());
        }
    }
    EXPECT_GE(checked.size(), 10u);
}

TEST(PictureText, ContrastFollowsTheStandardRatio) {
    EXPECT_NEAR(legibility::contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(legibility::contrast(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(legibility::contrast(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

TEST(PictureText, MarkupKeepsTheWordsAndSetsQuantitiesApart) {
    const QFont words = QFont(legibility::kSans);
    EXPECT_EQ(rich::plain(QStringLiteral("на образеца {l_0} =")), QStringLiteral("на образеца l0 ="));
    const auto runs = rich::runs(QStringLiteral("a {Δl = l_0}"), words);
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[0].font.family(), words.family());
    EXPECT_FALSE(runs[1].font.italic()) << "Δ is upright";
    EXPECT_TRUE(runs[2].font.italic()) << "the letter is italic";
    EXPECT_GT(runs.back().drop, 0) << "the index sits below the line";
}

TEST(PictureFiles, EveryPictureHasATwiceAsLargeTwin) {
    const QDir assets(QStringLiteral(KESTRAV_ASSETS_DIR));
    const QStringList normal = assets.entryList({QStringLiteral("*.jpg")}, QDir::Files);
    const QStringList large = QDir(assets.filePath(QStringLiteral("2x"))).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    EXPECT_EQ(normal, large) << "the same pictures at both sizes";
    EXPECT_EQ(normal.size(), qsizetype(pictures().size()));
    for (const QString& file : normal) {
        const QSize size = QImageReader(assets.filePath(file)).size();
        EXPECT_EQ(QImageReader(assets.filePath(QStringLiteral("2x/") + file)).size(), size * 2) << qPrintable(file);
    }
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) {
    // Drawn off screen, as assetgen draws them; also when the tests are only listed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
