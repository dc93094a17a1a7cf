#pragma once
// The comments window "PostIt(tm)" (ZarnoWe), shown for eight seconds or until clicked, and
// the dialog "Editar Comentários".
#include <QDialog>
#include <QWidget>

namespace vexto {

class Desk;

class CommentsWindow : public QWidget {
    Q_OBJECT
public:
    // Opens at (10, 30) of the owner's client area and closes itself.
    CommentsWindow(Desk& desk, QWidget* owner);
};

class CommentsDialog : public QDialog {
    Q_OBJECT
public:
    CommentsDialog(Desk& desk, QWidget* owner);
};

// "Acertar Relógio".
class SetClockDialog : public QDialog {
    Q_OBJECT
public:
    SetClockDialog(Desk& desk, QWidget* owner);
};

}  // namespace vexto
