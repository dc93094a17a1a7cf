/*
 * Implements the Prompter port with modal Qt boxes and choosers whose parent is the owner window.
 * The yes/no boxes add Portuguese buttons by role and decide the answer by comparing the clicked
 * button with the ones they added, so a box closed by Escape falls to its escape button. Each file
 * and folder chooser emits fileDialogOpening before it opens. Texts and paths cross in and out as
 * UTF-8 through qs and utf8.
 */
#include "platform/qt_prompter.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "platform/qt_text.h"

namespace vexto {

namespace {

// Maps the port's icon kinds to Qt's, with Error shown as Critical; the NoIcon return after the
// switch covers a value outside the enum.
QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

// Enter answers Yes here.
bool QtPrompter::askYesNo(const std::string& title, const std::string& text) {
    return askYesNoWithDefault(title, text, true);
}

// NoButton starts the box empty, so only the two added buttons appear; Escape is tied to No, so
// any way out other than Yes returns false.
bool QtPrompter::askYesNoWithDefault(const std::string& title, const std::string& text, bool enterSaysYes) {
    QMessageBox box(QMessageBox::Question, qs(title), qs(text), QMessageBox::NoButton, owner_);
    QPushButton* yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    // Enter presses this default button, so enterSaysYes chooses which answer a bare Enter gives.
    box.setDefaultButton(enterSaysYes ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

Answer QtPrompter::askYesNoCancel(const std::string& title, const std::string& text) {
    return askYesNoCancelWithDefault(title, text, Answer::Yes);
}

// Enter gives the button named by enterGives; any value other than Yes or No makes Cancel the
// default.
Answer QtPrompter::askYesNoCancelWithDefault(const std::string& title, const std::string& text, Answer enterGives) {
    QMessageBox box(QMessageBox::Question, qs(title), qs(text), QMessageBox::NoButton, owner_);
    QPushButton* yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(enterGives == Answer::Yes ? yes : enterGives == Answer::No ? no : cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Only Yes and No are checked, so Escape and any other close fall through to Cancel.
    if (box.clickedButton() == yes) return Answer::Yes;
    if (box.clickedButton() == no) return Answer::No;
    return Answer::Cancel;
}

// One OK button; the call blocks until the box is closed.
void QtPrompter::message(MessageIcon icon, const std::string& title, const std::string& text) {
    QMessageBox box(iconOf(icon), qs(title), qs(text), QMessageBox::Ok, owner_);
    box.exec();
}

// Shared by the open and save choosers: save accepts any name, open only a file that exists.
std::optional<std::string> QtPrompter::choose(const FileDialogRequest& r, bool save) {
    Q_EMIT fileDialogOpening();
    QFileDialog dialog(owner_, qs(r.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString pattern = qs(r.filterPattern);
    // The request separates patterns with ';' and Qt's name filter wants spaces, so "*.gif;*.bmp"
    // becomes "*.gif *.bmp".
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString label = qs(r.filterLabel);
    // A label that already holds a '(' is taken as the whole filter; otherwise the pattern is
    // appended, so "Imagens" with "*.gif" gives "Imagens (*.gif)".
    dialog.setNameFilter(label.contains(QLatin1Char('(')) ? label : label + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    // Qt adds this suffix to a typed name that has none; an empty extension leaves the name as
    // typed.
    if (!r.defaultExtension.empty()) dialog.setDefaultSuffix(qs(r.defaultExtension));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    // A cancelled dialog or an empty selection gives nullopt; otherwise only the first selected
    // file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return utf8(dialog.selectedFiles().first());
}

std::optional<std::string> QtPrompter::chooseOpenFile(const FileDialogRequest& request) { return choose(request, false); }
std::optional<std::string> QtPrompter::chooseSaveFile(const FileDialogRequest& request) { return choose(request, true); }

std::optional<std::string> QtPrompter::chooseFolder(const std::string& title, const std::string& startFolder) {
    Q_EMIT fileDialogOpening();
    const QString folder = QFileDialog::getExistingDirectory(owner_, qs(title), qs(startFolder));
    // getExistingDirectory returns an empty string when cancelled.
    if (folder.isEmpty()) return std::nullopt;
    return utf8(folder);
}

void QtPrompter::openDocument(const std::string& path) {
    // When the desktop cannot open the file, a warning box naming the path takes the place of the
    // viewer.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(qs(path))))
        message(MessageIcon::Warning, "Erro abrindo documento",
                "Não foi possível mostrar \"" + path + "\": o sistema não tem um programa para abri-lo.");
}

}  // namespace vexto
