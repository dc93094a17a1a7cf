/*
 * The sheet body is a scroll area with 64 fixed child row windows. top_ is the event shown in the
 * first row, and row i shows event top_ + i. showFrom is the only place that moves top_: it also
 * sets the scroll bar's range and value and repaints every row. A scroll bar action becomes a
 * SheetScroll request; its result becomes the bar position, which scrollContentsBy hands to
 * showFrom. Desk signals for inserts, removals, changes, resets and selection recompute top_ with
 * the event_sheet arithmetic, then followRing moves or hides the field ring to match the selected
 * event.
 */
#include "input/sheet_body_widget.h"

#include <QAction>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>

#include "app/canvas_widget.h"
#include "app/desk.h"
#include "input/edit_event_dialog.h"
#include "input/event_sheet_painter.h"
#include "model/recording.h"

namespace vexto {

namespace {

// Clamps for Qt's int scroll bar: -5 becomes 0, and anything past INT_MAX stops there.
int toInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, INT_MAX)); }

// Command ids are stored in each menu action's data and read back in the triggered handler.
constexpr int kEditCommand = 103;
constexpr int kInsertCommand = 101;
constexpr int kDeleteCommand = 102;

}  // namespace

SheetRow::SheetRow(SheetBody& body, int index, QWidget* parent) : QWidget(parent), body_(body), index_(index) {
    setObjectName(QStringLiteral("ZarnoWf"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // This blocks Qt's context menu event, since the right press is handled in mousePressEvent.
    setContextMenuPolicy(Qt::PreventContextMenu);  // the right press shows the row's own menu
    const PixelRect r = sheetRowRect(index);
    setGeometry(r.x, r.y, r.width, r.height);
}

void SheetRow::paintEvent(QPaintEvent*) {
    const SheetRowView view = body_.rowView(index_);
    paintBorderedThroughCanvas(this, [&](Canvas& c) { paintSheetRow(c, view); });
}

void SheetRow::mousePressEvent(QMouseEvent* event) {
    const auto k = body_.rowEventAt(index_);
    if (event->button() == Qt::LeftButton) {
        // A left press on a row past the last event does nothing.
        if (k) body_.selectRow(*k);
    } else if (event->button() == Qt::RightButton) {
        body_.rowRightPressed(index_, event->globalPosition().toPoint());
    }
}

void SheetRow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) body_.editRow(index_);
}

SheetBody::SheetBody(Desk& desk, QWidget* parent) : QAbstractScrollArea(parent), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoWc"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(kSheetPageStep);
    connect(bar, &QScrollBar::actionTriggered, this, &SheetBody::scrollRequested);
    for (int i = 0; i < kSheetRows; ++i) rows_[static_cast<std::size_t>(i)] = new SheetRow(*this, i, viewport());

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("sheetMenu"));
    const auto item = [this](int id, const char* text) {
        QAction* a = menu_->addAction(QString::fromUtf8(text));
        a->setObjectName(QStringLiteral("sheet%1").arg(id));
        a->setData(id);
        return a;
    };
    menu_->setDefaultAction(item(kEditCommand, "Editar este evento"));
    item(kInsertCommand, "Inserir novo evento após este");
    item(kDeleteCommand, "Deletar este evento");
    connect(menu_, &QMenu::triggered, this, [this](QAction* a) {
        const int row = menuRow_;
        menu_->hide();  // before a dialog or a message opens over it
        switch (a->data().toInt()) {
            // The row is the one recorded when the menu opened. Edit and delete look up its event
            // again from the current top_.
            case kEditCommand: editRow(row); break;
            // Insert does not use the row: the right press that opened the menu has already
            // selected its event.
            case kInsertCommand: desk_.document().run(startInsertMode); break;
            case kDeleteCommand:
                if (const auto k = rowEventAt(row))
                    desk_.document().run(deleteEventAt, static_cast<std::size_t>(*k));
                break;
        }
    });

    connect(&desk_, &Desk::eventsInserted, this, &SheetBody::eventsInserted);
    connect(&desk_, &Desk::eventsRemoved, this, &SheetBody::eventsRemoved);
    connect(&desk_, &Desk::eventChanged, this,
            [this](std::size_t row, const EventRecord&, const EventRecord&) { eventChanged(row); });
    connect(&desk_, &Desk::eventsReset, this, &SheetBody::eventsReset);
    connect(&desk_, &Desk::selectionChanged, this, &SheetBody::selectionChanged);
    connect(&desk_, &Desk::actionButtonsRebuilt, this, &SheetBody::repaintAll);  // the action names
    // showFrom sets up the bar and the rows. placed_ is then cleared so showEvent still moves the
    // sheet to its newest events once it has its size.
    showFrom(0);
    placed_ = false;
}

int SheetBody::clientHeight() const { return viewport()->height(); }
std::int64_t SheetBody::count() const { return static_cast<std::int64_t>(desk_.session().events.size()); }
std::int64_t SheetBody::selected() const { return desk_.session().sheet.selectedIndex; }

std::optional<std::int64_t> SheetBody::rowEventAt(int i) const { return rowEvent(i, top_, count()); }

SheetRowView SheetBody::rowView(int i) const {
    const Session& s = desk_.session();
    // The row view is built with loading always false here.
    return sheetRowView({s.events, s.actions, selected(), false}, top_ + i);
}

void SheetBody::showFrom(std::int64_t top) {
    top_ = top;
    placed_ = true;
    // placedHeight_ records the height top_ was chosen for, which resizeEvent compares against.
    placedHeight_ = clientHeight();
    QScrollBar* bar = verticalScrollBar();
    // syncing_ makes scrollContentsBy ignore the value change made here, so showFrom does not feed
    // back into itself.
    syncing_ = true;
    // The range runs from 0 to count + 1.
    bar->setRange(0, toInt(sheetScrollMaximum(count())));
    bar->setValue(toInt(top_));
    syncing_ = false;
    repaintAll();
}

void SheetBody::repaintAll() {
    // An update of the body does not reach its opaque row windows: each is told itself.
    viewport()->update();
    for (SheetRow* r : rows_) r->update();
}

void SheetBody::repaintEvent(std::int64_t k) {
    const std::int64_t i = k - top_;
    // Only events inside the 64 row windows are repainted; a negative k, meaning no selection, is
    // ignored.
    if (k >= 0 && i >= 0 && i < kSheetRows) rows_[static_cast<std::size_t>(i)]->update();
}

void SheetBody::paintEvent(QPaintEvent*) {
    paintThroughCanvas(viewport(), [&](Canvas& c) { paintSheetBody(c, top_); });
}

void SheetBody::scrollRequested(int sliderAction) {
    QScrollBar* bar = verticalScrollBar();
    SheetScroll request;
    // For a drag, the slider position is where the thumb has been moved to.
    std::int64_t thumb = bar->sliderPosition();
    switch (sliderAction) {
        case QAbstractSlider::SliderSingleStepSub: request = SheetScroll::LineUp; break;
        case QAbstractSlider::SliderSingleStepAdd: request = SheetScroll::LineDown; break;
        case QAbstractSlider::SliderPageStepSub: request = SheetScroll::PageUp; break;
        case QAbstractSlider::SliderPageStepAdd: request = SheetScroll::PageDown; break;
        case QAbstractSlider::SliderMove: request = SheetScroll::ThumbTrack; break;
        case QAbstractSlider::SliderToMinimum:
        case QAbstractSlider::SliderToMaximum:
            request = SheetScroll::ThumbPosition;
            // Jumps to an end use the bar's minimum 0 or its maximum count + 1 as the thumb.
            thumb = sliderAction == QAbstractSlider::SliderToMinimum ? bar->minimum() : bar->maximum();
            break;
        // Any other action leaves the bar as it is.
        default: return;
    }
    // The bar then takes this position as its value, and scrollContentsBy follows it.
    bar->setSliderPosition(toInt(scrollTopIndex(request, top_, count(), thumb)));
}

void SheetBody::scrollContentsBy(int, int) {
    if (syncing_) return;
    const std::int64_t top = verticalScrollBar()->value();
    // A value equal to top_ changes nothing.
    if (top != top_) showFrom(top);
}

void SheetBody::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // A sheet made after the session came in (a load, the menu) opens on its newest events,
    // once the layout has given it its size; anything that placed it first wins.
    if (!placed_)
        QMetaObject::invokeMethod(this, [this] {
            // This runs later from the event loop, after the layout has sized the viewport.
            // placed_ is checked again because a signal may have placed the sheet in the meantime.
            if (!placed_) showFrom(topIndexAfterAppend(count(), clientHeight()));
        }, Qt::QueuedConnection);
}

void SheetBody::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A sheet that shows the newest events keeps showing them at its new height.
    const int h = clientHeight();
    if (!placed_ || h == placedHeight_) return;
    const std::int64_t n = count();
    // If top_ is exactly where an append would have put it at the old height, the sheet is
    // following the newest events and is re-placed for the new height. Otherwise top_ stays and
    // only the height is recorded.
    if (top_ == topIndexAfterAppend(n, placedHeight_))
        showFrom(topIndexAfterAppend(n, h));
    else
        placedHeight_ = h;
}

bool SheetBody::takeKey(const QKeyEvent* event) {
    SheetKey key;
    switch (event->key()) {
        case Qt::Key_PageUp: key = SheetKey::PageUp; break;
        case Qt::Key_PageDown: key = SheetKey::PageDown; break;
        case Qt::Key_Up: key = SheetKey::Up; break;
        case Qt::Key_Down: key = SheetKey::Down; break;
        default: return false;
    }
    // A count below 1 still counts as one press.
    const SheetPosition to = sheetKey(key, std::max(event->count(), 1), {top_, selected()}, count());
    if (to.topIndex != top_) showFrom(to.topIndex);
    if (to.selectedIndex >= 0) selectRow(to.selectedIndex);  // an empty sheet has nothing to ring
    return true;
}

void SheetBody::keyPressEvent(QKeyEvent* event) {
    if (!takeKey(event)) event->ignore();  // the main window's keys go on to it
}

void SheetBody::selectRow(std::int64_t k) {
    // Past-end or negative requests land on the last event; an empty sheet gives -1 and returns.
    k = clampSelection(k, count());
    if (k < 0) return;
    const Session& s = desk_.session();
    FieldInput& f = desk_.field();
    // When a ring is showing, its old point is kept so the field erases it at its next repaint.
    if (f.highlightOn) {
        f.oldX = f.highlightX;
        f.oldY = f.highlightY;
        f.eraseOldPending = true;
    }
    const EventRecord& e = s.events[static_cast<std::size_t>(k)];
    f.highlightOn = true;
    f.highlightX = e.x;
    f.highlightY = e.y;
    desk_.document().run(selectEvent, static_cast<std::int32_t>(k));
    desk_.repaintField();
}

void SheetBody::followRing() {
    FieldInput& f = desk_.field();
    if (!f.highlightOn) return;
    const std::int64_t k = selected();
    // A selection out of range, after a removal for example, turns the ring off after marking its
    // old spot for erasure.
    const bool gone = k < 0 || k >= count();
    const EventRecord* e = gone ? nullptr : &desk_.session().events[static_cast<std::size_t>(k)];
    // A ring already on the event's point needs no erase or repaint.
    if (e && e->x == f.highlightX && e->y == f.highlightY) return;
    f.oldX = f.highlightX;
    f.oldY = f.highlightY;
    f.eraseOldPending = true;
    if (e) {
        f.highlightX = e->x;
        f.highlightY = e->y;
    } else {
        f.highlightOn = false;
    }
    desk_.repaintField();
}

void SheetBody::rowRightPressed(int i, QPoint globalPos) {
    const auto k = rowEventAt(i);
    // Rows past the last event open no menu.
    if (!k) return;
    selectRow(*k);
    // The triggered handler later reads menuRow_ to know which row the menu belongs to.
    menuRow_ = i;
    menu_->popup(globalPos);
}

void SheetBody::editRow(int i) {
    const auto k = rowEventAt(i);
    if (!k) return;
    EditEventDialog dialog(desk_, static_cast<std::size_t>(*k), row(i));
    // The dialog is modal; exec returns only when it closes.
    dialog.exec();
}

void SheetBody::eventsInserted(std::size_t first, std::size_t, RowFocus focus) {
    const std::int64_t n = count();
    std::int64_t top = top_;
    switch (focus) {
        // An append shows the newest events, an insert shows the selected event as the fourth row,
        // a row focus scrolls the least needed to show the first inserted event, and no focus only
        // settles top_ inside the list.
        case RowFocus::Append: top = topIndexAfterAppend(n, clientHeight()); break;
        case RowFocus::Insert: top = topIndexAfterInsert(selected(), n); break;
        case RowFocus::Row: top = topIndexShowing(static_cast<std::int64_t>(first), top_, n, clientHeight()); break;
        case RowFocus::None: top = settleTopIndex(top_, n); break;
    }
    showFrom(top);
    followRing();
}

void SheetBody::eventsRemoved(std::size_t first, const std::vector<EventRecord>&) {
    const std::int64_t n = count();
    // top_ is first settled for the shorter list, then scrolled if needed so the position of the
    // first removed event is in view.
    showFrom(topIndexShowing(static_cast<std::int64_t>(first), settleTopIndex(top_, n), n, clientHeight()));
    followRing();
}

void SheetBody::eventChanged(std::size_t row) {
    const std::int64_t top = topIndexShowing(static_cast<std::int64_t>(row), top_, count(), clientHeight());
    // When a scroll is needed, showFrom repaints every row; otherwise only the changed row is
    // repainted.
    if (top != top_)
        showFrom(top);
    else
        repaintEvent(static_cast<std::int64_t>(row));
    followRing();
}

void SheetBody::eventsReset() {
    // A loaded session shows its last events.
    showFrom(topIndexAfterAppend(count(), clientHeight()));
    followRing();
}

void SheetBody::selectionChanged(std::int32_t before, std::int32_t after) {
    // Both the old and the new row are repainted; repaintEvent ignores -1 for no selection.
    repaintEvent(before);
    repaintEvent(after);
    followRing();
}

}  // namespace vexto
