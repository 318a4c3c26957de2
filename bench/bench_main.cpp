// kestrav-bench: the in-process figures (loading, ticks, headless runs) on
// Qt's offscreen platform. Exits 1 when a figure misses its goal.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench/benchmarks.h"

namespace {
// The offscreen platform cannot raise windows and says so at every Show.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains("does not support raise")) return;
    std::fprintf(stderr, "%s%s\n", type == QtDebugMsg ? "" : "qt: ", qPrintable(message));
}
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    bool met = kestrav::bench::benchLoads();
    met &= kestrav::bench::benchTicks();
    met &= kestrav::bench::benchExercise();
    std::printf("%s\n", met ? "every goal met" : "GOALS MISSED");
    return met ? 0 : 1;
}
