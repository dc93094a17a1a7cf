/*
 * Shows the numeric analysis in a modal dialog: a title, three column headings and a fixed grid of
 * kNumericRows rows of one label and three number cells. showPage asks the numeric_views functions
 * for the page of the current view and writes it into the cells, blanking any row the page leaves
 * unfilled. The per-player and per-action views add previous and next buttons that move page_
 * within the roster size or the action count. The team view has a single page and no paging
 * buttons.
 */
#include "numbers/numeric_view_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/desk.h"
#include "platform/dialog_buttons.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {

constexpr int kFirstRow = 3;         // grid rows: title, headings, rule, then the table
constexpr int kLabelWidth = 150;     // texts longer than their cell are cut, never widen it
constexpr int kNumberWidth = 100;

// A one-pixel plain rule in the palette's Mid colour, used both under the headings and between the
// label and number columns.
QFrame* greyLine(QWidget* parent, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

}  // namespace

NumericViewDialog::NumericViewDialog(const Session& s, NumericView view, QWidget* owner)
    : QDialog(owner), session_(s), view_(view) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    title_ = new QLabel(QStringLiteral(" "), this);
    title_->setObjectName(QStringLiteral("static101"));
    grid->addWidget(title_, 0, 0, 1, 5);
    const char* headings[] = {"Total", "Corretos", "Errados"};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(QString::fromUtf8(headings[c]), this), 1, 2 + c, Qt::AlignRight);
    grid->addWidget(greyLine(this, QFrame::HLine), 2, 0, 1, 5);
    // The vertical rule runs from grid row 1 to row kNumericRows + 2, the last table row, so it
    // separates the labels from the numbers.
    grid->addWidget(greyLine(this, QFrame::VLine), 1, 1, kNumericRows + 2, 1);
    for (int r = 0; r < kNumericRows; ++r) {
        auto& row = cells_[static_cast<std::size_t>(r)];
        for (int c = 0; c < 4; ++c) {
            auto* cell = new QLabel(QStringLiteral(" "), this);
            // The cell names are 201 + 100 * column + row, so row 0 of column 2 is "static401".
            cell->setObjectName(QStringLiteral("static%1").arg(201 + 100 * c + r));
            cell->setFixedWidth(c == 0 ? kLabelWidth : kNumberWidth);
            cell->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // Grid column 1 holds the vertical rule, so the number cells 1 to 3 go to grid columns
            // 2 to 4, under their headings.
            grid->addWidget(cell, kFirstRow + r, c == 0 ? 0 : 1 + c);
            row[static_cast<std::size_t>(c)] = cell;
        }
    }

    QPushButton* ok = dialogButton(this, QStringLiteral("OK"), 1);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    if (view != NumericView::Team) {
        QPushButton* previous = dialogButton(this, QStringLiteral("< Anterior"), 601);
        QPushButton* next = dialogButton(this, QStringLiteral("Próxima >"), 602);
        connect(previous, &QPushButton::clicked, this, [this] { showPage(previousPage(page_)); });
        connect(next, &QPushButton::clicked, this, [this] {
            // The page count is read at each click: the roster size for per-player pages, the
            // action count otherwise.
            const std::size_t count = view_ == NumericView::PerPlayer ? session_.roster.size() : session_.actions.size();
            showPage(nextPage(page_, static_cast<int>(count)));
        });
        buttons->addWidget(previous);
        buttons->addWidget(next);
    }

    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addSpacing(6);
    all->addLayout(buttons);
    showPage(0);
    // The size is fixed after the first page is filled, so sizeHint measures real texts and the
    // dialog cannot be resized afterwards.
    setFixedSize(sizeHint());
}

void NumericViewDialog::showPage(int page) {
    page_ = page;
    const NumericPage p = view_ == NumericView::Team        ? teamNumbersPage(session_)
                          : view_ == NumericView::PerPlayer ? playerNumbersPage(session_, page)
                                                            : actionNumbersPage(session_, page);
    setWindowTitle(qs(p.caption));
    title_->setText(p.title.empty() ? QStringLiteral(" ") : qs(p.title));
    for (std::size_t r = 0; r < cells_.size(); ++r) {
        // Rows past the page's own rows get null texts and show a single space.
        const NumericRow* row = r < p.rows.size() ? &p.rows[r] : nullptr;
        const std::string* texts[] = {row ? &row->label : nullptr, row ? &row->total : nullptr,
                                      row ? &row->correct : nullptr, row ? &row->wrong : nullptr};
        for (std::size_t c = 0; c < 4; ++c) cells_[r][c]->setText(texts[c] ? qs(*texts[c]) : QStringLiteral(" "));
    }
}

namespace {
// exec blocks until the dialog closes, so the dialog lives on the stack and reads the session only
// while it is open.
void run(Desk& desk, NumericView view, QWidget* owner) {
    NumericViewDialog dialog(desk.session(), view, owner);
    dialog.exec();
}
}  // namespace

void showTeamNumbers(Desk& desk, QWidget* owner) { run(desk, NumericView::Team, owner); }
void showPlayerNumbers(Desk& desk, QWidget* owner) { run(desk, NumericView::PerPlayer, owner); }
void showActionNumbers(Desk& desk, QWidget* owner) { run(desk, NumericView::PerAction, owner); }

}  // namespace vexto
