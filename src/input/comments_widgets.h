#pragma once
// The comments window "PostIt(tm)" (ZarnoWe), shown for eight seconds or until clicked, and
// the dialog "Editar Comentários".
#include <QDialog>
#include <QTimer>
#include <QWidget>

class QPlainTextEdit;

namespace vexto {

class Desk;

class CommentsWindow : public QWidget {
    Q_OBJECT
public:
    // Opens at (10, 30) of the owner's client area, on top, and closes itself.
    CommentsWindow(Desk& desk, QWidget* owner);
    const QTimer& closeTimer() const { return timer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Desk& desk_;
    QTimer timer_;
};

class CommentsDialog : public QDialog {
    Q_OBJECT
public:
    CommentsDialog(Desk& desk, QWidget* owner);
    void accept() override;

private:
    Desk& desk_;
    QPlainTextEdit* edit_ = nullptr;
};

}  // namespace vexto
