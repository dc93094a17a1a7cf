#pragma once
// The analysis window "Análise" (ZarnoW8): the field of the sport with the marks of every
// analysis added since the last deletion. One at a time, in the desk; it keeps the field's
// proportions when resized. What it shows is also what "E&xportar para GIF..." writes.
#include <QImage>
#include <QMdiSubWindow>

namespace vexto {

class Canvas;
class Desk;
class MainWindow;

// How the window shows its marks. Each way is one picture function, used both on screen and
// for the export.
// What the window shows of its marks: the markers, or where they are dense.
enum class AnalysisViewMode { Markers, Heatmap };

class AnalysisWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit AnalysisWindow(Desk& desk, QWidget* parent = nullptr);

    // The client area: the picture on screen.
    QWidget* view() const { return view_; }
    // The picture as the client area shows it now, at its size.
    QImage picture() const;
    // Draws the picture on a canvas of the client's size.
    void paintPicture(Canvas& canvas) const;

    AnalysisViewMode viewMode() const { return mode_; }
    void setViewMode(AnalysisViewMode mode);

    // Set once the window is closing: it no longer counts as the open analysis window.
    bool closing() const { return closing_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Desk& desk_;
    QWidget* view_ = nullptr;
    AnalysisViewMode mode_ = AnalysisViewMode::Markers;
    bool closing_ = false;
};

// The open analysis window of the main window's desk, or null.
AnalysisWindow* findAnalysisWindow(const MainWindow& window);
// "&Mostrar janela de análise": opens the window unless one is open; returns the open one.
AnalysisWindow* showAnalysisWindow(MainWindow& window, Desk& desk);
// "E&xportar para GIF...": the open window's picture to a GIF file chosen by the user, with
// the progress window; refused with a message when no analysis window is open.
void exportAnalysisWindow(MainWindow& window, Desk& desk);

}  // namespace vexto
