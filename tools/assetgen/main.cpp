// assetgen OUTDIR [NAME...]: renders every registered picture (or only the named
// ones, or those whose name starts with a given prefix ending in '*') into
// OUTDIR/<name>.jpg at its exact size, and into OUTDIR/2x/<name>.jpg at twice
// that size for high-density screens (the browser's srcset).
// assetgen --icons OUTDIR: draws the application icon at every size into
// OUTDIR/kestrav-<size>.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <utility>

#include "app_icon.h"
#include "jpeg_writer.h"
#include "registry.h"
#include "render.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: assetgen OUTDIR [NAME|PREFIX*]...\n       assetgen --icons OUTDIR\n");
        return 2;
    }
    if (args.first() == QLatin1String("--icons")) {
        if (args.size() != 2) {
            std::fprintf(stderr, "usage: assetgen --icons OUTDIR\n");
            return 2;
        }
        return assetgen::writeAppIcons(args[1]) ? 0 : 1;
    }
    const QString outDir = args.first();
    const QStringList wanted = args.mid(1);
    QDir().mkpath(outDir + "/2x");

    auto isWanted = [&](const QString& name) {
        if (wanted.isEmpty()) return true;
        for (const QString& w : wanted) {
            if (w.endsWith('*') ? name.startsWith(w.chopped(1)) : name == w) return true;
        }
        return false;
    };

    int written = 0;
    for (const auto& picture : assetgen::pictures()) {
        if (!isWanted(picture.file)) continue;
        for (const auto& [scale, folder] : {std::pair{1, QString()}, std::pair{2, QStringLiteral("/2x")}}) {
            const QString path = outDir + folder + "/" + picture.file + ".jpg";
            const QString error = assetgen::writeJpeg(assetgen::render(picture, scale), path);
            if (!error.isEmpty()) {
                std::fprintf(stderr, "assetgen: cannot write %s: %s\n", qPrintable(path), qPrintable(error));
                return 1;
            }
        }
        ++written;
    }
    std::printf("assetgen: %d pictures written to %s\n", written, qPrintable(outDir));
    return written > 0 ? 0 : 1;
}
