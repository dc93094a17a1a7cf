// The comments window "PostIt(tm)" and the dialog "Editar Comentários".
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "files/session_file.h"
#include "input/comments_painter.h"
#include "input/comments_widgets.h"
#include "model/cp1252.h"
#include "pane_pictures.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

class CommentsTest : public test::UiFixture {
protected:
    Session& s() { return vexto::test::arranged(desk); }
    Ports& p() { return desk.ports(); }
    // Windows queued for deferred deletion are destroyed first, so only notes still alive are
    // counted.
    QList<CommentsWindow*> notes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.findChildren<CommentsWindow*>();
    }
    static void onDialog(std::function<void(QDialog*)> check) {
        // Runs check once the command's dialog is modal, then rejects the dialog if it is still
        // open so that trigger returns.
        QTimer::singleShot(0, [check] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            check(d);
            if (d->isVisible()) d->reject();
        });
    }
};

TEST_F(CommentsTest, TheNoteShowsTheCommentsForEightSecondsOrUntilClicked) {
    newGame();
    setComments(s(), p(), cp("Primeira linha\r\nSegunda, com acentuação"));
    trigger(605);
    ASSERT_EQ(notes().size(), 1);
    CommentsWindow* note = notes().front();
    EXPECT_EQ(note->objectName(), "ZarnoWe");
    EXPECT_EQ(note->windowTitle(), "PostIt(tm)");
    EXPECT_TRUE(note->isVisible());
    const QPoint clientOrigin = window.deskArea()->viewport()->mapToGlobal(QPoint(0, 0));
    // The note sits 10 across and 30 down from the desk viewport's top-left corner, in global
    // coordinates, at 352 by 202.
    EXPECT_EQ(note->geometry(), QRect(clientOrigin + QPoint(10, 30), QSize(352, 202)));
    EXPECT_EQ(test::shownPicture(note),
              test::borderedPicture(note->size(), [&](Canvas& c) { paintCommentsWindow(c, s().comments); }));

    // Its timer closes it after eight seconds.
    const QTimer& timer = note->closeTimer();
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(timer.isSingleShot());
    EXPECT_EQ(timer.interval(), 8000);
    // Emitting timeout directly stands for the eight seconds passing; the note is gone once its
    // deletion is processed.
    QMetaObject::invokeMethod(const_cast<QTimer*>(&timer), "timeout");
    EXPECT_TRUE(notes().isEmpty());

    // Each command opens another; a click closes the one clicked.
    trigger(605);
    trigger(605);
    ASSERT_EQ(notes().size(), 2);
    // QPointer turns null when the window is destroyed, so this shows the click deletes the note
    // rather than hiding it.
    QPointer<CommentsWindow> clicked = notes().front();
    click(clicked, QPoint(100, 100));
    EXPECT_EQ(notes().size(), 1);
    EXPECT_TRUE(clicked.isNull());
}

TEST_F(CommentsTest, ANoteOpensAfterASessionWithCommentsIsOpened) {
    test::TempDir dir;
    for (const char* comments : {"", "Jogo de ida"}) {
        SCOPED_TRACE(comments);
        // Notes left from the previous case are removed so the count reflects only this open.
        for (CommentsWindow* n : notes()) delete n;
        Session saved;
        saved.comments = comments;
        saved.events.append({7, 1, 0, 0, 7000, 3, 10, 10});
        const std::string path = dir.path("jogo.vxs");
        std::string error;
        ASSERT_TRUE(writeSessionFile(saved, path, error)) << error;
        ASSERT_TRUE(window.openSessionFile(QString::fromStdString(path)));
        // Empty comments open no note; any text opens one.
        EXPECT_EQ(notes().size(), *comments ? 1 : 0);
    }
}

TEST_F(CommentsTest, TheDialogEditsTheCommentsOnOkOnly) {
    newGame();
    setComments(s(), p(), cp("linha 1\r\nlinha 2"));
    onDialog([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Editar Comentários");
        ASSERT_NE(d->findChild<QLabel*>(), nullptr);
        EXPECT_EQ(d->findChild<QLabel*>()->text(), "Comentários para esta sessão:");
        auto* edit = d->findChild<QPlainTextEdit*>("edit101");
        ASSERT_NE(edit, nullptr);
        // Stored "\r\n" line breaks show in the editor as plain "\n".
        EXPECT_EQ(edit->toPlainText(), "linha 1\nlinha 2");
        EXPECT_EQ(d->findChild<QPushButton*>("button1")->text(), "OK");
        EXPECT_EQ(d->findChild<QPushButton*>("button2")->text(), "Cancelar");
        edit->clear();
        edit->insertPlainText("Atenção");  // typed letters go in as text; QTest types ASCII only
        QTest::keyClick(edit, Qt::Key_Return);  // a new line, not the default button
        QTest::keyClicks(edit, "ao 10");
        EXPECT_TRUE(d->isVisible());
        QTest::mouseClick(d->findChild<QPushButton*>("button1"), Qt::LeftButton);
    });
    trigger(604);
    // The editor's newline is stored back as "\r\n".
    EXPECT_EQ(s().comments, cp("Atenção\r\nao 10"));

    for (bool escape : {false, true}) {
        onDialog([escape](QDialog* d) {
            auto* edit = d->findChild<QPlainTextEdit*>("edit101");
            edit->setPlainText("outra coisa");
            if (escape)
                QTest::keyClick(edit, Qt::Key_Escape);
            else
                QTest::mouseClick(d->findChild<QPushButton*>("button2"), Qt::LeftButton);
        });
        trigger(604);
        // Both ways of cancelling keep the text accepted before.
        EXPECT_EQ(s().comments, cp("Atenção\r\nao 10")) << "Cancel keeps the comments";
    }

    // Longer text is cut to what the session keeps.
    onDialog([](QDialog* d) {
        d->findChild<QPlainTextEdit*>("edit101")->setPlainText(QString(3000, QLatin1Char('x')));
        QTest::mouseClick(d->findChild<QPushButton*>("button1"), Qt::LeftButton);
    });
    trigger(604);
    // 3000 characters are cut to 2046.
    EXPECT_EQ(s().comments, std::string(2046, 'x'));
}

}  // namespace
}  // namespace vexto
