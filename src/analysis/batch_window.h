#pragma once
// The batch container (ZarnoWa): while "&Saída GIF em lote..." writes its files, the desk
// shows each picture, legend included, as it goes into its file; the progress window says
// which file of how many.
#include <QImage>
#include <QWidget>

namespace vexto {

class Desk;
class MainWindow;

class BatchWindow : public QWidget {
    Q_OBJECT
public:
    explicit BatchWindow(QWidget* parent);
    // The container with its border; shown at its own size and painted at once.
    void showPicture(const QImage& container);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// "&Saída GIF em lote...": the dialog, then one GIF per action and one per roster player
// into the chosen folder. The window stays responsive between files; a file that cannot be
// written stops the batch with a message naming it, the files before it complete.
void runBatchOutputCommand(MainWindow& window, Desk& desk);

}  // namespace vexto
