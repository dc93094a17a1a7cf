/*
 * Runs the clock pane widget, whose one-second QTimer drives tick. Each tick updates the session
 * clock through the document, then repaints or retitles, ages the click trail and advances the
 * autosave. Every paint and display update first runs updateClock, so the drawing shows the
 * current time. Desk's clockRepaint signal also leads to updateDisplay. A press holds a button,
 * and its action runs only when the release lands on that same button.
 */
#include "input/clock_pane_widget.h"

#include <QApplication>
#include <QMouseEvent>

#include "app/desk.h"
#include "files/session_file.h"
#include "input/bordered_canvas.h"
#include "input/clock_pane.h"
#include "input/clock_pane_painter.h"
#include "model/field_input.h"
#include "platform/qt_text.h"

namespace vexto {

ClockPane::ClockPane(Desk& desk, QWidget* parent) : QWidget(parent), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoW5"));
    setWindowTitle(QStringLiteral("Game Clock"));
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setObjectName(QStringLiteral("clockTimer"));
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &ClockPane::tick);
    // The timer starts in the constructor, so ticks run whether the pane is shown or not.
    timer_.start();
    connect(&desk_, &Desk::clockRepaint, this, &ClockPane::updateDisplay);
}

void ClockPane::updateDisplay() {
    const Session& s = desk_.session();
    desk_.document().run(updateClock);
    // Repaints at once, and only when visible.
    if (isVisible()) repaint();
    // When the pane is hidden, the clock goes into the main window's title instead.
    if (!desk_.clockPaneShown) desk_.setTitle(qs(clockTitle(composeTitle(s.sessionFileName), s.clock)));
}

void ClockPane::tick() {
    const Session& s = desk_.session();
    desk_.document().run(updateClock);
    // A running clock only needs the pane repainted; otherwise draw now (the title too).
    if (heldButton_ == -1 && s.clock.running && !s.clock.paused && desk_.clockPaneShown)
        update();
    else
        updateDisplay();
    // Nothing changes under an open question or dialog: the autosave counts on and saves
    // once it is closed, the click trail waits.
    if (QApplication::activeModalWidget()) {
        // The autosave is held and the rest of the tick is skipped, so the trail and the autosave
        // tick wait for the modal widget to close.
        autosaveHold(desk_.autosave);
        return;
    }
    // Ageing runs only when trailAgeingAllowed permits it. The autosave tick runs on each
    // unblocked second.
    if (trailAgeingAllowed(s, desk_.field())) ageClickTrail(desk_.field(), desk_.ports());
    desk_.document().run(autosaveTick, desk_.autosaveOn, desk_.autosave);
}

void ClockPane::paintEvent(QPaintEvent*) {
    const Session& s = desk_.session();
    desk_.document().run(updateClock);
    paintBorderedThroughCanvas(this, [&](Canvas& c) { paintClockPane(c, s.clock, heldButton_); });
}

void ClockPane::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = clientPoint(event->position());
    // A press outside the strip leaves heldButton_ at -1 and draws nothing.
    heldButton_ = clockButtonAt(p.x(), p.y());
    if (heldButton_ != -1) repaint();
}

void ClockPane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || heldButton_ == -1) return;
    const int held = heldButton_;
    // The held button is cleared and drawn up before acting, so the reset confirmation opens over
    // a released button.
    heldButton_ = -1;
    repaint();
    const QPoint p = clientPoint(event->position());
    if (clockReleaseActs(p.x(), p.y(), held)) act(held);
}

void ClockPane::act(int button) {
    switch (button) {
    case kClockStart:
        desk_.document().run(startClock);
        break;
    case kClockPause:
        desk_.document().run(togglePauseClock);
        break;
    case kClockReset:
        // Reset is the one action that asks first, and a No leaves the clock untouched.
        if (desk_.prompter().askYesNo("Confirmação", "Você deseja resetar o relógio ?")) desk_.document().run(resetClock);
        break;
    case kClockAdvance:
        desk_.document().run(advancePeriod);  // asks whether the attack direction changes too
        break;
    default:
        break;
    }
}

}  // namespace vexto
