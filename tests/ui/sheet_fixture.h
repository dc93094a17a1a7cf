#pragma once
// The desk with its working layout and events recorded through the core's road (a field
// click, a player, an action), for the event sheet's window tests.
#include <QImage>
#include <QScrollBar>
#include <QTimer>

#include <functional>

#include "input/event_sheet_painter.h"
#include "input/event_sheet_widget.h"
#include "input/sheet_body_widget.h"
#include "model/field_input.h"
#include "model/recording.h"
#include "ui_fixture.h"

namespace vexto::test {

class SheetFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        newGame();
        ASSERT_NE(window.eventSheet(), nullptr);
    }
    EventSheet* sheet() { return window.eventSheet(); }
    SheetBody* body() { return sheet()->body(); }
    SheetRow* row(int i) { return body()->row(i); }
    std::int64_t selected() { return desk.session().sheet.selectedIndex; }
    std::size_t count() { return desk.session().events.size(); }
    const EventRecord& event(std::size_t k) { return desk.session().events[k]; }

    // One event through the road: a click on a 330 x 210 field (one pixel per soccer unit),
    // the player, then the action's half.
    void record(std::int32_t player, int x, int y, std::uint32_t code = 7000, std::uint8_t outcome = kOutcomeCorrect) {
        Session& s = vexto::test::arranged(desk);
        fieldPress(s, desk.field(), desk.ports(), x, y, 330, 210);
        fieldRelease(s, desk.field(), desk.ports(), 330, 210);
        choosePlayer(s, desk.ports(), player);
        chooseAction(s, desk.ports(), code, outcome);
    }
    // Events 0 .. n-1 at (k, 2k) by player k % 23.
    void recordMany(int n) {
        for (int k = 0; k < n; ++k) record(k % 23, k, 2 * k);
        QApplication::processEvents();
    }
    // Resizes the sheet until its body's client area is `h` pixels high.
    void setBodyHeight(int h) {
        for (int i = 0; i < 3 && body()->clientHeight() != h; ++i) {
            sheet()->resize(sheet()->width(), sheet()->height() + h - body()->clientHeight());
            QApplication::processEvents();
        }
        ASSERT_EQ(body()->clientHeight(), h);
    }
    // The body's client area and its rows as the painter draws them.
    QImage expectedBody() {
        QImage image(body()->viewport()->size(), QImage::Format_RGB32);
        Canvas c(image);
        const Session& s = desk.session();
        paintEventSheet(c, body()->topIndex(), {s.events, s.actions, selected(), false});
        return image;
    }
    QImage shownBody() { return body()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Ctrl+Z as the scout types it, to the main window once it is active again.
    void pressCtrlZ() {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    }
    // Runs `inside` on the modal dialog that `open` brings up; the dialog never stays open.
    template <typename Dialog>
    void withModal(const std::function<void()>& open, const std::function<void(Dialog*)>& inside) {
        bool seen = false;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            seen = d != nullptr;
            if (!d) return;
            inside(d);
            if (d->isVisible()) d->reject();
        });
        timer.start(0);
        open();
        EXPECT_TRUE(seen) << "no dialog came up";
    }
};

}  // namespace vexto::test
