/*
 * A dialog for choosing a report's format and which numeric sections it includes, plus whether to
 * show it afterwards. The constructor builds the widgets and seeds them from a fresh ReportOptions
 * on every opening. html() and options() read the choices back. showReportDialog runs the dialog
 * and, if it is accepted, hands the writer for the chosen format and the options to the document's
 * run.
 */
#include "numeric_windows/report_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/desk.h"
#include "numbers/report_file.h"
#include "platform/dialog_buttons.h"
#include "platform/radio_group.h"

namespace vexto {

namespace {
// Builds the object name from kind and id; for example, ("radio", 102) becomes "radio102", in the
// same style as group101 and group104.
template <typename Button>
Button* named(Button* b, int id, const char* kind) {
    b->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(id));
    return b;
}
}  // namespace

ReportDialog::ReportDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Gerar Relatório"));
    auto* format = new QGroupBox(QStringLiteral("Formato"), this);
    format->setObjectName(QStringLiteral("group101"));
    text_ = named(new QRadioButton(QStringLiteral("Texto"), format), 102, "radio");
    html_ = named(new QRadioButton(QStringLiteral("HTML (HyperText Markup Language)"), format), 103, "radio");
    auto* f = new QVBoxLayout(format);
    f->addWidget(text_);
    f->addWidget(html_);

    auto* include = new QGroupBox(QStringLiteral("Incluir"), this);
    include->setObjectName(QStringLiteral("group104"));
    team_ = named(new QCheckBox(QStringLiteral("Análise Numérica: Time Inteiro"), include), 105, "check");
    perPlayer_ = named(new QCheckBox(QStringLiteral("Análise Numérica: Por Jogador"), include), 106, "check");
    perAction_ = named(new QCheckBox(QStringLiteral("Análise Numérica: Por Fundamento"), include), 107, "check");
    auto* i = new QVBoxLayout(include);
    i->addWidget(team_);
    i->addWidget(perPlayer_);
    i->addWidget(perAction_);
    show_ = named(new QCheckBox(QStringLiteral("Mostrar o relatório após gerá-lo"), this), 108, "check");

    const ReportOptions defaults;
    // Text is always the starting format; none of the defaults choose HTML.
    text_->setChecked(true);
    tabToCheckedRadio({text_, html_});
    team_->setChecked(defaults.includeTeam);
    perPlayer_->setChecked(defaults.includePerPlayer);
    perAction_->setChecked(defaults.includePerAction);
    show_->setChecked(defaults.showAfterwards);

    auto* buttons = okCancelRow(this);

    auto* all = new QVBoxLayout(this);
    all->addWidget(format);
    all->addWidget(include);
    all->addWidget(show_);
    all->addLayout(buttons);
    setFixedSize(sizeHint());
}

// Both radio buttons share the format box as parent, so Qt makes them exclusive, and false here
// means Texto.
bool ReportDialog::html() const { return html_->isChecked(); }

ReportOptions ReportDialog::options() const {
    ReportOptions o;
    o.includeTeam = team_->isChecked();
    o.includePerPlayer = perPlayer_->isChecked();
    o.includePerAction = perAction_->isChecked();
    o.showAfterwards = show_->isChecked();
    return o;
}

void showReportDialog(Desk& desk, QWidget* owner) {
    ReportDialog dialog(owner);
    // Cancel writes nothing; the chosen writer gets the options exactly as checked.
    if (dialog.exec() != QDialog::Accepted) return;
    if (dialog.html())
        desk.document().run(writeHtmlReport, dialog.options());
    else
        desk.document().run(writeTextReport, dialog.options());
}

}  // namespace vexto
