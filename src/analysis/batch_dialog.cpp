/*
 * Implements the batch output dialog, which collects a file-name prefix, a GIF width, the attack
 * side and an output folder. The constructor takes the side from the program's attackIndication
 * and the folder from the caller; the accessors read the widgets when called. accept() checks the
 * prefix, then the width, then the folder. It closes the dialog only when all three pass;
 * otherwise it warns and focuses the first bad field.
 */
#include "analysis/batch_dialog.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "analysis/batch_output.h"
#include "app/desk.h"
#include "platform/dialog_buttons.h"
#include "platform/qt_text.h"

namespace vexto {

namespace {

// The longest prefix the edit accepts.
constexpr int kPrefixMax = 19;

}  // namespace

// Returns an empty string when the prefix is acceptable, otherwise the message for the first
// problem found. An empty prefix passes.
std::string batchPrefixProblem(const QString& prefix) {
    // Kept small on purpose: the names are checked again where they are written.
    if (prefix.contains(QLatin1Char('/')) || prefix.contains(QLatin1Char('\\')))
        return "O prefixo não pode conter barras (/ ou \\).";
    if (prefix.contains(QStringLiteral("..")))
        return "O prefixo não pode conter \"..\".";
    // Control characters (below 0x20, and 0x7F) and any of < > : " | ? * are refused; for example
    // "a:b" gets the message naming the colon.
    for (const QChar c : prefix) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return "O prefixo não pode conter caracteres de controle.";
        if (QStringLiteral("<>:\"|?*").contains(c))
            return "O prefixo não pode conter o caractere " + utf8(QString(c)) + " (nem < > : \" | ? *).";
    }
    return {};
}

BatchDialog::BatchDialog(Desk& desk, QWidget* owner, const QString& folder) : QDialog(owner), desk_(desk) {
    setWindowTitle(QStringLiteral("Saída em Lote"));
    prefix_ = new QLineEdit(this);
    prefix_->setObjectName(QStringLiteral("edit101"));
    prefix_->setMaxLength(kPrefixMax);
    width_ = new QLineEdit(this);
    width_->setObjectName(QStringLiteral("edit102"));
    width_->setMaxLength(10);
    auto* prefixLabel = new QLabel(QStringLiteral("Prefixo de nome Time+Jogo"), this);
    prefixLabel->setBuddy(prefix_);
    auto* widthLabel = new QLabel(QStringLiteral("Largura do GIF (pixels) - altura será proporcional"), this);
    widthLabel->setBuddy(width_);

    auto* sides = new QGroupBox(QStringLiteral("Ataque / Defesa"), this);
    static const char* const sideTexts[3] = {"Ataque à esquerda", "Ataque à direita", "Sem indicação"};
    auto* s = new QVBoxLayout(sides);
    for (int k = 0; k < 3; ++k) {
        sides_[k] = new QRadioButton(QString::fromUtf8(sideTexts[k]), sides);
        sides_[k]->setObjectName(QStringLiteral("radio%1").arg(201 + k));
        s->addWidget(sides_[k]);
    }
    const std::uint32_t side = desk_.program().attackIndication;
    // A stored side outside 0 to 2 falls back to the first radio, Ataque à esquerda.
    sides_[side < 3 ? side : 0]->setChecked(true);

    auto* folderLabel = new QLabel(QStringLiteral("Os arquivos serão gravados na pasta:"), this);
    folder_ = new QLineEdit(folder, this);
    folder_->setObjectName(QStringLiteral("edit103"));
    folderLabel->setBuddy(folder_);
    auto* browse = new QPushButton(QStringLiteral("&Pasta..."), this);
    browse->setObjectName(QStringLiteral("button104"));
    // Because it is not auto-default, pressing Enter in an edit does not open the folder chooser.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &BatchDialog::chooseFolder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse);

    auto* buttons = okCancelRow(this);

    auto* all = new QVBoxLayout(this);
    all->addWidget(prefixLabel);
    all->addWidget(prefix_);
    all->addWidget(widthLabel);
    all->addWidget(width_);
    all->addWidget(sides);
    all->addWidget(folderLabel);
    all->addLayout(folderRow);
    all->addLayout(buttons);
    setTabOrder(prefix_, width_);
    // Tab enters the side group through its first radio.
    setTabOrder(width_, sides_[0]);
    setTabOrder(sides_[0], folder_);
    setTabOrder(folder_, browse);
}

std::string BatchDialog::prefix() const { return utf8(prefix_->text()); }

int BatchDialog::pictureWidth() const {
    bool ok = false;
    const uint w = width_->text().trimmed().toUInt(&ok);
    // Non-numbers and widths above kBatchMaxWidth read 0; accept then compares the result with
    // kBatchMinWidth.
    return ok && w <= static_cast<uint>(kBatchMaxWidth) ? static_cast<int>(w) : 0;
}

std::uint32_t BatchDialog::attackIndication() const {
    for (std::uint32_t k = 0; k < 3; ++k)
        if (sides_[k]->isChecked()) return k;
    // If no radio is checked, the side reads 0.
    return 0;
}

QString BatchDialog::folder() const { return folder_->text().trimmed(); }

void BatchDialog::chooseFolder() {
    desk_.field().pressSeen = false;
    // The chooser starts at the folder typed now. Cancelling, or an empty answer, leaves the field
    // as it was.
    const auto chosen = desk_.prompter().chooseFolder("Pasta da Saída em Lote", utf8(folder()));
    if (chosen && !chosen->empty()) folder_->setText(qs(*chosen));
}

void BatchDialog::refuse(QLineEdit* field, const std::string& title, const std::string& text) {
    desk_.prompter().message(MessageIcon::Warning, title, text);
    field->setFocus();
    // All the text is selected, so typing replaces the refused value.
    field->selectAll();
}

void BatchDialog::accept() {
    // The checks run in a fixed order, and the first failure returns with the dialog still open.
    if (const std::string problem = batchPrefixProblem(prefix_->text()); !problem.empty()) {
        refuse(prefix_, "Prefixo inválido", problem);
        return;
    }
    const int w = pictureWidth();
    if (w < kBatchMinWidth || w > kBatchMaxWidth) {
        refuse(width_, "Largura inválida",
               "Largura do GIF inválida: use de " + std::to_string(kBatchMinWidth) + " a " +
                   std::to_string(kBatchMaxWidth) + " pixels.");
        return;
    }
    // isDir is false both for a missing path and for a path that names a file.
    if (folder().isEmpty() || !QFileInfo(folder()).isDir()) {
        refuse(folder_, "Pasta inválida", "A pasta \"" + utf8(folder()) + "\" não existe.");
        return;
    }
    // Reached only when all three checks pass; this closes the dialog as accepted.
    QDialog::accept();
}

}  // namespace vexto
