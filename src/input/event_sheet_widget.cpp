/*
 * The sheet's sub-window. Building it turns the field ring off, selects no event in the document,
 * creates the SheetBody as its widget and sets the desk's sheetShown flag. Closing or destroying
 * it clears that flag and the ring through goneFromDesk, which does its work only once. Keys
 * arrive either directly or forwarded from the main window and are offered to the body first. Its
 * paint override draws the caption with the active look even while another sub-window has focus.
 */
#include "input/event_sheet_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QStyleOptionTitleBar>
#include <QStylePainter>

#include "app/desk.h"
#include "input/sheet_body_widget.h"

namespace vexto {

EventSheet::EventSheet(Desk& desk, QWidget* parent) : QMdiSubWindow(parent), desk_(desk) {
    setObjectName(QStringLiteral("ZarnoWb"));
    setWindowTitle(QStringLiteral("Planilha de Eventos"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The ring goes off before the selection is cleared, so the field never rings an event the new
    // sheet does not show as selected.
    desk_.field().highlightOn = false;
    desk_.document().run(selectEvent, -1);
    body_ = new SheetBody(desk_, this);
    setWidget(body_);
    desk_.sheetShown = true;
}

// Destruction after a close runs goneFromDesk a second time; the sheetShown check turns that
// second call into nothing.
EventSheet::~EventSheet() { goneFromDesk(); }

void EventSheet::goneFromDesk() {
    if (!desk_.sheetShown) return;
    desk_.sheetShown = false;
    desk_.field().highlightOn = false;
    desk_.repaintField();
}

void EventSheet::forwardKey(QKeyEvent* event) {
    // A key the body does not take is left unaccepted, so the main window handles it as usual.
    if (body_->takeKey(event)) event->accept();
}

void EventSheet::keyPressEvent(QKeyEvent* event) {
    if (body_->takeKey(event))
        event->accept();
    else
        QMdiSubWindow::keyPressEvent(event);
}

void EventSheet::closeEvent(QCloseEvent* event) {
    goneFromDesk();
    QMdiSubWindow::closeEvent(event);
}

void EventSheet::paintEvent(QPaintEvent* event) {
    // The sub-window paints its own caption while active (with the buttons' hover looks);
    // otherwise the caption is painted as if it were.
    if ((windowState() & Qt::WindowActive) || isMinimized() || isMaximized() || !parent() ||
        (windowFlags() & Qt::FramelessWindowHint)) {
        // Active, minimized, maximized, parentless or frameless windows keep the base painting.
        // Only a normal inactive sub-window gets the forced active caption.
        QMdiSubWindow::paintEvent(event);
        return;
    }
    paintActiveCaption();
}

void EventSheet::paintActiveCaption() {
    QStylePainter painter(this);
    QStyleOptionTitleBar bar;
    bar.initFrom(this);
    bar.state |= QStyle::State_Active;
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = windowFlags();
    // Styles read the active look from the state flag kept in titleBarState.
    bar.titleBarState = static_cast<int>(windowState() | Qt::WindowActive) | QStyle::State_Active;
    QPalette palette = bar.palette;
    // The active group's Base colour takes the Highlight colour, and the active group is made
    // current for the style.
    palette.setColor(QPalette::Active, QPalette::Base, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setCurrentColorGroup(QPalette::Active);
    bar.palette = palette;
    bar.icon = windowIcon().isNull() ? style()->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, this) : windowIcon();
    const bool bordered = !style()->styleHint(QStyle::SH_TitleBar_NoBorder, &bar, this);
    const int border = bordered ? 4 : 0;
    // A bordered style insets the bar by 4 pixels and adds those 4 to its height. With a title
    // height of 22, the bar rect runs from (4, 4) down to y 26.
    const int height = style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, this) + border;
    bar.rect = QRect(border, border, width() - 2 * border, height - border);
    const QFont font = QApplication::font("QMdiSubWindowTitleBar");
    bar.fontMetrics = QFontMetrics(font);
    const int room = style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, this).width();
    // The title is cut with an ellipsis to the width the style gives the label for this bar.
    bar.text = bar.fontMetrics.elidedText(windowTitle(), Qt::ElideRight, room);
    painter.setFont(font);
    painter.drawComplexControl(QStyle::CC_TitleBar, bar);

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_Active;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    // Without a title border, the frame is clipped to below the caption so it cannot paint over
    // the bar just drawn.
    if (!bordered) painter.setClipRect(rect().adjusted(0, height, 0, 0));
    painter.drawPrimitive(QStyle::PE_FrameWindow, frame);
}

}  // namespace vexto
