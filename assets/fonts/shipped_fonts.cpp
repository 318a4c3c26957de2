/*
 * Registers each TrueType face under the ':/fonts' resources with Qt's font database, once per
 * process. It reports true only if every face was taken and at least one existed.
 */
#include "assets/fonts/shipped_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>

namespace kestrav::fonts {

namespace {

bool registerAll() {
    bool all = true;
    int faces = 0;
    QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (it.hasNext()) {
        const QResource face(it.next());
        // Stored uncompressed, the face is read where the program holds it.
        const QByteArray data = face.compressionAlgorithm() == QResource::NoCompression
                                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size())
                                    : face.uncompressedData();
        if (QFontDatabase::addApplicationFontFromData(data) < 0) all = false;
        ++faces;
    }
    // An empty resource folder gives false.
    return all && faces > 0;
}

}  // namespace

bool registerShippedFonts() {
    // The static runs registerAll on the first call only; later calls return that first outcome,
    // so a failure is never retried.
    static const bool registered = registerAll();
    return registered;
}

}  // namespace kestrav::fonts
