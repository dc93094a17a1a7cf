#pragma once
// The small window (ZarnoW9) shown while a GIF is written: which file, its size, and an
// animation that turns as the encoder reads the pixels.
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <string>

#include "analysis/gif_progress.h"

namespace vexto {

struct GifProgress;
class MainWindow;

class GifProgressWindow : public QWidget {
    Q_OBJECT
public:
    // A modal pop-up over `owner`, at (25, 25) on the screen: nothing else takes input while
    // it is up.
    explicit GifProgressWindow(QWidget* owner);

    // A new file: "Exporting <name>...", "<w>x<h>x256", the animation idle; shown and painted
    // at once.
    void startFile(const std::string& path, int width, int height);
    // A third line under the two, for a batch: which file of how many. Empty: none.
    void setCountLine(const QString& line);
    // The next frame, painted at once.
    void advance();
    // Idle again, without painting.
    void stop();

    int bitmapId() const { return animation_.bitmapId(); }
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitHeight();
    void showNow();  // shown and mapped, so that its first picture is on the screen

    ProgressAnimation animation_;
    QString fileLine_;
    QString sizeLine_;
    QString countLine_;
};

// The export counter of the main window's program: every 7000th pixel read turns the
// animation, counted over every export of the run.
GifProgress& gifProgressOf(MainWindow& window);

// Writes `picture` to `path` through the encoder while `progress` shows it. False with the
// Portuguese reason in `error` when the file could not be written; nothing is left at `path`.
bool exportPictureShowingProgress(MainWindow& window, GifProgressWindow& progress, const QImage& picture,
                                  const std::string& path, std::string& error);

}  // namespace vexto
