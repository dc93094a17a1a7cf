#pragma once
// The clock pane (ZarnoW5): the game clock with its four buttons, and the one-second timer
// that is the heartbeat of live recording (display, click-trail ageing, autosave).
#include <QTimer>
#include <QWidget>

namespace vexto {

class Desk;

class ClockPane : public QWidget {
    Q_OBJECT
public:
    ClockPane(Desk& desk, QWidget* parent);
    // Draws the display at once; while the pane is hidden this puts the clock in the title.
    void updateDisplay();
    // One tick of the timer, as the timer runs it.
    void tick();
    // The held button (0 to 3), or -1.
    int heldButton() const { return heldButton_; }
    const QTimer& timer() const { return timer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void act(int button);

    Desk& desk_;
    QTimer timer_;
    int heldButton_ = -1;
};

}  // namespace vexto
