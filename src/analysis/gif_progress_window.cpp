/*
 * Shows GIF export progress in a small frameless tool window and keeps the program's one
 * GifProgress counter. Callers call startFile before each file. The counter's advance hook then
 * repaints the window with the next animation frame, and stop returns it to the idle frame.
 * gifProgressOf finds or creates the counter as a child object of the main window.
 */
#include "analysis/gif_progress_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

#include "analysis/gif_export.h"
#include "analysis/gif_progress_painter.h"
#include "analysis/weirdgif.h"
#include "app/canvas_widget.h"
#include "app/main_window.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {

constexpr int kWidth = 220;
// Two 14-pixel lines from y = 2; a count line adds kLineStep, giving 46.
constexpr int kTwoLineHeight = 32;
constexpr int kLineStep = 14;
constexpr int kMapWaitMs = 300;

// Keeps the program's one export counter beside the main window.
class GifProgressKeeper : public QObject {
public:
    // The object name is how gifProgressOf finds it again; parented to the main window, it is
    // deleted with it.
    explicit GifProgressKeeper(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("gifProgress"));
    }
    GifProgress progress;
};

}  // namespace

GifProgressWindow::GifProgressWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("ZarnoW9"));
    setWindowTitle(QStringLiteral("Why Titles"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::WaitCursor);
    fitHeight();
    move(25, 25);
}

void GifProgressWindow::fitHeight() {
    setFixedSize(kWidth, kTwoLineHeight + (countLine_.isEmpty() ? 0 : kLineStep));
}

void GifProgressWindow::startFile(const std::string& path, int width, int height) {
    fileLine_ = qs(progressFileLine(path));
    sizeLine_ = qs(progressSizeLine(width, height));
    // Back to the idle frame until the exporter's first advance.
    animation_.stop();
    if (!isVisible()) showNow();
    // Painted at once rather than queued, since the export that follows may not return to the
    // event loop before it ends.
    repaint();
}

void GifProgressWindow::showNow() {
    // The picture to write is already taken, and the window is modal: while the window
    // system maps it, nothing else can take input or change what is written.
    setWindowModality(Qt::ApplicationModal);
    show();
    QElapsedTimer waited;
    waited.start();
    // Waits at most 300 ms for the window to be exposed, handling only non-input events, so it is
    // drawn before the write starts.
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < kMapWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

void GifProgressWindow::setCountLine(const QString& line) {
    countLine_ = line;
    fitHeight();
}

void GifProgressWindow::advance() {
    animation_.advance();
    repaint();
}

void GifProgressWindow::stop() { animation_.stop(); }

QStringList GifProgressWindow::lines() const {
    QStringList l{fileLine_, sizeLine_};
    if (!countLine_.isEmpty()) l << countLine_;
    return l;
}

void GifProgressWindow::paintEvent(QPaintEvent*) {
    std::vector<std::string> text;
    for (const QString& line : lines()) text.push_back(utf8(line));
    paintThroughCanvas(this, [&](Canvas& c) {
        // A one-pixel black border around the client area.
        QImage client(width() - 2, height() - 2, QImage::Format_RGB32);
        {
            Canvas inside(client);
            paintGifProgress(inside, text, bitmapId());
        }
        // The black fill is left as a one-pixel border once the client, 2 smaller each way, goes
        // at (1, 1).
        c.fill(rgb(0, 0, 0));
        c.putBitmap(1, 1, client);
    });
}

GifProgress& gifProgressOf(MainWindow& window) {
    auto* keeper = dynamic_cast<GifProgressKeeper*>(
        window.findChild<QObject*>(QStringLiteral("gifProgress"), Qt::FindDirectChildrenOnly));
    // Created on first use; a child with that name but of another type is not used, and a new
    // keeper is made.
    if (!keeper) keeper = new GifProgressKeeper(&window);
    return keeper->progress;
}

bool exportPictureShowingProgress(MainWindow& window, GifProgressWindow& progress, const QImage& picture,
                                  const std::string& path, std::string& error) {
    GifProgress& counter = gifProgressOf(window);
    progress.startFile(path, picture.width(), picture.height());
    // The hook refers to `progress`, so it is cleared once the export returns, whether or not it
    // worked.
    counter.advance = [&progress] { progress.advance(); };
    const bool ok = exportWindowAsGif(picture, path, &counter, error);
    counter.advance = nullptr;
    progress.stop();
    return ok;
}

}  // namespace vexto
