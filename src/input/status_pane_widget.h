#pragma once
// The status pane "Status" (ZarnoWg): the attack direction as pictures and the running
// count of the watched action, chosen from the pane's popup menu.
#include <QMdiSubWindow>

#include "input/watch_tally.h"

namespace vexto {

class Desk;

class StatusPane : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit StatusPane(Desk& desk, QWidget* parent = nullptr);
    ~StatusPane() override;

    // The client area the picture fills (the sub-window's widget).
    QWidget* body() const;
    bool watchMenuOpen() const { return menuOpen_; }
    // The watched action's counts as the pane shows them.
    OutcomeCounts watchedCounts();

protected:
    // The caption is drawn as active whichever window has the focus.
    void paintEvent(QPaintEvent* event) override;

private:
    class Body;
    void paintBody(QWidget* body);
    void pressBody(QPoint client);
    void openWatchMenu();

    Desk& desk_;
    Body* body_ = nullptr;
    WatchTally tally_;
    bool menuOpen_ = false;
};

}  // namespace vexto
