/*
 * Hosts the analysis picture in an MDI subwindow, with free functions that find, open and export
 * it. The client is an AnalysisView that paints through paintPicture. paintPicture reads the
 * desk's session and program at paint time and picks the markers or heatmap painter by mode_. Desk
 * signals and the context-menu choice only schedule repaints. picture() runs the same paintPicture
 * into an image, which exportAnalysisWindow writes as a GIF. A window whose close was accepted is
 * flagged closing_, and the find, show and export functions skip it until Qt deletes it.
 */
#include "analysis/analysis_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMdiArea>
#include <QPointer>
#include <QResizeEvent>

#include "analysis/analysis_picture.h"
#include "analysis/gif_progress_window.h"
#include "analysis/heatmap_painter.h"
#include "analysis/marked_events.h"
#include "app/canvas_widget.h"
#include "app/desk.h"
#include "app/main_window.h"
#include "files/same_file.h"

namespace vexto {

namespace {

// The client area: paints the owner's picture at its own size.
class AnalysisView : public QWidget {
public:
    AnalysisView(const AnalysisWindow& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
        // Qt skips erasing the background before each paint, which leaves the whole client to
        // paintPicture.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        paintThroughCanvas(this, [&](Canvas& c) { owner_.paintPicture(c); });
    }

private:
    const AnalysisWindow& owner_;
};

}  // namespace

AnalysisWindow::AnalysisWindow(Desk& desk, QWidget* parent) : QMdiSubWindow(parent), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoW8"));
    setWindowTitle(QStringLiteral("Análise"));
    // After an accepted close Qt deletes the window later. closeEvent sets closing_ so that
    // lookups ignore it in the meantime.
    setAttribute(Qt::WA_DeleteOnClose);
    view_ = new AnalysisView(*this, this);
    view_->setObjectName(QStringLiteral("analysisView"));
    setWidget(view_);
    // The choice of picture, from the picture's own context menu.
    auto* choice = new QActionGroup(this);
    const auto addChoice = [&](const char* name, const QString& text, AnalysisViewMode mode) {
        QAction* a = choice->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        // Both actions belong to one exclusive QActionGroup, so they behave as radio items. The
        // one matching mode_ (Markers at construction) starts checked.
        a->setChecked(mode == mode_);
        connect(a, &QAction::triggered, this, [this, mode] { setViewMode(mode); });
        view_->addAction(a);
    };
    addChoice("showMarkers", QStringLiteral("&Marcadores"), AnalysisViewMode::Markers);
    addChoice("showHeatmap", QStringLiteral("Mapa de &calor"), AnalysisViewMode::Heatmap);
    // Right-clicking the view shows its actions as the context menu.
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto repaint = [this] { view_->update(); };
    // The view is the connection context, so these connections end when the view is destroyed.
    // Each change only schedules a repaint, and the repaint rereads the desk.
    connect(&desk_, &Desk::marksChanged, view_, repaint);
    connect(&desk_, &Desk::sportChanged, view_, repaint);
    connect(&desk_, &Desk::recordingChanged, view_, repaint);  // the insert badge
}

void AnalysisWindow::paintPicture(Canvas& canvas) const {
    switch (mode_) {
    case AnalysisViewMode::Markers: {
        // Markers mode takes insertMode from the session's recording, so the badge follows
        // recordingChanged.
        const AnalysisViewState state{desk_.session().sport, desk_.program().attackIndication,
                                      desk_.session().recording.insertMode};
        paintAnalysisView(canvas, state, desk_.program().marks);
        break;
    }
    case AnalysisViewMode::Heatmap: {
        // The heatmap state always carries insertMode false.
        const AnalysisViewState state{desk_.session().sport, desk_.program().attackIndication, false};
        paintHeatmapView(canvas, state, desk_.program().marks);
        break;
    }
    }
}

QImage AnalysisWindow::picture() const {
    // The same steps as paintThroughCanvas, so the picture equals the screen pixel for pixel.
    QImage image(view_->size(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::black);
    {
        Canvas canvas(image);
        paintPicture(canvas);
    }
    return image;
}

void AnalysisWindow::setViewMode(AnalysisViewMode mode) {
    // An unchanged mode returns without scheduling a repaint.
    if (mode_ == mode) return;
    mode_ = mode;
    view_->update();
}

void AnalysisWindow::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    // In the maximized, minimized or shaded states the MDI area decides the size, so proportions
    // are kept only for a normal window.
    if (isMaximized() || isMinimized() || isShaded()) return;
    const QSize client = contentsRect().size();
    // The outer size, the client size and the sport go to proportionalWindowSize. The window is
    // resized only when it returns a size, and that resize raises another resizeEvent.
    const auto keep = proportionalWindowSize({width(), height()}, {client.width(), client.height()},
                                             desk_.session().sport);
    if (keep) resize(keep->width, keep->height);
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
    // If the event was ignored, the window still counts as the open analysis window.
    if (event->isAccepted()) closing_ = true;
}

AnalysisWindow* findAnalysisWindow(const MainWindow& window) {
    // findChildren searches recursively, so it reaches the subwindows inside the MDI area. The
    // first one that is not closing is returned.
    for (AnalysisWindow* w : window.deskArea()->findChildren<AnalysisWindow*>())
        if (!w->closing()) return w;
    return nullptr;
}

AnalysisWindow* showAnalysisWindow(MainWindow& window, Desk& desk) {
    // Only one window at a time: an existing one is returned as it is, without being raised or
    // activated.
    if (AnalysisWindow* open = findAnalysisWindow(window)) return open;
    auto* w = new AnalysisWindow(desk);
    window.deskArea()->addSubWindow(w);
    // The field picture's size with room for the caption and the frame.
    const SportInfo& sport = sportInfo(desk.session().sport);
    w->setGeometry(20, 20, sport.pictureWidth + 55, sport.pictureHeight + 25);
    w->show();
    w->raise();
    return w;
}

void exportAnalysisWindow(MainWindow& window, Desk& desk) {
    // The QPointer becomes null if the window is deleted while the file chooser runs its own event
    // loop.
    QPointer<AnalysisWindow> open = findAnalysisWindow(window);
    if (!open) {
        desk.prompter().message(MessageIcon::Error, "Impossível Exportar",
                                "Exportar o QUÊ ?\nNão há janela de Análise aberta no momento.");
        return;
    }
    desk.field().pressSeen = false;
    const auto path = desk.prompter().chooseSaveFile({"Exportar como GIF", "Compuserve GIF87a", "*.gif", "gif", true});
    if (!path || path->empty()) return;
    if (refuseSessionFileAsOutput(desk.session(), desk.ports(), *path, "Impossível Exportar")) return;
    if (!open || open->closing()) return;  // closed while the chooser was up
    window.deskArea()->setActiveSubWindow(open);
    open->raise();
    // repaint paints at once rather than scheduling, so the window, now activated and raised,
    // shows on screen what is about to be exported.
    open->view()->repaint();
    const QImage picture = open->picture();
    GifProgressWindow progress(&window);
    std::string error;
    // On failure, the error text filled in by the export is shown. The progress window is local
    // and goes away on return.
    if (!exportPictureShowingProgress(window, progress, picture, *path, error))
        desk.prompter().message(MessageIcon::Error, "Impossível Exportar", error);
}

}  // namespace vexto
