/*
 * Declares the About dialog, which keeps the desk for its screen depth, and the self-deleting
 * animation window, whose timer advances frame_ before each repaint.
 */
#pragma once
// "Sobre o Vexto" and the animation hidden in it (ZarnoWh).
#include <QDialog>
#include <QTimer>
#include <QWidget>

namespace vexto {

class Desk;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(Desk& desk, QWidget* owner);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Desk& desk_;
};

class AnimationWindow : public QWidget {
    Q_OBJECT
public:
    explicit AnimationWindow(QWidget* owner);
    // Counts timer ticks since the window opened, from 0.
    int frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTimer timer_;
    int frame_ = 0;
};

}  // namespace vexto
