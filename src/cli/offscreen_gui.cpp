#include "cli/offscreen_gui.h"

#include <cstdlib>
#include <iostream>

namespace vexto::cli {

int& OffscreenGui::prepare(int& argc) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt's own notes (a missing runtime folder, font fallbacks) are not ours to print:
    // stderr keeps to the one line of a failure.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) std::cerr << text.toStdString() << "\n";
    });
    return argc;
}

OffscreenGui::OffscreenGui() : app_(prepare(argc_), argv_) {}

}  // namespace vexto::cli
