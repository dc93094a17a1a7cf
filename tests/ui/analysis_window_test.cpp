// The analysis window: one at a time in the desk, the field's proportions kept on resize,
// its pixels those of the off-screen picture as marks come and go, undo included.
#include <QMdiArea>

#include "analysis/analysis_marks.h"
#include "model/recording.h"
#include "analysis_fixture.h"

namespace vexto {
namespace {

using test::AnalysisFixture;
using test::shown;

TEST_F(AnalysisFixture, OneAnalysisWindowAtATime) {
    trigger(304);
    AnalysisWindow* first = analysisWindow();
    ASSERT_NE(first, nullptr);
    // The window opens at a fixed place and width in the desk, in marker mode.
    EXPECT_EQ(first->objectName(), "ZarnoW8");
    EXPECT_EQ(first->windowTitle(), "Análise");
    EXPECT_EQ(first->pos(), QPoint(20, 20));
    EXPECT_EQ(first->width(), 660);
    EXPECT_EQ(first->viewMode(), AnalysisViewMode::Markers);

    // A second open brings back the same window instead of adding another.
    trigger(304);
    EXPECT_EQ(window.deskArea()->findChildren<AnalysisWindow*>().size(), 1);
    EXPECT_EQ(analysisWindow(), first);

    first->close();
    // Closing it takes it out of the desk, so the next open makes a new one.
    EXPECT_EQ(analysisWindow(), nullptr) << "a closed window no longer counts";
    trigger(304);
    EXPECT_NE(analysisWindow(), nullptr);
}

TEST_F(AnalysisFixture, KeepsTheFieldsProportionsWhenResized) {
    // The width is kept and the height fitted to the field: for soccer, 400 wide gives 400 x 210 /
    // 330 = 254.5, read as 254; a ratio of 1.048 between the two heights is left alone, while 1.27
    // is corrected.
    struct Case {
        SportKind sport;
        QSize client, settles;
    } cases[] = {
        {SportKind::Soccer, {600, 400}, {600, 400}},      // m = 1.048: left alone
        {SportKind::Soccer, {600, 300}, {600, 381}},      // m = 1.27: 600 x 210 / 330
        {SportKind::Soccer, {400, 600}, {400, 254}},      // far too tall
        {SportKind::Basketball, {600, 250}, {600, 323}},  // 600 x 178 / 330
        {SportKind::Futsal, {500, 200}, {500, 250}},
    };
    trigger(304);
    AnalysisWindow* w = analysisWindow();
    ASSERT_NE(w, nullptr);
    // The frame around the view is measured once, so each case sets the client size and then
    // checks that view and window settle together.
    const QSize frame = w->size() - w->view()->size();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << sportIndex(c.sport) << " " << c.client.width() << "x" << c.client.height());
        // The sport changes between cases, so each resize must use the current sport's
        // proportions.
        vexto::test::arranged(desk).sport = c.sport;
        w->resize(c.client + frame);
        EXPECT_EQ(w->view()->size(), c.settles);
        EXPECT_EQ(w->size(), c.settles + frame);
    }
}

TEST_F(AnalysisFixture, ShowsTheMarksAsTheyComeAndGoAndUndoBringsThemBack) {
    trigger(304);
    AnalysisWindow* w = analysisWindow();
    ASSERT_NE(w, nullptr);
    // Lets pending updates reach the view before it is grabbed.
    QApplication::processEvents();
    const QImage empty = shown(w->view());
    EXPECT_EQ(empty, expectedPicture(w->view()->size()));

    desk.program().analysis.markerShape = kUseRosterMarkers;
    // All ten fixture events become marks under the stored analysis.
    ASSERT_EQ(addAnalysisMarks(vexto::test::arranged(desk), desk.program(), desk.ports(), true), 10u);
    QApplication::processEvents();
    const QImage marked = shown(w->view());
    EXPECT_NE(marked, empty);
    EXPECT_EQ(marked, expectedPicture(w->view()->size()));
    EXPECT_EQ(marked, w->picture()) << "the picture an export takes";

    trigger(307);  // "&Deletar todos os marcadores!", no question
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_TRUE(desk.program().marks.empty());
    QApplication::processEvents();
    EXPECT_EQ(shown(w->view()), empty);

    // Ctrl+Z goes to the main window, which must be active to receive the key.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(desk.program().marks.size(), 10u);
    QApplication::processEvents();
    // Undo restores all ten marks and the view returns to the marked picture.
    EXPECT_EQ(shown(w->view()), marked);
}

TEST_F(AnalysisFixture, TheInsertBadgeAndTheSportReachTheWindow) {
    trigger(304);
    AnalysisWindow* w = analysisWindow();
    ASSERT_NE(w, nullptr);
    desk.program().analysis.markerShape = kShapePlayerNumber;
    addAnalysisMarks(vexto::test::arranged(desk), desk.program(), desk.ports(), false);
    QApplication::processEvents();
    const QImage before = shown(w->view());

    // Insert mode changes the picture, and expectedPicture draws it from the same insert flag.
    desk.document().run(startInsertMode);
    QApplication::processEvents();
    const QImage badge = shown(w->view());
    EXPECT_NE(badge, before);
    EXPECT_EQ(badge, expectedPicture(w->view()->size()));

    // changeSport asks a question here; the queued Yes lets it go on.
    prompter.answers = {Answer::Yes};  // the events go with the sport; the marks stay
    desk.document().run(changeSport, SportKind::BeachVolleyball, false);
    QApplication::processEvents();
    EXPECT_FALSE(desk.program().marks.empty());
    EXPECT_NE(shown(w->view()), badge);
    // The new sport redraws the field, still with the marks on it.
    EXPECT_EQ(shown(w->view()), expectedPicture(w->view()->size()));
}

}  // namespace
}  // namespace vexto
