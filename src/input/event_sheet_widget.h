#pragma once
// The event sheet "Planilha de Eventos": a sub-window (ZarnoWb) whose body (ZarnoWc) draws
// the headings and row numbers and holds 64 row windows (ZarnoWf). It keeps its own scroll
// position; the selection is the session's.
#include <QMdiSubWindow>

namespace vexto {

class Desk;

class EventSheet : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit EventSheet(Desk& desk, QWidget* parent = nullptr);
    // Page Up, Page Down, Up and Down from the main window.
    void forwardKey(QKeyEvent* event);

private:
    Desk& desk_;
};

}  // namespace vexto
