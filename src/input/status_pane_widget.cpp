#include "input/status_pane_widget.h"

#include "app/desk.h"

namespace vexto {

// Built in full on the clock branch.
StatusPane::StatusPane(Desk& desk, QWidget* parent) : QMdiSubWindow(parent), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoWg"));
    setWindowTitle(QStringLiteral("Status"));
    setAttribute(Qt::WA_DeleteOnClose);
    desk_.statusShown = true;
    connect(this, &QObject::destroyed, &desk, [&desk] { desk.statusShown = false; });
}

}  // namespace vexto
