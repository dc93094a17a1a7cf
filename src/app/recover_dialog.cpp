/*
 * Lists the set-aside journals in a one-level tree, one row per journal in the order given, with
 * its session, event count and last change. The first row starts selected, and a double click
 * accepts. After OK, chosen returns the journal on the current row.
 */
#include "app/recover_dialog.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/dialog_buttons.h"
#include "platform/qt_text.h"

namespace vexto {

QString lastChangeText(std::int64_t secondsSinceEpoch) {
    // Zero or negative times read "desconhecida" rather than a date near the epoch.
    if (secondsSinceEpoch <= 0) return QStringLiteral("desconhecida");
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

RecoverDialog::RecoverDialog(std::vector<SetAsideJournal> journals, QWidget* owner)
    : QDialog(owner), journals_(std::move(journals)) {
    setObjectName(QStringLiteral("RecoverDialog"));
    setWindowTitle(QStringLiteral("Recuperar Sessão"));
    auto* intro = new QLabel(QStringLiteral("Sessões não salvas guardadas pelo Vexto:"), this);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("journals"));
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels({QStringLiteral("Sessão"), QStringLiteral("Eventos"), QStringLiteral("Última alteração")});
    // Rows are added in vector order, so row index equals journal index, which chosen depends on.
    for (const SetAsideJournal& j : journals_) {
        auto* item = new QTreeWidgetItem(list_, {qs(j.session), QString::number(j.events), lastChangeText(j.lastChange)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Preselecting the first row lets OK recover it without a click; an empty list selects
    // nothing.
    if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* all = new QVBoxLayout(this);
    all->addWidget(intro);
    all->addWidget(list_);
    all->addLayout(okCancelRow(this, QStringLiteral("Recuperar")));
    resize(520, 280);
}

// With no current item the row is -1 and the result is null. Otherwise the pointer points into the
// dialog's own copy of the journals and is valid only while the dialog lives.
const SetAsideJournal* RecoverDialog::chosen() const {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    return row < 0 ? nullptr : &journals_[static_cast<std::size_t>(row)];
}

}  // namespace vexto
