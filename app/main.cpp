// The entry point: reads the command line (its own options only), then shows
// the start form and runs the event loop until the application ends (exit code
// 0; 1 after a run-time error or when no window can be opened; 2 for a command
// line it does not take).
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/results_commands.h"
#include "tools/key/answer_key.h"
#include "tools/key/key_text.h"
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

// Qt ends the process with abort() when its platform cannot start (a display
// that does not answer, an unknown platform), after a generic text. Until the
// window system is up, the platform's own reasons are held back; a fatal
// message then says them plainly and the program exits with status 1.
QtMessageHandler qtHandler = nullptr;
bool windowSystemUp = false;
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<HeldMessage> held;

void reportStartFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (windowSystemUp) {
        qtHandler(type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        held.push_back({type, QString::fromUtf8(context.category ? context.category : ""), message});
        return;
    }
    QStringList reasons;
    for (const HeldMessage& m : held)
        if (m.category.startsWith(QLatin1String("qt.qpa"))) reasons << m.text;
    if (reasons.isEmpty()) reasons << message.section(QLatin1Char('\n'), 0, 0);
    std::fprintf(stderr, "kestrav: cannot open a window: %s\n", qPrintable(reasons.join(QLatin1String("; "))));
    std::fflush(stderr);
    std::_Exit(1);
}

// The window system is up: the messages held back are passed on as they came.
void releaseHeldMessages() {
    windowSystemUp = true;
    for (const HeldMessage& m : held) {
        const QByteArray category = m.category.toUtf8();
        qtHandler(m.type, QMessageLogContext(nullptr, 0, nullptr, category.constData()), m.text);
    }
    held.clear();
}

// The answer key needs no display: the screens run headless in virtual time.
int printKey(const kestrav::CommandLine& line) {
    const bool csv = line.keyFormat == kestrav::CommandLine::KeyFormat::Csv;
    std::vector<kestrav::key::AnswerKey> keys;
    try {
        if (line.keyNumber == "all") {
            for (int variant = 0; variant < 100; ++variant)
                keys.push_back(*kestrav::key::ComputeKey(kestrav::key::VariantNumber(variant)));
        } else {
            const std::string& number = line.keyNumber;
            const bool plain = !number.empty() && number.size() <= 32 &&
                               std::all_of(number.begin(), number.end(), [](char c) { return c > ' ' && c < 0x7f; });
            auto key = plain ? kestrav::key::ComputeKey(number) : std::nullopt;
            if (!key) {
                std::fprintf(stderr, "kestrav: the title screen does not take '%s' as a student number "
                                     "(four or more characters ending in two digits, e.g. 1234)\n",
                             plain ? number.c_str() : "...");
                return 2;
            }
            keys.push_back(*key);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kestrav: the answer key could not be read from the exercise: %s\n", failure.what());
        return 1;
    }
    const std::string out = csv                ? kestrav::key::KeyCsv(keys)
                            : keys.size() == 1 ? kestrav::key::KeyText(keys.front())
                                               : kestrav::key::CompactKeyText(keys);
    std::fputs(out.c_str(), stdout);
    return std::ferror(stdout) ? 1 : 0;
}

int runExercise(const char* programName) {
    if (!haveDisplay()) {
        std::fprintf(stderr, "kestrav: cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY "
                             "is set); run it in a desktop session or under Xvfb.\n");
        return 1;
    }
    // Only the program's name reaches Qt: none of its own options apply.
    int qtArgc = 1;
    char* qtArgv[] = {const_cast<char*>(programName), nullptr};
    qtHandler = qInstallMessageHandler(reportStartFailure);
    QApplication qtApp(qtArgc, qtArgv);
    releaseHeldMessages();
    QApplication::setApplicationName("Kestrav");
    QApplication::setApplicationVersion(KESTRAV_VERSION);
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
    kestrav::addResultsCommands(binding, app);
    app.start(kestrav::StartForm);
    if (app.ended()) return binding.exitCode();
    return QApplication::exec();
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const kestrav::CommandLine line = kestrav::ParseCommandLine(arguments);
    switch (line.action) {
    case kestrav::CommandLine::Action::ShowHelp:
        std::fputs(kestrav::UsageText().c_str(), stdout);
        return 0;
    case kestrav::CommandLine::Action::ShowVersion:
        std::fputs(kestrav::VersionText().c_str(), stdout);
        return 0;
    case kestrav::CommandLine::Action::PrintKey:
        return printKey(line);
    case kestrav::CommandLine::Action::Refuse:
        std::fprintf(stderr, "kestrav: %s\nTry 'kestrav --help'.\n", line.error.c_str());
        return 2;
    case kestrav::CommandLine::Action::RunExercise:
        break;
    }
    return runExercise(argc > 0 ? argv[0] : "kestrav");
}
