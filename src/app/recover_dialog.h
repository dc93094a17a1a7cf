#pragma once
// "Recuperar Sessão...": the journals set aside at earlier starts, one of which the operator
// picks to put its session back on the desk.
#include <QDialog>

#include <vector>

#include "journal/set_aside.h"

class QTreeWidget;

namespace vexto {

class RecoverDialog : public QDialog {
    Q_OBJECT
public:
    // `journals` newest first, as listSetAsideJournals gives them; the first is selected.
    RecoverDialog(std::vector<SetAsideJournal> journals, QWidget* owner = nullptr);

    // The journal picked, or null while none is.
    const SetAsideJournal* chosen() const;
    QTreeWidget* list() const { return list_; }

private:
    std::vector<SetAsideJournal> journals_;
    QTreeWidget* list_ = nullptr;
};

// "dd/mm/aaaa hh:mm:ss" in local time, or "desconhecida" for a time not known.
QString lastChangeText(std::int64_t secondsSinceEpoch);

}  // namespace vexto
