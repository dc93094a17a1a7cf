#pragma once
// The "Overture" splash (ZarnoW7): three picture buttons, press and release on the same one.
#include <QWidget>

namespace vexto {

class Desk;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow(Desk& desk, QWidget* owner);

Q_SIGNALS:
    // A button was used: 101 "Novo Jogo", 102 "Abrir Sessão"; the third only closes.
    void commandChosen(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Desk& desk_;
    int held_ = 0;
};

}  // namespace vexto
