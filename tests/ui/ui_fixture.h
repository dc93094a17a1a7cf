#pragma once
// The desktop program on scripted ports: a desk, its main window with a client area of a
// chosen size, and helpers that click and type through QTest.
#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "app/desk.h"
#include "app/main_window.h"
#include "support/arranged.h"
#include "support/fakes.h"

namespace vexto::test {

class UiFixture : public ::testing::Test {
protected:
    ScriptedPrompter prompter;
    ManualTime time;
    Desk desk{prompter, time};
    MainWindow window{desk};

    void SetUp() override {
        window.show();
        setClientSize(1024, 700);
    }
    void TearDown() override {
        arranged(desk).modified = false;  // no closing question at the end of a test
    }
    // Resizes the main window so that its desk (the client area of the layout) is w x h.
    void setClientSize(int w, int h) {
        for (int i = 0; i < 3; ++i) {
            const QSize c = window.clientSize();
            window.resize(window.width() + (w - c.width()), window.height() + (h - c.height()));
            QApplication::processEvents();
        }
        ASSERT_EQ(window.clientSize(), QSize(w, h));
    }
    // A new game with the dialog's defaults, as menu 101 and OK give it.
    void newGame() {
        desk.document().run(startNewGame, {}, 0);
        window.createLayout();
        QApplication::processEvents();
    }
    void trigger(int command) {
        QAction* a = window.commandAction(command);
        ASSERT_NE(a, nullptr) << command;
        ASSERT_TRUE(a->isEnabled()) << command;
        a->trigger();
    }
    static void click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(w, button, Qt::NoModifier, at);
        QTest::mouseRelease(w, button, Qt::NoModifier, at);
    }
};

}  // namespace vexto::test
