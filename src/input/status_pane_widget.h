#pragma once
// The status pane "Status" (ZarnoWg): the attack direction as pictures and the running
// count of the watched action, chosen from the pane's popup menu.
#include <QMdiSubWindow>

namespace vexto {

class Desk;

class StatusPane : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit StatusPane(Desk& desk, QWidget* parent = nullptr);

private:
    Desk& desk_;
};

}  // namespace vexto
