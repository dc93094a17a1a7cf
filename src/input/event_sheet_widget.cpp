#include "input/event_sheet_widget.h"

#include "app/desk.h"

namespace vexto {

// Built in full on the sheet branch.
EventSheet::EventSheet(Desk& desk, QWidget* parent) : QMdiSubWindow(parent), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoWb"));
    setWindowTitle(QStringLiteral("Planilha de Eventos"));
    setAttribute(Qt::WA_DeleteOnClose);
    desk_.sheetShown = true;
    connect(this, &QObject::destroyed, &desk, [&desk] { desk.sheetShown = false; });
}
void EventSheet::forwardKey(QKeyEvent*) {}

}  // namespace vexto
