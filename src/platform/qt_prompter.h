#pragma once
// The desktop's Prompter: message boxes with the system's own texts and Portuguese buttons,
// Qt file choosers, and the desktop's viewer for written documents.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "model/ports.h"

namespace vexto {

class QtPrompter : public QObject, public Prompter {
    Q_OBJECT
public:
    explicit QtPrompter(QObject* parent = nullptr) : QObject(parent) {}
    // The window that owns the boxes and choosers (the main window).
    void setOwner(QWidget* owner) { owner_ = owner; }

    bool askYesNo(const std::string& title, const std::string& text) override;
    Answer askYesNoCancel(const std::string& title, const std::string& text) override;
    bool askYesNoWithDefault(const std::string& title, const std::string& text, bool enterSaysYes) override;
    Answer askYesNoCancelWithDefault(const std::string& title, const std::string& text, Answer enterGives) override;
    void message(MessageIcon icon, const std::string& title, const std::string& text) override;
    std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& startFolder) override;
    void openDocument(const std::string& path) override;

Q_SIGNALS:
    // Before every file chooser: a release left over from it must not reach the field.
    void fileDialogOpening();

private:
    std::optional<std::string> choose(const FileDialogRequest& request, bool save);
    QPointer<QWidget> owner_;
};

}  // namespace vexto
