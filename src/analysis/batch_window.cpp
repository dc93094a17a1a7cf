#include "analysis/batch_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QVariant>

#include <set>
#include <string>

#include "analysis/analysis_window.h"
#include "analysis/batch_dialog.h"
#include "analysis/batch_output.h"
#include "analysis/gif_progress_window.h"
#include "analysis/weirdgif.h"
#include "app/canvas_widget.h"
#include "app/desk.h"
#include "app/main_window.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {

// The folder of the last batch of this run, offered again by the next one.
constexpr const char* kFolderProperty = "vextoBatchFolder";

}  // namespace

BatchWindow::BatchWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZarnoWa"));
    setWindowTitle(QStringLiteral("Why titles ?"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    move(0, 40);
}

void BatchWindow::showPicture(const QImage& container) {
    picture_ = container;
    resize(container.size());
    if (!isVisible()) show();
    raise();
    repaint();
}

void BatchWindow::paintEvent(QPaintEvent*) {
    paintThroughCanvas(this, [&](Canvas& c) {
        if (!picture_.isNull()) c.putBitmap(0, 0, picture_);
    });
}

void runBatchOutputCommand(MainWindow& window, Desk& desk) {
    const QVariant last = window.property(kFolderProperty);
    BatchDialog dialog(desk, &window, last.isValid() ? last.toString() : QDir::currentPath());
    if (dialog.exec() != QDialog::Accepted) return;
    window.setProperty(kFolderProperty, dialog.folder());

    ProgramState& program = desk.program();
    program.attackIndication = dialog.attackIndication();
    if (AnalysisWindow* open = findAnalysisWindow(window)) open->view()->update();  // its field shows the side too

    // The batch marks its pictures on a list of its own: the analyses on screen stay as they
    // are. The settings it leaves behind are shown by the wizard next time.
    ProgramState batch;
    batch.analysis = program.analysis;
    batch.attackIndication = program.attackIndication;
    batch.batchPhase = program.batchPhase;

    const Session& s = desk.session();
    const int width = dialog.pictureWidth();
    const std::size_t total = s.actions.size() + s.roster.size();
    std::size_t started = 0;

    BatchWindow container(window.deskArea()->viewport());
    // Between files the program handles its events; the progress window is modal, so
    // nothing else takes input meanwhile.
    GifProgressWindow progress(&window);
    GifProgress& counter = gifProgressOf(window);
    counter.advance = [&progress] { progress.advance(); };

    BatchHooks hooks;
    hooks.exportStarting = [&](const std::string& path, int w, int h) {
        ++started;
        BatchPictureInputs in;
        in.sport = s.sport;
        in.attackIndication = batch.attackIndication;
        in.insertMode = s.recording.insertMode;
        in.phase = batch.batchPhase;
        in.roster = &s.roster;
        in.actions = &s.actions;
        progress.setCountLine(QStringLiteral("Arquivo %1 de %2").arg(started).arg(total));
        progress.startFile(path, w, h);
        container.showPicture(renderBatchContainer(width, in, batch.marks));
    };
    hooks.exportFinished = [&progress] {
        progress.stop();
        QCoreApplication::processEvents();
    };
    const BatchResult result = runBatchOutput(s, batch, dialog.prefix(), width, utf8(dialog.folder()), counter, hooks);
    counter.advance = nullptr;
    program.analysis = batch.analysis;
    program.batchPhase = batch.batchPhase;
    progress.hide();
    container.hide();

    if (!result.ok) {
        const std::set<std::string> kept(result.files.begin(), result.files.end());
        std::string after = "A saída em lote parou neste arquivo; ";
        if (kept.empty()) after += "nenhum arquivo foi gravado.";
        else if (kept.size() == 1) after += "o arquivo já gravado está completo.";
        else after += "os " + std::to_string(kept.size()) + " arquivos já gravados estão completos.";
        desk.prompter().message(MessageIcon::Error, "Saída em Lote", result.error + "\n" + after);
    }
}

}  // namespace vexto
