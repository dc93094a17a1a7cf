#include "input/comments_widgets.h"

#include "app/desk.h"

namespace vexto {

// Built in full on the clock branch.
CommentsWindow::CommentsWindow(Desk&, QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("ZarnoWe"));
    setAttribute(Qt::WA_DeleteOnClose);
}
CommentsDialog::CommentsDialog(Desk&, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Editar Comentários"));
}
SetClockDialog::SetClockDialog(Desk&, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Acertar Relógio"));
}

}  // namespace vexto
