/*
 * Provides two windows over the session comments. CommentsWindow is a frameless tool window placed
 * over the main window's client area; it paints the comments and deletes itself on close, after
 * eight seconds or a left click. CommentsDialog edits the text, and on OK it stores the text
 * through the document. The dialog converts between the stored CP1252 text with CR LF breaks and
 * the editor's Unicode text with LF breaks.
 */
#include "input/comments_widgets.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/desk.h"
#include "app/main_layout.h"
#include "input/bordered_canvas.h"
#include "input/comments_painter.h"
#include "platform/dialog_buttons.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {

constexpr int kCommentsShownMs = 8000;

// The main window's client area is its desk, below the menu bar.
QWidget* clientAreaOf(QWidget* owner) {
    // Falls back to the owner itself when it is not a QMainWindow or its central widget is not a
    // QAbstractScrollArea.
    if (auto* main = qobject_cast<QMainWindow*>(owner))
        if (auto* desk = qobject_cast<QAbstractScrollArea*>(main->centralWidget())) return desk->viewport();
    return owner;
}

}  // namespace

CommentsWindow::CommentsWindow(Desk& desk, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoWe"));
    setWindowTitle(QStringLiteral("PostIt(tm)"));
    // Whether the timer or a click closes the window, closing frees it, so no raw pointer to it
    // may outlive that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A note to glance at: the keys of live recording stay with the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    const PixelRect r = commentsWindowRect();
    QWidget* client = owner ? clientAreaOf(owner) : nullptr;
    // commentsWindowRect is in client coordinates, and mapToGlobal turns it into the screen
    // position a top-level window needs. With no owner, the rectangle is used as screen
    // coordinates as it stands.
    const QPoint at = client ? client->mapToGlobal(QPoint(r.x, r.y)) : QPoint(r.x, r.y);
    setGeometry(at.x(), at.y(), r.width, r.height);
    timer_.setObjectName(QStringLiteral("closeTimer"));
    timer_.setSingleShot(true);
    timer_.setInterval(kCommentsShownMs);
    connect(&timer_, &QTimer::timeout, this, &QWidget::close);
    timer_.start();
    // Shows itself from the constructor, so creating the window is all a caller does.
    show();
    raise();
}

void CommentsWindow::paintEvent(QPaintEvent*) {
    paintBorderedThroughCanvas(this, [&](Canvas& c) { paintCommentsWindow(c, desk_.session().comments); });
}

void CommentsWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    timer_.stop();
    close();
}

CommentsDialog::CommentsDialog(Desk& desk, QWidget* owner) : QDialog(owner), desk_(desk) {
    setWindowTitle(QStringLiteral("Editar Comentários"));
    edit_ = new QPlainTextEdit(this);
    edit_->setObjectName(QStringLiteral("edit101"));
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit_->setTabChangesFocus(true);
    // Stored lines end in CR LF; the edit works with LF.
    QString text = fromCp1252(desk_.session().comments);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    edit_->setPlainText(text);
    auto* label = new QLabel(QStringLiteral("Comentários para esta sessão:"), this);
    label->setBuddy(edit_);

    auto* buttons = okCancelRow(this);

    auto* all = new QVBoxLayout(this);
    all->addWidget(label);
    all->addWidget(edit_, 1);
    all->addLayout(buttons);
    edit_->setFocus();
}

void CommentsDialog::accept() {
    QString text = edit_->toPlainText();
    // LF goes back to CR LF so the stored text matches the breaks the loader above strips. A lone
    // CR typed into the edit stays as it is.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    desk_.document().run(setComments, toCp1252(text));  // cut to what the session keeps
    QDialog::accept();
}

}  // namespace vexto
