/*
 * Hosts the status picture in an MDI sub-window whose inner Body forwards paints and left presses
 * to the pane. A WatchTally keeps the watched action's counts, updated per row from the desk's
 * signals and recounted lazily after resets or watch and table changes. A press on the watch
 * button opens a modal menu whose choice goes to the document, and the caption is painted by hand
 * so it looks active.
 */
#include "input/status_pane_widget.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionTitleBar>
#include <QStylePainter>

#include "app/canvas_widget.h"
#include "app/desk.h"
#include "input/status_pane.h"
#include "input/status_pane_painter.h"
#include "platform/qt_text.h"

namespace vexto {

class StatusPane::Body : public QWidget {
public:
    explicit Body(StatusPane& pane) : QWidget(&pane), pane_(pane) {
        setObjectName(QStringLiteral("statusBody"));
        // The canvas fills the whole body, so Qt need not erase it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override { pane_.paintBody(this); }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) pane_.pressBody(event->position().toPoint());
    }

private:
    StatusPane& pane_;
};

StatusPane::StatusPane(Desk& desk, QWidget* parent) : QMdiSubWindow(parent), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoWg"));
    setWindowTitle(QStringLiteral("Status"));
    setAttribute(Qt::WA_DeleteOnClose);
    body_ = new Body(*this);
    setWidget(body_);
    // Cleared again in the destructor, and WA_DeleteOnClose makes closing the pane destroy it.
    desk_.statusShown = true;

    auto repaint = [this] { body_->update(); };
    // These signals change what is counted as a whole, so the tally is marked stale and the next
    // paint counts again.
    auto recount = [this] {
        tally_.invalidate();
        body_->update();
    };
    const Session& s = desk_.session();
    connect(&desk_, &Desk::eventsInserted, this, [this, &s](std::size_t first, std::size_t count, RowFocus) {
        tally_.inserted(s, first, count);
        body_->update();
    });
    connect(&desk_, &Desk::eventsRemoved, this, [this](std::size_t, const std::vector<EventRecord>& removed) {
        tally_.removed(removed);
        body_->update();
    });
    connect(&desk_, &Desk::eventChanged, this, [this](std::size_t, const EventRecord& before, const EventRecord& after) {
        tally_.changed(before, after);
        body_->update();
    });
    connect(&desk_, &Desk::eventsReset, this, recount);
    connect(&desk_, &Desk::watchedActionChanged, this, recount);
    connect(&desk_, &Desk::actionButtonsRebuilt, this, recount);
    // Only the picture changes for these; the counts stay.
    connect(&desk_, &Desk::statusInvalidated, this, repaint);
    connect(&desk_, &Desk::attackDirectionChanged, this, repaint);
}

StatusPane::~StatusPane() { desk_.statusShown = false; }

QWidget* StatusPane::body() const { return body_; }

OutcomeCounts StatusPane::watchedCounts() { return tally_.counts(desk_.session()); }

void StatusPane::paintBody(QWidget* body) {
    // Counts come through the tally, so a paint walks the events only when it is stale.
    const StatusView view = statusView(desk_.session(), watchedCounts());
    paintThroughCanvas(body, [&](Canvas& c) { paintStatusPane(c, view, menuOpen_); });
}

void StatusPane::pressBody(QPoint client) {
    if (watchButtonHit(body_->width(), client.x(), client.y())) openWatchMenu();
}

void StatusPane::openWatchMenu() {
    const Session& s = desk_.session();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("watchMenu"));
    // Action i (0-based) gets id 100 + i, the 99 + k that watchMenuDefaultId gives for 1-based k:
    // with action 2 watched, the second item, id 101, is the default.
    for (std::size_t i = 0; i < s.actions.size(); ++i) {
        QAction* a = menu.addAction(fromCp1252(s.actions[i].name));
        a->setData(100 + static_cast<int>(i));
    }
    menu.addAction(QStringLiteral("Nenhum"))->setData(kWatchNoneId);
    const int defaultId = watchMenuDefaultId(s.watchedAction);
    for (QAction* a : menu.actions())
        if (a->data().toInt() == defaultId) menu.setDefaultAction(a);

    menuOpen_ = true;
    // repaint, not update, draws the open-menu button at once, since exec below blocks until the
    // menu closes.
    body_->repaint();
    const PixelPoint origin = watchBlockOrigin(body_->width());
    QAction* chosen = menu.exec(body_->mapToGlobal(QPoint(origin.x, origin.y)));
    menuOpen_ = false;
    body_->update();
    // A dismissed menu chooses nothing and leaves the watched action as it was.
    if (!chosen) return;
    if (const auto watched = watchedActionForId(chosen->data().toInt()))
        desk_.document().run(setWatchedAction, *watched);
}

void StatusPane::paintEvent(QPaintEvent* event) {
    // Minimised, maximised or parentless sub-windows keep Qt's own painting.
    if (isMinimized() || isMaximized() || !parent()) {
        QMdiSubWindow::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionTitleBar bar;
    bar.initFrom(this);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = windowFlags();
    // Active is forced into the title-bar state, the option state and the palette group alike.
    bar.titleBarState = static_cast<int>(windowState()) | QStyle::State_Active;
    bar.state |= QStyle::State_Active;
    bar.palette.setCurrentColorGroup(QPalette::Active);
    bar.icon = windowIcon();
    const bool border = !style()->styleHint(QStyle::SH_TitleBar_NoBorder, &bar, this);
    const int b = border ? 4 : 0;
    const int height = style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, this);
    bar.rect = QRect(b, b, width() - 2 * b, height);
    bar.text = windowTitle();
    bar.fontMetrics = QFontMetrics(font());
    // The label rectangle is measured with the full title first, then the title is elided to fit
    // it.
    const int labelWidth = style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, this).width();
    bar.text = bar.fontMetrics.elidedText(windowTitle(), Qt::ElideRight, labelWidth);
    painter.setFont(font());
    painter.drawComplexControl(QStyle::CC_TitleBar, bar);

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_Active;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    // Without a border the frame is clipped below the title bar so it does not paint over the
    // caption.
    if (!border) painter.setClipRect(rect().adjusted(0, height, 0, 0));
    painter.drawPrimitive(QStyle::PE_FrameWindow, frame);
}

}  // namespace vexto
