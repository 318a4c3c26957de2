// The entry point: shows the start form and runs the event loop until the
// application ends (exit code 0; 1 after a run-time error).
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "runtime/core/application.h"
#include "runtime/qt/qt_binding.h"
#include "screens/screens.h"

namespace {
bool haveDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    if (!haveDisplay()) {
        std::fprintf(stderr, "kestrav: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                             "run it in a desktop session or under Xvfb.\n");
        return 1;
    }
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName("Kestrav");
    // Wayland shells find the menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTRAV_APP_ID));
    // X11 task bars and window lists that read a window's own icon show the menu's.
    QIcon windowIcon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icon")).entryInfoList()) windowIcon.addFile(file.filePath());
    QApplication::setWindowIcon(windowIcon);
    // The application ends when its last form unloads, not when Qt sees no window.
    QApplication::setQuitOnLastWindowClosed(false);

    kestrav::Application app;
    kestrav::registerScreens(app);
    kestrav::qt::QtBinding binding(app);
    app.start(kestrav::StartForm);
    if (app.ended()) return binding.exitCode();
    const int code = QApplication::exec();
    return code;
}
