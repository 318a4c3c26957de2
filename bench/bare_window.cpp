// The reference for the program's peak memory: a bare Qt window holding the
// pictures the program has decoded by its diagram screen (those of every form
// but the closing one), decoded the same way. Prints its VmHWM in kB once the
// window has been shown for a second.
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<QImage> pictures;
    for (QDirIterator it(":/assets"); it.hasNext();) {
        const QString path = it.next();
        if (QFileInfo(path).fileName().startsWith("Form6")) continue;  // the closing screen is never shown
        QImage image(path);
        if (!image.isNull()) pictures.push_back(image.convertToFormat(QImage::Format_RGB32));
    }
    QWidget window;
    window.setFixedSize(949, 711);  // the largest form, the diagram
    window.show();
    QTimer::singleShot(1000, [&] {
        QFile status("/proc/self/status");
        status.open(QIODevice::ReadOnly);
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:")) std::printf("%ld\n", line.mid(6).trimmed().split(' ').first().toLong());
        std::printf("pictures %zu\n", pictures.size());
        QApplication::quit();
    });
    return QApplication::exec();
}
