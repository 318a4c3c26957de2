#pragma once
// Which shipped face (assets/fonts, embedded under ":/fonts") Qt draws a font
// with: the resolved face is matched to a shipped file by its 'head' table,
// which carries the file's revision and checksum, so an installed font of the
// same family or another version never passes for a shipped one.
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QRawFont>
#include <QString>
#include <string>

namespace kestrav::testing {

// The shipped file's name, or an empty string if the font resolves elsewhere.
inline std::string shippedFileOf(const QFont& font) {
    const QByteArray head = QRawFont::fromFont(font).fontTable("head");
    if (head.isEmpty()) return {};
    QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        if (QRawFont(file, 12).fontTable("head") == head) return QFileInfo(file).fileName().toStdString();
    }
    return {};
}

}  // namespace kestrav::testing
