/*
 * Brings the session clock up to date with updateClock, then fills three edits with its period,
 * minutes and seconds. On OK, it passes the three parsed values to the document's setClock.
 * unsignedField turns any unreadable text into 0 instead of rejecting it.
 */
#include "input/set_clock_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/desk.h"
#include "platform/dialog_buttons.h"

namespace vexto {

std::uint32_t unsignedField(const QString& text) {
    const QString t = text.trimmed();
    for (QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return 0;  // no sign, no other digits
    bool ok = false;
    const uint v = t.toUInt(&ok);
    // Digits past the 32-bit range, such as "4294967296", make toUInt fail, which also gives 0.
    return ok ? v : 0;
}

SetClockDialog::SetClockDialog(Desk& desk, QWidget* owner) : QDialog(owner), desk_(desk) {
    setWindowTitle(QStringLiteral("Acertar Relógio"));
    const Session& s = desk_.session();
    // The clock is updated before s.clock is read below, so the edits show the current time and
    // not the last stored one.
    desk_.document().run(updateClock);

    auto field = [this](const char* name, std::uint32_t value) {
        auto* e = new QLineEdit(QString::number(value), this);
        e->setObjectName(QString::fromLatin1(name));
        // Ten characters hold any 32-bit value.
        e->setMaxLength(10);
        return e;
    };
    period_ = field("edit101", s.clock.period);
    minutes_ = field("edit102", s.clock.minutes);
    seconds_ = field("edit103", s.clock.seconds);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Período"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Minutos"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Segundos"), this), 0, 2);
    grid->addWidget(period_, 1, 0);
    grid->addWidget(minutes_, 1, 1);
    grid->addWidget(seconds_, 1, 2);

    auto* buttons = okCancelRow(this, QStringLiteral("&OK"), QStringLiteral("&Cancelar"));

    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(buttons);
    setTabOrder(period_, minutes_);
    setTabOrder(minutes_, seconds_);
    period_->setFocus();
    // The period edit starts focused and selected, so typing replaces it.
    period_->selectAll();
}

void SetClockDialog::accept() {
    // The clock pane redraws when the core announces the new clock.
    desk_.document().run(setClock, unsignedField(period_->text()), unsignedField(minutes_->text()),
             unsignedField(seconds_->text()));
    QDialog::accept();
}

}  // namespace vexto
