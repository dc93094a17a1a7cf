#pragma once
// The field input pane (ZarnoW2): the field picture of the sport, clicks and carry drags
// forwarded to the core, the click trail, the carry path, the insert badge and the ring on
// the event selected in the sheet.
#include <QWidget>

namespace vexto {

class Desk;

class FieldPane : public QWidget {
    Q_OBJECT
public:
    FieldPane(Desk& desk, QWidget* parent);
    // The client area: the widget less its one-pixel border on each side.
    QSize clientSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Desk& desk_;
};

}  // namespace vexto
