// vexto-cli batch: the batch output of a session, one GIF per action and per player.
#include "analysis/marked_events.h"
#include "cli/commands.h"
#include "files/session_file.h"
#include "model/ports.h"
#include "model/program_state.h"
#include "model/session.h"

// Qt after the model: Qt defines `slots` as a macro.
#include <QGuiApplication>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "analysis/batch_output.h"
#include "analysis/weirdgif.h"

namespace vexto::cli {

namespace {

// A load asks nothing that a command line could answer; messages go nowhere.
class SilentPrompter : public Prompter {
public:
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    Answer askYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
    void message(MessageIcon, const std::string&, const std::string&) override {}
    std::optional<std::string> chooseOpenFile(const FileDialogSpec&) override { return std::nullopt; }
    std::optional<std::string> chooseSaveFile(const FileDialogSpec&) override { return std::nullopt; }
    void openDocument(const std::string&) override {}
};

bool loadSession(const std::string& path, Session& s, std::string& error) {
    SessionData data;
    if (!readSessionFile(path, data, error)) return false;
    SilentPrompter prompter;
    SessionObserver observer;
    SystemTimeSource time;
    Ports ports{prompter, observer, time};
    s.sessionFileName = path;
    applySessionData(s, ports, std::move(data));
    return true;
}

struct OffscreenGui {
    int argc = 1;
    char name[10] = "vexto-cli";
    char* argv[2] = {name, nullptr};
    QGuiApplication app;
    OffscreenGui() : app((prepare(), argc), argv) {}
    static void prepare() {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Qt's own notes (a missing runtime folder, font fallbacks) are not ours to print:
        // stderr keeps to the one line of a failure.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtFatalMsg) std::cerr << text.toStdString() << "\n";
        });
    }
};

}  // namespace

int runBatch(const Args& args) {
    std::optional<std::string> session, prefix;
    std::optional<long long> width;
    std::string dir;
    std::uint32_t attack = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            if (session) return usageError("batch: argumento a mais: " + a);
            session = a;
            continue;
        }
        if (i + 1 >= args.size()) return usageError("batch: falta o valor de " + a);
        const std::string& v = args[++i];
        if (a == "--prefix") {
            prefix = v;
        } else if (a == "--width") {
            char* end = nullptr;
            errno = 0;
            const long long w = std::strtoll(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || errno != 0 || !std::isdigit(static_cast<unsigned char>(v.back())) ||
                w < kBatchMinWidth || w > kBatchMaxWidth)
                return usageError("batch: largura inválida: " + v + " (de " + std::to_string(kBatchMinWidth) +
                                  " a " + std::to_string(kBatchMaxWidth) + ")");
            width = w;
        } else if (a == "--attack") {
            if (v == "left") attack = 0;
            else if (v == "right") attack = 1;
            else if (v == "none") attack = 2;
            else return usageError("batch: --attack deve ser left, right ou none");
        } else if (a == "--dir") {
            dir = v;
        } else {
            return usageError("batch: opção desconhecida: " + a);
        }
    }
    if (!session) return usageError("batch: informe SESSION.vxs");
    if (!prefix) return usageError("batch: falta --prefix");
    if (!width) return usageError("batch: falta --width");

    Session s;
    std::string error;
    if (!loadSession(*session, s, error)) {
        std::cerr << "vexto-cli: " << error << "\n";
        return 1;
    }
    OffscreenGui gui;
    ProgramState state;
    state.attackIndication = attack;
    GifProgress progress;
    const BatchResult r = runBatchOutput(s, state, *prefix, *width, dir, progress);
    if (!r.ok) {
        std::cerr << "vexto-cli: " << r.error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace vexto::cli
