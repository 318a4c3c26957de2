#include "runtime/qt/error_box.h"

#include <QMessageBox>

namespace kestrav::qt {

QString errorMessage(const RuntimeError& error) {
    return QString("Run-time error %1: %2").arg(error.code()).arg(QString::fromLatin1(errorKindName(error.kind())));
}

void showErrorBox(const RuntimeError& error) {
    QMessageBox box(QMessageBox::Critical, "Kestrav", errorMessage(error), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace kestrav::qt
