/*
 * Builds the "Dados para Novo Jogo" dialog: a picture, a file line with a browse button, two radio
 * groups and an OK/Cancel row. Left to right and "nothing" are checked by default. The caller
 * reads fileName, attackDirection and nextStep after the dialog closes. Apart from browse clearing
 * the field's pressSeen flag, the dialog changes nothing on the desk.
 */
#include "app/new_game_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/desk.h"
#include "paint/bitmaps.h"
#include "platform/dialog_buttons.h"
#include "platform/qt_text.h"

namespace vexto {

NewGameDialog::NewGameDialog(Desk& desk, QWidget* owner) : QDialog(owner), desk_(desk) {
    setWindowTitle(QStringLiteral("Dados para Novo Jogo"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture201"));
    picture->setPixmap(QPixmap::fromImage(bitmap(470)));
    file_ = new QLineEdit(this);
    file_->setObjectName(QStringLiteral("edit101"));
    // Typed names are cut off at kFileNameMax characters.
    file_->setMaxLength(static_cast<int>(kFileNameMax));
    auto* browse = new QPushButton(QStringLiteral("&Procurar..."), this);
    browse->setObjectName(QStringLiteral("button102"));
    // With auto-default off, Enter while the browse button has focus does not open the file dialog
    // in place of the dialog's default button.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &NewGameDialog::browse);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse);
    auto* fileBlock = new QVBoxLayout;
    fileBlock->addWidget(new QLabel(QStringLiteral("Escolha um arquivo onde gostaria de gravar este jogo:"), this));
    fileBlock->addLayout(fileRow);
    fileBlock->addWidget(new QLabel(QStringLiteral("(você pode deixar branco e escolher um nome depois)"), this));
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(fileBlock, 1);

    auto* direction = new QGroupBox(QStringLiteral("Escolha a direção de ataque para o primeiro período:"), this);
    leftToRight_ = new QRadioButton(QStringLiteral("Da ESQUERDA para a DIREITA"), direction);
    rightToLeft_ = new QRadioButton(QStringLiteral("Da DIREITA para a ESQUERDA"), direction);
    leftToRight_->setObjectName(QStringLiteral("radio104"));
    rightToLeft_->setObjectName(QStringLiteral("radio105"));
    // Both radios share the group box as parent, so they are exclusive; left to right starts
    // checked.
    leftToRight_->setChecked(true);
    auto* d = new QVBoxLayout(direction);
    d->addWidget(leftToRight_);
    d->addWidget(rightToLeft_);
    d->addWidget(new QLabel(QStringLiteral("(você também pode mudar isso depois pelo menu Dados)"), direction));

    auto* next = new QGroupBox(QStringLiteral("Ao sair desta caixa de diálogo, você gostaria de..."), this);
    newTeam_ = new QRadioButton(QStringLiteral("Entrar um novo time (Novo Time)"), next);
    loadTeam_ = new QRadioButton(QStringLiteral("Carregar do disco um time já salvo"), next);
    nothing_ = new QRadioButton(QStringLiteral("Nenhum desses, eu posso me virar sozinho"), next);
    newTeam_->setObjectName(QStringLiteral("radio107"));
    loadTeam_->setObjectName(QStringLiteral("radio108"));
    nothing_->setObjectName(QStringLiteral("radio109"));
    nothing_->setChecked(true);
    auto* n = new QVBoxLayout(next);
    n->addWidget(newTeam_);
    n->addWidget(loadTeam_);
    n->addWidget(nothing_);

    auto* buttons = okCancelRow(this);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(direction);
    all->addWidget(next);
    all->addLayout(buttons);
}

void NewGameDialog::browse() {
    // The field's pressSeen flag is cleared before the modal file dialog opens.
    desk_.field().pressSeen = false;
    auto chosen = desk_.prompter().chooseSaveFile(
        {"Seleção de Nome de Arquivo", "Vexto Scouting Data (*.vxs)", "*.vxs", "vxs", true});
    // A cancelled or empty choice leaves whatever name is already in the line.
    if (chosen && !chosen->empty()) file_->setText(qs(*chosen));
}

QString NewGameDialog::fileName() const { return file_->text(); }
// 1 only when right to left is checked; otherwise, including the default, it is 0.
std::uint32_t NewGameDialog::attackDirection() const { return rightToLeft_->isChecked() ? 1 : 0; }
// Read in order: new team gives 1, load team gives 2, anything else, such as the default
// "nothing", gives 0.
int NewGameDialog::nextStep() const { return newTeam_->isChecked() ? 1 : loadTeam_->isChecked() ? 2 : 0; }

}  // namespace vexto
