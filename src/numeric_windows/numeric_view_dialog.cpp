/*
 * A modal dialog for one numeric view of a session: a title label, a NumericTable and buttons.
 * showPage asks for the NumericPage of the current view and pushes its caption, title and rows
 * into the dialog. The paged views add Previous and Next, whose target pages come from
 * previousPage and nextPage. The dialog keeps a reference to the session, which run's stack-held
 * dialog never outlives.
 */
#include "numeric_windows/numeric_view_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/desk.h"
#include "numeric_windows/numeric_table.h"
#include "platform/dialog_buttons.h"
#include "platform/qt_text.h"

namespace vexto {

NumericViewDialog::NumericViewDialog(const Session& s, NumericView view, QWidget* owner)
    : QDialog(owner), session_(s), view_(view) {
    title_ = new QLabel(QStringLiteral(" "), this);
    title_->setObjectName(QStringLiteral("static101"));
    table_ = new NumericTable(this);

    QPushButton* ok = dialogButton(this, QStringLiteral("OK"), 1);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    if (view != NumericView::Team) {
        // The paged buttons carry ids 601 and 602, after OK's id 1.
        QPushButton* previous = dialogButton(this, QStringLiteral("< Anterior"), 601);
        QPushButton* next = dialogButton(this, QStringLiteral("Próxima >"), 602);
        connect(previous, &QPushButton::clicked, this, [this] { showPage(previousPage(page_)); });
        connect(next, &QPushButton::clicked, this, [this] {
            // The page count is read when the button is clicked: roster size per player, action
            // count per action.
            const std::size_t count = view_ == NumericView::PerPlayer ? session_.roster.size() : session_.actions.size();
            showPage(nextPage(page_, static_cast<int>(count)));
        });
        buttons->addWidget(previous);
        buttons->addWidget(next);
    }

    auto* all = new QVBoxLayout(this);
    all->addWidget(title_);
    all->addWidget(table_);
    all->addLayout(buttons);
    // The first page is shown before fitLabels, so the widths are measured on its labels. The
    // fixed size is taken only after the widening, so the dialog fits the wider table.
    showPage(0);
    table_->fitLabels();
    setFixedSize(sizeHint());
}

void NumericViewDialog::showPage(int page) {
    page_ = page;
    // The whole-team view ignores the page number.
    const NumericPage p = view_ == NumericView::Team        ? teamNumbersPage(session_)
                          : view_ == NumericView::PerPlayer ? playerNumbersPage(session_, page)
                                                            : actionNumbersPage(session_, page);
    setWindowTitle(qs(p.caption));
    // An empty title is shown as a space, like the table's blank cells.
    title_->setText(p.title.empty() ? QStringLiteral(" ") : qs(p.title));
    table_->setRows(p.rows);
}

namespace {
void run(Desk& desk, NumericView view, QWidget* owner) {
    // The dialog lives on the stack, and exec returns only when OK accepts it, since reject does
    // nothing.
    NumericViewDialog dialog(desk.session(), view, owner);
    dialog.exec();
}
}  // namespace

void showTeamNumbers(Desk& desk, QWidget* owner) { run(desk, NumericView::Team, owner); }
void showPlayerNumbers(Desk& desk, QWidget* owner) { run(desk, NumericView::PerPlayer, owner); }
void showActionNumbers(Desk& desk, QWidget* owner) { run(desk, NumericView::PerAction, owner); }

}  // namespace vexto
