#pragma once
// The action buttons (ZarnoW4, left half wrong, right half correct) and the player buttons
// (ZarnoW3, press chooses the player, right click substitutes), each bound to its entry by
// its place in the column.
#include <QWidget>

#include <cstddef>

namespace vexto {

class Desk;

class ActionButtonWidget : public QWidget {
    Q_OBJECT
public:
    ActionButtonWidget(Desk& desk, std::size_t index, QWidget* parent);
    std::size_t index() const { return index_; }
    int pressedHalf() const { return pressedHalf_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Desk& desk_;
    std::size_t index_;
    int pressedHalf_ = 0;  // 0 none, 4 left (wrong), 3 right (correct)
};

class PlayerButtonWidget : public QWidget {
    Q_OBJECT
public:
    PlayerButtonWidget(Desk& desk, std::size_t index, QWidget* parent);
    std::size_t index() const { return index_; }
    bool isPressed() const { return pressed_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void substitute();

    Desk& desk_;
    std::size_t index_;
    bool pressed_ = false;
};

}  // namespace vexto
