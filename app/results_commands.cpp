/*
 * Adds two commands to the diagram screen's window. Each reads the current results and does
 * nothing while the screen has written none. Otherwise it builds the results page and either
 * writes it as a PDF at a path the user picks or sends it to a printer the user picks. Dialogs and
 * warnings are parented to the window the command ran from. A failure only shows a warning and
 * leaves the exercise running.
 */
#include "app/results_commands.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "runtime/qt/page_painter.h"
#include "screens/Form8.h"
#include "screens/results_page.h"

namespace kestrav {

namespace {

// Today's date as two-digit day, two-digit month and four-digit year joined by dots.
std::optional<Results> resultsNow(Application& app) {
    return ReadResults(app, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString());
}

// A file name offered for the page: the student number's letters and digits only.
QString suggestedPath(const Results& results) {
    // Anything but letters and digits is dropped, so 'AB/12' gives kestrav-AB12.pdf; an empty
    // result falls back to a fixed name.
    QString number;
    for (QChar c : QString::fromStdString(results.number))
        if (c.isLetterOrNumber()) number += c;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no documents folder is reported or it does not exist.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("kestrav-%1.pdf").arg(number.isEmpty() ? QStringLiteral("rezultati") : number));
}

void saveResults(Application& app, QWidget& window) {
    const auto results = resultsNow(app);
    if (!results) return;  // the screen has not written its values yet
    QString path = QFileDialog::getSaveFileName(&window, QStringLiteral("Запазване на резултатите"),
                                                suggestedPath(*results), QStringLiteral("PDF (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    // Adds .pdf only when the name has no suffix: 'x' becomes 'x.pdf', but 'x.txt' is written as
    // given.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    // writePdf returns an error text, empty on success; the warning shows it beside the path.
    const QString error = qt::writePdf(ResultsPage(*results), path);
    if (error.isEmpty()) return;
    QMessageBox::warning(&window, QStringLiteral("Kestrav"),
                         QStringLiteral("Резултатите не бяха записани във файла\n%1\n\n%2\n\n"
                                        "Изберете друго място. Упражнението продължава.")
                             .arg(QDir::toNativeSeparators(path), error));
}

void printResults(Application& app, QWidget& window) {
    const auto results = resultsNow(app);
    if (!results) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &window);
    dialog.setWindowTitle(QStringLiteral("Печат на резултатите"));
    // Cancelling the dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    if (!qt::printPage(ResultsPage(*results), printer))
        QMessageBox::warning(&window, QStringLiteral("Kestrav"),
                             QStringLiteral("Резултатите не бяха отпечатани: принтерът не можа да започне.\n"
                                            "Упражнението продължава."));
}

}  // namespace

// Both lambdas hold app by reference, so app must outlive the binding's commands.
void addResultsCommands(qt::QtBinding& binding, Application& app) {
    binding.addFormCommand(Form8::Name, {QStringLiteral("Запази резултатите като PDF…"), QKeySequence::Save,
                                         [&app](QWidget& window) { saveResults(app, window); }});
    binding.addFormCommand(Form8::Name, {QStringLiteral("Отпечатай резултатите…"), QKeySequence::Print,
                                         [&app](QWidget& window) { printResults(app, window); }});
}

}  // namespace kestrav
