// The results page as a PDF: its text read back with pdftotext, its look with
// pdftoppm, against the diagram screen's values; the window's commands.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "runtime/qt/page_painter.h"
#include "runtime/qt/qt_binding.h"
#include "screens/results_page.h"
#include "tests/support/exercise_driver.h"

namespace kestrav::testing {
namespace {

// Starts the program, waits up to 30 seconds and returns its standard output even when it failed;
// a timeout or nonzero exit is only a non-fatal failure that carries the error output, so the test
// goes on and reports what it then finds.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// Each run reads the results for one variant with a fixed date and writes them to a PDF in a fresh
// temporary folder; an empty string from writePdf means the file was written.
class ResultsPdf : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        d.reachDiagram(v);
        const auto read = ReadResults(d.app, "13.12.2026");
        ASSERT_TRUE(read);
        results = *read;
        path = dir.filePath("results.pdf");
        ASSERT_EQ(qt::writePdf(ResultsPage(results), path), QString());
    }
    // The parameter's last digit and its tens make the variant: 45 gives Variant{5, 4}, 99 gives
    // Variant{9, 9}.
    Variant v{GetParam() % 10, GetParam() / 10};
    ExerciseDriver d;
    Results results;
    QTemporaryDir dir;
    QString path;
};

TEST_P(ResultsPdf, OnePageWithTheScreensValues) {
    EXPECT_EQ(results.number, v.number());
    EXPECT_EQ(results.initialLength, std::to_string(v.length()) + " mm");
    EXPECT_EQ(results.stress, std::to_string(v.stress()) + " MPa");
    // pdfinfo pads its field names, so the exact run of spaces after "Pages:" belongs to the
    // match.
    EXPECT_TRUE(run("pdfinfo", {path}).contains("Pages:           1"));
    const QString text = QString::fromUtf8(run("pdftotext", {"-layout", path, "-"}));
    for (const char* fixed : {"Факултетен номер:", "Дата:", "Напрежение σ:", "Начална дължина", "Крива на пълзене",
                              "време t, h", "относителна деформация ε, %", "Δl, mm", "ε, %", "13.12.2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(fixed))) << fixed;
    EXPECT_TRUE(text.contains(QString::fromStdString(results.number)));
    EXPECT_TRUE(text.contains(QString::fromStdString(results.stress)));
    EXPECT_TRUE(text.contains(QString::fromStdString(results.initialLength)));
    // Each table row reads as on the screen: number, hours, elongation, strain.
    for (int row = 0; row < 10; ++row) {
        const std::size_t r = std::size_t(row);
        // A space then "+" allows one or more spaces between columns, as -layout spaces them; only
        // the strain is regex-escaped, and the closing \b keeps a strain such as "1.2" from
        // matching the start of "1.25".
        const QString line = QStringLiteral("%1 +%2 +%3 +%4\\b")
                                 .arg(row + 1)
                                 .arg(QString::fromStdString(results.hours[r]), QString::fromStdString(results.elongations[r]),
                                      QRegularExpression::escape(QString::fromStdString(results.strains[r])));
        EXPECT_TRUE(text.contains(QRegularExpression(line))) << line.toStdString() << "\n" << text.toStdString();
    }
}

TEST_P(ResultsPdf, PointsDrawnWhereTheStrainsFall) {
    // At 100 dpi the 210 mm page width is 210 / 25.4 * 100 ≈ 826.8 pixels, which the check allows
    // within 2.
    constexpr int dpi = 100;
    run("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", path, dir.filePath("page")});
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 210.0 / 25.4 * dpi, 2);
    // Millimetres to pixels, truncated: 25.4 mm gives 100.
    auto pixel = [&](page::Point mm) { return QPoint(int(mm.x / 25.4 * dpi), int(mm.y / 25.4 * dpi)); };
    // The curve's blue within a millimetre of each point, and not half way up the plot between them.
    auto blueNear = [&](page::Point mm) {
        const QPoint centre = pixel(mm);
        // An 11 x 11 pixel square, about 1.3 mm each way at 100 dpi; a pixel counts as the curve's
        // blue when its blue exceeds its red by more than 60.
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx) {
                const QColor c = page.pixelColor(centre + QPoint(dx, dy));
                if (c.blue() > c.red() + 60) return true;
            }
        return false;
    };
    for (int row = 0; row < 10; ++row) {
        const double strain = std::stod(results.strains[std::size_t(row)]);
        // The rows stand 168 hours apart; the second probe lies half a step later, at 84 hours,
        // and a third of axisTop higher in strain, where the curve between two points should not
        // pass.
        const page::Point at = DiagramPoint(results, 168.0 * row, strain);
        EXPECT_TRUE(blueNear(at)) << "row " << row;
        EXPECT_FALSE(blueNear(DiagramPoint(results, 168.0 * row + 84, strain + std::stod(results.axisTop) / 3)))
            << "above row " << row;
    }
}

// Parameters 0, 45 and 99 give the variants {0, 0}, {5, 4} and {9, 9}.
INSTANTIATE_TEST_SUITE_P(Variants, ResultsPdf, ::testing::Values(0, 45, 99));

TEST(ResultsPdfFile, AFileThatCannotBeWrittenSaysWhyAndKeepsTheOldOne) {
    ExerciseDriver d;
    d.reachDiagram(Variant{0, 0});
    const auto results = ReadResults(d.app, "13.12.2026");
    ASSERT_TRUE(results);
    // A non-empty return is the reason for the failure.
    EXPECT_NE(qt::writePdf(ResultsPage(*results), "/nonexistent-kestrav-folder/results.pdf"), QString());
    // A folder in the file's place: nothing written, the folder untouched.
    QTemporaryDir dir;
    // The folder's own path is the target.
    EXPECT_NE(qt::writePdf(ResultsPage(*results), dir.path()), QString());
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST(ResultsCommands, TheDiagramWindowCarriesItsCommands) {
    // Unstarted, so the binding and the Form8 command exist before d.start() runs; only Form8's
    // window should then carry an action.
    ExerciseDriver d(ExerciseDriver::Unstarted{});
    qt::QtBinding binding(d.app);
    int runs = 0;
    binding.addFormCommand("Form8", {"Запази", QKeySequence::Save, [&](QWidget&) { ++runs; }});
    d.start();
    d.reachDiagram(Variant{0, 0});
    QWidget* title = binding.windowOf(d.app.formNamed("Form1"));
    QWidget* diagram = binding.windowOf(d.app.formNamed("Form8"));
    ASSERT_TRUE(title && diagram);
    EXPECT_TRUE(title->actions().isEmpty());
    ASSERT_EQ(diagram->actions().size(), 1);
    QAction* save = diagram->actions().front();
    EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(save->text(), QString::fromUtf8("Запази"));
    save->trigger();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kestrav::testing
