/*
 * Implements the four-page add-analysis wizard over desk_.program().analysis. Each page is a modal
 * dialog whose buttons carry ids. Pressing a button calls the page's store(id), and only when
 * store agrees does done(id) end exec() with that id. runAddAnalysisWizard builds a fresh page
 * each turn, so a page shows the settings stored by the pages before it. It moves forward on 3,
 * back on 4 and stops on anything else. Only leaving page 4 with id 1 adds the analysis marks, as
 * a document change.
 */
#include "analysis/analysis_wizard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

#include "analysis/analysis_def.h"
#include "analysis/analysis_marks.h"
#include "app/desk.h"
#include "app/main_window.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {

// Sets the object name and returns the same widget, so a widget can be built and named in one
// expression.
template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// An edit read as an unsigned number: empty or anything else than digits reads 0.
std::uint32_t readUnsigned(const QLineEdit* edit) {
    bool ok = false;
    // Surrounding spaces are trimmed first, so " 12 " reads 12. toUInt fails on empty text, a
    // minus sign, inner spaces, other characters or a value above the uint range, and every
    // failure reads 0.
    const uint v = edit->text().trimmed().toUInt(&ok);
    return ok ? v : 0;
}

}  // namespace

// ---- the pages' common part ----

AnalysisWizardPage::AnalysisWizardPage(Desk& desk, QWidget* owner, const QString& title)
    : QDialog(owner), desk_(desk) {
    setWindowTitle(title);
    setModal(true);
}

void AnalysisWizardPage::addButtons(QLayout* pageLayout, std::initializer_list<std::pair<int, QString>> buttons,
                                    int defaultId, int escapeId) {
    // With 0, Escape and the close box do nothing; see reject.
    escapeId_ = escapeId;
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const auto& entry : buttons) {
        const int id = entry.first;
        auto* b = new QPushButton(entry.second, this);
        // The name button<id> is how button() finds the button again.
        b->setObjectName(QStringLiteral("button%1").arg(id));
        b->setDefault(id == defaultId);
        // Every button goes through leave, so each one, Anterior and Fechar included, stores the
        // page before it closes.
        connect(b, &QPushButton::clicked, this, [this, id] { leave(id); });
        row->addWidget(b);
    }
    // The row is appended only to a box layout; every page passes a QVBoxLayout.
    if (auto* box = qobject_cast<QBoxLayout*>(pageLayout)) box->addLayout(row);
}

QPushButton* AnalysisWizardPage::button(int id) const {
    return findChild<QPushButton*>(QStringLiteral("button%1").arg(id));
}

void AnalysisWizardPage::reject() {
    // Escape and the close box call reject. With escapeId 0 the page stays open; otherwise it is
    // left as if that button were pressed, store included.
    if (escapeId_ != 0) leave(escapeId_);
}

void AnalysisWizardPage::leave(int id) {
    // done(id) makes exec() return id, which runAddAnalysisWizard switches on. A false store keeps
    // the page open with its edits as they were.
    if (store(id)) done(id);
}

// ---- page 1: time ----

TimeRestrictionPage::TimeRestrictionPage(Desk& desk, QWidget* owner)
    : AnalysisWizardPage(desk, owner, QStringLiteral("Adicionar Análise - Restrição de tempo")) {
    const AnalysisDef& def = desk_.program().analysis;
    enabled_ = named(new QCheckBox(QStringLiteral("Filtrar eventos por tempo"), this), "check101");
    enabled_->setChecked(def.timeFilterEnabled);

    // The six edits share one index order: from period, minutes, seconds, then the same for "to".
    // ids[i], shown[i] and fields_[i] all use it.
    static const char* const ids[6] = {"edit102", "edit103", "edit104", "edit201", "edit202", "edit203"};
    const std::uint32_t shown[6] = {def.from.period, def.from.minutes, def.from.seconds,
                                    def.to.period,   def.to.minutes,   def.to.seconds};
    auto* all = new QVBoxLayout(this);
    all->addWidget(enabled_);
    auto* ends = new QHBoxLayout;
    for (int end = 0; end < 2; ++end) {
        auto* group = new QGroupBox(end == 0 ? QStringLiteral("De") : QStringLiteral("Até"), this);
        auto* grid = new QGridLayout(group);
        static const char* const labels[3] = {"Período:", "Minutos:", "Segundos:"};
        for (int k = 0; k < 3; ++k) {
            const int i = end * 3 + k;
            fields_[i] = named(new QLineEdit(group), ids[i]);
            fields_[i]->setMaxLength(10);
            // The edit is as wide as seven zeros plus 10 pixels, while up to 10 characters can be
            // typed.
            fields_[i]->setFixedWidth(fields_[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 10);
            // With the filter off the edits start empty, and the stored times are not shown.
            if (def.timeFilterEnabled) fields_[i]->setText(QString::number(shown[i]));
            auto* label = new QLabel(QString::fromUtf8(labels[k]), group);
            label->setBuddy(fields_[i]);
            grid->addWidget(label, 0, k);
            grid->addWidget(fields_[i], 1, k);
        }
        ends->addWidget(group);
    }
    all->addLayout(ends);
    // There is no Escape button, so Escape and the close box do nothing on this page.
    addButtons(all, {{1, QStringLiteral("&Fechar")}, {3, QStringLiteral("&Próximo >")}}, 3, 0);
}

bool TimeRestrictionPage::store(int) {
    AnalysisDef& def = desk_.program().analysis;
    def.timeFilterEnabled = enabled_->isChecked();
    if (!def.timeFilterEnabled) return true;  // the stored times stay for the next time
    std::uint32_t v[6];
    // Every value, the period included, keeps only its low 8 bits: 300 is stored as 44, and "abc"
    // as 0.
    for (int i = 0; i < 6; ++i) v[i] = readUnsigned(fields_[i]) & 0xFF;
    def.from = {v[0], static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2])};
    def.to = {v[3], static_cast<std::uint8_t>(v[4]), static_cast<std::uint8_t>(v[5])};
    return true;
}

// ---- page 2: players, actions, outcomes ----

EventFilterPage::EventFilterPage(Desk& desk, QWidget* owner)
    : AnalysisWizardPage(desk, owner, QStringLiteral("Adicionar Análise - Filtros de Evento")) {
    const AnalysisDef& def = desk_.program().analysis;
    const Session& s = desk_.session();

    byPlayer_ = named(new QCheckBox(QStringLiteral("Filtrar eventos por jogador"), this), "check101");
    players_ = named(new QListWidget(this), "list102");
    players_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Row i is roster[i], and store relies on this to turn the selected rows back into player
    // numbers.
    for (std::size_t i = 0; i < s.roster.size(); ++i)
        players_->addItem(QString::number(s.roster[i].number) + QStringLiteral(", ") + fromCp1252(s.roster[i].name));
    auto* allPlayers = named(new QPushButton(QStringLiteral("Todos"), this), "button103");
    auto* noPlayers = named(new QPushButton(QStringLiteral("Nenhum"), this), "button104");
    connect(allPlayers, &QPushButton::clicked, players_, &QListWidget::selectAll);
    connect(noPlayers, &QPushButton::clicked, players_, &QListWidget::clearSelection);

    byAction_ = named(new QCheckBox(QStringLiteral("Filtrar eventos por tipo"), this), "check201");
    actions_ = named(new QListWidget(this), "list202");
    actions_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Row i is actions[i], and store relies on the same correspondence.
    for (const ActionDef& a : s.actions) actions_->addItem(fromCp1252(a.name));
    auto* allActions = named(new QPushButton(QStringLiteral("Todos"), this), "button203");
    auto* noActions = named(new QPushButton(QStringLiteral("Nenhum"), this), "button204");
    connect(allActions, &QPushButton::clicked, actions_, &QListWidget::selectAll);
    connect(noActions, &QPushButton::clicked, actions_, &QListWidget::clearSelection);
    correct_ = named(new QCheckBox(QStringLiteral("Corretos"), this), "check205");
    wrong_ = named(new QCheckBox(QStringLiteral("Errados"), this), "check206");

    if (def.playerFilterEnabled) {
        byPlayer_->setChecked(true);
        // The stored count is capped at the array's size, so a larger count reads no further than
        // the array.
        const std::size_t n = std::min<std::size_t>(def.playerCount, kMaxFilterPlayers);
        // Every roster row whose number equals any stored number is selected, so a number used
        // twice in the roster selects both rows.
        for (std::size_t i = 0; i < s.roster.size(); ++i)
            for (std::size_t k = 0; k < n; ++k)
                if (static_cast<std::uint32_t>(s.roster[i].number) == def.playerNumbers[k])
                    players_->item(static_cast<int>(i))->setSelected(true);
    }
    if (def.actionFilterEnabled) {
        byAction_->setChecked(true);
        const std::size_t n = std::min<std::size_t>(def.actionCount, kMaxFilterActions);
        for (std::size_t k = 0; k < n; ++k) {
            // Every row named as the first action with the code: the rows of a repeated name
            // give the same code when stored. A code no action has any more selects nothing.
            const ActionDef* first = nullptr;
            for (const ActionDef& a : s.actions)
                if (a.code == def.actionCodes[k]) {
                    first = &a;
                    break;
                }
            if (first)
                for (std::size_t i = 0; i < s.actions.size(); ++i)
                    if (s.actions[i].name == first->name) actions_->item(static_cast<int>(i))->setSelected(true);
            // Mask 3 checks only Corretos, 4 only Errados, 0 neither, and 7 or any other nonzero
            // value both.
            wrong_->setChecked(def.outcomeMask != 0 && def.outcomeMask != 3);
            correct_->setChecked(def.outcomeMask != 0 && def.outcomeMask != 4);
        }
    }

    auto* playerBox = new QVBoxLayout;
    playerBox->addWidget(byPlayer_);
    playerBox->addWidget(players_, 1);
    auto* playerButtons = new QHBoxLayout;
    playerButtons->addWidget(allPlayers);
    playerButtons->addWidget(noPlayers);
    playerBox->addLayout(playerButtons);

    auto* actionBox = new QVBoxLayout;
    actionBox->addWidget(byAction_);
    actionBox->addWidget(actions_, 1);
    auto* actionButtons = new QHBoxLayout;
    actionButtons->addWidget(allActions);
    actionButtons->addWidget(noActions);
    actionBox->addLayout(actionButtons);
    auto* outcomes = new QHBoxLayout;
    outcomes->addWidget(new QLabel(QStringLiteral("Desses, incluir:"), this));
    outcomes->addWidget(correct_);
    outcomes->addWidget(wrong_);
    outcomes->addStretch(1);
    actionBox->addLayout(outcomes);

    auto* lists = new QHBoxLayout;
    lists->addLayout(playerBox);
    lists->addLayout(actionBox);
    auto* all = new QVBoxLayout(this);
    all->addLayout(lists, 1);
    // Here too there is no Escape button.
    addButtons(all, {{4, QStringLiteral("< &Anterior")}, {1, QStringLiteral("&Fechar")}, {3, QStringLiteral("&Próximo >")}},
               3, 0);
}

bool EventFilterPage::store(int) {
    // The stored lists hold 15 numbers and 10 codes: a larger choice is refused here, with
    // the page still open, rather than cut short without a word.
    const bool byPlayer = byPlayer_->isChecked();
    const bool byAction = byAction_->isChecked();
    const auto chosenPlayers = static_cast<std::size_t>(players_->selectedItems().size());
    const auto chosenActions = static_cast<std::size_t>(actions_->selectedItems().size());
    // The limits apply only to an enabled filter; with the filter off, its selection is not stored
    // at all.
    if (byPlayer && chosenPlayers > kMaxFilterPlayers) {
        desk_.prompter().message(MessageIcon::Warning, "Jogadores demais",
                                 "Escolha no máximo " + std::to_string(kMaxFilterPlayers) +
                                     " jogadores para o filtro.\nHá " + std::to_string(chosenPlayers) +
                                     " selecionados.");
        players_->setFocus();
        return false;
    }
    if (byAction && chosenActions > kMaxFilterActions) {
        desk_.prompter().message(MessageIcon::Warning, "Fundamentos demais",
                                 "Escolha no máximo " + std::to_string(kMaxFilterActions) +
                                     " fundamentos para o filtro.\nHá " + std::to_string(chosenActions) +
                                     " selecionados.");
        actions_->setFocus();
        return false;
    }

    AnalysisDef& def = desk_.program().analysis;
    const Session& s = desk_.session();
    // When a filter is off, its stored numbers or codes stay as they were, and the next run shows
    // them again.
    def.playerFilterEnabled = byPlayer;
    def.actionFilterEnabled = byAction;
    if (byPlayer) {
        def.playerCount = 0;
        // Rows are read top to bottom, so numbers are stored in roster order. The check above
        // keeps playerCount within the array.
        for (int row = 0; row < players_->count(); ++row)
            if (players_->item(row)->isSelected())
                def.playerNumbers[def.playerCount++] = static_cast<std::uint32_t>(s.roster[static_cast<std::size_t>(row)].number);
    }
    if (byAction) {
        def.actionCount = 0;
        for (int row = 0; row < actions_->count(); ++row) {
            if (!actions_->item(row)->isSelected()) continue;
            // Example: two rows named Passe, with codes 7 and 9, both store 7, so selecting both
            // stores 7 twice and counts twice.
            const std::string& name = s.actions[static_cast<std::size_t>(row)].name;
            for (const ActionDef& a : s.actions)
                if (a.name == name) {
                    def.actionCodes[def.actionCount++] = a.code;
                    break;
                }
        }
        // Corretos adds 3 and Errados adds 4: both give 7, neither gives 0.
        def.outcomeMask = (correct_->isChecked() ? 3u : 0u) + (wrong_->isChecked() ? 4u : 0u);
    }
    return true;
}

// ---- page 3: markers ----

MarkerChoicePage::MarkerChoicePage(Desk& desk, QWidget* owner, MarkerEditor editMarker)
    : AnalysisWizardPage(desk, owner, QStringLiteral("Adicionar Análise - Marcadores")),
      editMarker_(std::move(editMarker)) {
    roster_ = named(new QRadioButton(QStringLiteral("Os marcadores individuais dos dados do time."), this), "radio101");
    chosen_ = named(new QRadioButton(QStringLiteral("Aqueles que selecionarei apertando este botão >>."), this), "radio102");
    auto* choose = named(new QPushButton(QStringLiteral("&Escolher..."), this), "button103");
    // An empty MarkerEditor leaves Escolher disabled.
    choose->setEnabled(static_cast<bool>(editMarker_));
    // The editor opens over this page, not over the main window.
    connect(choose, &QPushButton::clicked, this, [this] { editMarker_(this); });
    (desk_.program().analysis.markerShape == kUseRosterMarkers ? roster_ : chosen_)->setChecked(true);

    auto* all = new QVBoxLayout(this);
    all->addWidget(new QLabel(QStringLiteral("Que marcadores devem ser usados nesta análise ?"), this));
    all->addWidget(roster_);
    auto* chosenRow = new QHBoxLayout;
    chosenRow->addWidget(chosen_);
    chosenRow->addWidget(choose);
    all->addLayout(chosenRow);
    // Escape and the close box act as Fechar (id 2), which stores this page and then ends the
    // wizard.
    addButtons(all, {{4, QStringLiteral("< &Anterior")}, {2, QStringLiteral("&Fechar")}, {3, QStringLiteral("&Próximo >")}},
               3, 2);
}

bool MarkerChoicePage::store(int) {
    AnalysisDef& def = desk_.program().analysis;
    // Choosing the roster radio stores the sentinel. Choosing the other radio keeps a shape that
    // is already set and replaces only the sentinel.
    if (roster_->isChecked()) {
        def.markerShape = kUseRosterMarkers;
    } else if (def.markerShape == kUseRosterMarkers) {
        def.markerShape = kShapeCross;  // nothing chosen yet: the black cross
        def.markerColour = 0;
    }
    return true;
}

// ---- page 4: carries, and adding ----

FinalTouchesPage::FinalTouchesPage(Desk& desk, QWidget* owner)
    : AnalysisWizardPage(desk, owner, QStringLiteral("Adicionar Análise - Toques Finais")) {
    auto* group = new QGroupBox(QStringLiteral("Relações entre eventos"), this);
    marksOnly_ = named(new QRadioButton(QStringLiteral("Sem relações -- apenas marcadores"), group), "radio101");
    carries_ = named(new QRadioButton(QStringLiteral("Apenas traçar conduções"), group), "radio103");
    const std::uint32_t relations = desk_.program().analysis.relations;
    // A stored value that is neither constant checks no radio, and store then leaves relations as
    // it was.
    marksOnly_->setChecked(relations == kRelationsNone);
    carries_->setChecked(relations == kRelationsTraceCarries);
    auto* g = new QVBoxLayout(group);
    g->addWidget(marksOnly_);
    g->addWidget(carries_);

    auto* all = new QVBoxLayout(this);
    all->addWidget(group);
    // Enter presses Adicionar; Escape and the close box press Cancelar.
    addButtons(all,
               {{4, QStringLiteral("< &Anterior")}, {2, QStringLiteral("&Cancelar")},
                {1, QStringLiteral("&Adicionar esta análise")}},
               1, 2);
}

bool FinalTouchesPage::store(int id) {
    if (id == 2) return true;  // Cancelar: the choice on this page is dropped, nothing is added
    AnalysisDef& def = desk_.program().analysis;
    if (marksOnly_->isChecked()) def.relations = kRelationsNone;
    if (carries_->isChecked()) def.relations = kRelationsTraceCarries;
    return true;
}

// ---- page to page ----

void runAddAnalysisWizard(MainWindow& window, Desk& desk, const MarkerEditor& editMarker) {
    // Pages are 1 to 4 and 0 ends the loop. Page 1 has no Anterior and page 4 has no Próximo, so
    // page stays within 1 to 4 while the loop runs.
    int page = 1;
    while (page != 0) {
        int left = 0;
        switch (page) {
        // Each page is a temporary built and run here. It reads the settings the previous page
        // stored and is destroyed as soon as exec() returns.
        case 1: left = TimeRestrictionPage(desk, &window).exec(); break;
        case 2: left = EventFilterPage(desk, &window).exec(); break;
        case 3: left = MarkerChoicePage(desk, &window, editMarker).exec(); break;
        default: left = FinalTouchesPage(desk, &window).exec(); break;
        }
        // Focus returns to the main window between pages.
        window.activateWindow();
        if (left == 3) {
            ++page;
        } else if (left == 4) {
            --page;
        } else {
            // Fechar on any page ends the wizard without adding, although that page's settings
            // were stored. Cancelar on page 4 drops only that page's choice.
            if (page == 4 && left == 1) {
                // The marks are added inside desk.document().change. Carries are traced only when
                // relations equals kRelationsTraceCarries.
                desk.document().change([&](Session& s, Ports& p) {
                    addAnalysisMarks(s, desk.program(), p, desk.program().analysis.relations == kRelationsTraceCarries);
                });
                window.runCommand(304);
            }
            page = 0;
        }
    }
}

}  // namespace vexto
