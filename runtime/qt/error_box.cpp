/*
 * Shows a run-time error's report in a critical, application-modal message box.
 */
#include "runtime/qt/error_box.h"

#include <QMessageBox>

namespace kestrav::qt {

QString errorMessage(const RuntimeError& error) {
    return QString::fromStdString(error.report());
}

void showErrorBox(const RuntimeError& error) {
    QMessageBox box(QMessageBox::Critical, "Kestrav", errorMessage(error), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // exec() returns only once the box is closed.
    box.exec();
}

}  // namespace kestrav::qt
