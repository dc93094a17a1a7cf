#pragma once
// "Editar Fundamentos": the actions the operator can choose from and those that get a button,
// in button order. OK installs the button list as the session's action table.
#include <QDialog>

#include "model/action_table.h"

class QListWidget;

namespace vexto {

class Desk;

class ActionEditor : public QDialog {
    Q_OBJECT
public:
    ActionEditor(Desk& desk, QWidget* owner);
    // The button list as OK hands it over.
    const ActionTable& screenActions() const { return screen_; }

private:
    void newAction();
    void deleteAvailable();
    void copyToScreen();
    void deleteFromScreen();
    void addAvailableLine(const ActionDef& def);

    Desk& desk_;
    ActionTable available_, screen_;
    QListWidget* availableList_ = nullptr;
    QListWidget* screenList_ = nullptr;
};

// "&Editar Fundamentos...".
void editActions(Desk& desk, QWidget* owner);

}  // namespace vexto
