// "E&xportar para GIF...": the refusal without a window, the save dialog, a file whose
// decoded picture is the window's, and the progress window that shows it.
#include <QDir>
#include <QFileInfo>

#include <filesystem>

#include "analysis/analysis_marks.h"
#include "analysis/gif_progress_window.h"
#include "analysis/heatmap_painter.h"
#include "analysis/weirdgif.h"
#include "analysis_fixture.h"

namespace vexto {
namespace {

using test::AnalysisFixture;
using test::decodedGif;
using test::shown;
using test::TempDir;

// Every paint of a progress window: its lines and the animation bitmap it showed.
class ProgressRecorder : public QObject {
public:
    // One recorded paint: the progress window's text lines and the id of the animation bitmap it
    // showed at that moment.
    struct Shown {
        QStringList lines;
        int bitmap;
    };
    std::vector<Shown> shown;
    // Installed on the whole application, so it also sees paints of a progress window created
    // after the recorder; the destructor removes it so later tests record nothing.
    ProgressRecorder() { qApp->installEventFilter(this); }
    ~ProgressRecorder() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            if (auto* w = qobject_cast<GifProgressWindow*>(o))
                // A frame painted again (the window system's first paint) is the same frame.
                if (shown.empty() || shown.back().lines != w->lines() || shown.back().bitmap != w->bitmapId())
                    shown.push_back({w->lines(), w->bitmapId()});
        // Always lets the event through, so the window paints just as it would without the
        // recorder.
        return false;
    }
};

TEST_F(AnalysisFixture, ExportWithoutAnAnalysisWindowIsRefused) {
    // With no analysis window open, the export asks exactly one thing, an error message, and never
    // reaches the save dialog.
    trigger(309);
    ASSERT_EQ(prompter.asked.size(), 1u) << "no file chooser either";
    EXPECT_EQ(prompter.last().kind, "message");
    EXPECT_EQ(prompter.last().icon, MessageIcon::Error);
    EXPECT_EQ(prompter.last().title, "Impossível Exportar");
    EXPECT_EQ(prompter.last().text, "Exportar o QUÊ ?\nNão há janela de Análise aberta no momento.");
}

TEST_F(AnalysisFixture, TheExportedGifEqualsTheWindowsPixels) {
    // Two passes of marks with different marker settings, so the exported picture carries both the
    // roster's markers and player numbers in colour 0xFFFFFF.
    desk.program().analysis.markerShape = kUseRosterMarkers;
    addAnalysisMarks(vexto::test::arranged(desk), desk.program(), desk.ports(), true);
    desk.program().analysis.markerShape = kShapePlayerNumber;
    desk.program().analysis.markerColour = 0xFFFFFF;
    addAnalysisMarks(vexto::test::arranged(desk), desk.program(), desk.ports(), false);
    // Opens the analysis window the export reads.
    trigger(304);
    AnalysisWindow* w = analysisWindow();
    ASSERT_NE(w, nullptr);
    w->resize(w->size() + QSize(-97, 0));  // any size: the export takes the window as it is

    TempDir dir;
    prompter.files = {dir.path("analise.gif")};
    // Set before the export so the check below shows that the export clears a press the field had
    // already seen.
    desk.field().pressSeen = true;
    trigger(309);
    ASSERT_EQ(prompter.asked.size(), 1u);
    const test::Asked& chooser = prompter.last();
    EXPECT_EQ(chooser.kind, "save");
    EXPECT_EQ(chooser.dialog.title, "Exportar como GIF");
    EXPECT_EQ(chooser.dialog.filterLabel, "Compuserve GIF87a");
    EXPECT_EQ(chooser.dialog.filterPattern, "*.gif");
    EXPECT_EQ(chooser.dialog.defaultExtension, "gif");
    EXPECT_TRUE(chooser.dialog.overwritePrompt);
    EXPECT_FALSE(desk.field().pressSeen) << "a release left over from the chooser must not reach the field";

    // Decoded with the tests' own reader and compared pixel by pixel with a grab of the view, so
    // the file's size must also follow the resized window.
    const QImage file = decodedGif(dir.path("analise.gif"));
    EXPECT_EQ(file.size(), w->view()->size());
    EXPECT_EQ(file, shown(w->view()));
}

TEST_F(AnalysisFixture, TheProgressWindowShowsTheFileAndTurnsEvery7000Pixels) {
    trigger(304);
    AnalysisWindow* w = analysisWindow();
    ASSERT_NE(w, nullptr);
    const QSize size = w->view()->size();
    TempDir dir;
    prompter.files = {dir.path("progresso.gif")};
    // The pixel count keeps growing across exports, so the test measures only what this export
    // adds.
    const std::uint64_t before = gifProgressOf(window).pixelsRead;
    // Created before the export so the progress window's first paint is caught.
    ProgressRecorder recorder;
    trigger(309);

    const std::uint64_t after = gifProgressOf(window).pixelsRead;
    EXPECT_EQ(after - before, static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height()));
    // A turn is each crossing of a multiple of kGifProgressStep: with a step of 7000, a count
    // going from 6900 to 21100 crosses 7000, 14000 and 21000, three turns, so four paints are
    // expected.
    const auto turns = static_cast<std::size_t>(after / kGifProgressStep - before / kGifProgressStep);
    ASSERT_EQ(recorder.shown.size(), turns + 1) << "shown idle, then once at every turn";
    // The second line is width by height by 256; a 640 by 381 view shows 640x381x256.
    const QStringList lines{"Exporting progresso.gif...",
                            QStringLiteral("%1x%2x256").arg(size.width()).arg(size.height())};
    EXPECT_EQ(recorder.shown[0].lines, lines);
    // The first paint, before any turn, shows bitmap 490; each later one steps through the seven
    // ids from 491, wrapping back to 491 after 497.
    EXPECT_EQ(recorder.shown[0].bitmap, 490);
    for (std::size_t i = 1; i < recorder.shown.size(); ++i) {
        EXPECT_EQ(recorder.shown[i].bitmap, 491 + static_cast<int>((i - 1) % 7)) << i;
        EXPECT_EQ(recorder.shown[i].lines, lines);
    }
    // Once the export returns, no visible top-level window has the progress window's object name.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->objectName() == "ZarnoW9" && top->isVisible()) << "the progress window goes with its export";
    EXPECT_FALSE(gifProgressOf(window).advance) << "no export left to turn";
}

TEST_F(AnalysisFixture, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    trigger(304);
    TempDir dir;
    // The subdirectory is never created, so the file cannot be opened for writing.
    const std::string path = dir.path("nao-existe/analise.gif");
    prompter.files = {path};
    trigger(309);
    // Two questions: the save dialog, then the error naming the path.
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(prompter.last().icon, MessageIcon::Error);
    EXPECT_EQ(prompter.last().title, "Impossível Exportar");
    EXPECT_NE(prompter.last().text.find(path), std::string::npos) << prompter.last().text;
    // No partial GIF is left behind.
    EXPECT_TRUE(std::filesystem::is_empty(dir.dir()));
}

TEST_F(AnalysisFixture, CancellingTheSaveDialogWritesNothing) {
    trigger(304);
    ProgressRecorder recorder;
    trigger(309);  // no file queued: the chooser is cancelled
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.last().kind, "save");
    // Without a chosen file no progress window is ever painted.
    EXPECT_TRUE(recorder.shown.empty());
}

}  // namespace
}  // namespace vexto

namespace vexto {
namespace {

using test::AnalysisFixture;

TEST_F(AnalysisFixture, TheHeatmapChosenFromTheContextMenuIsShownAndExported) {
    desk.program().analysis.markerShape = kUseRosterMarkers;
    addAnalysisMarks(vexto::test::arranged(desk), desk.program(), desk.ports(), false);
    trigger(304);
    AnalysisWindow* w = analysisWindow();
    ASSERT_NE(w, nullptr);
    // The picture's context menu offers the two choices.
    const auto choice = [&](const char* name) -> QAction* {
        // Looks up the view's own actions by object name; with ActionsContextMenu these actions
        // are what the right-click menu lists.
        for (QAction* a : w->view()->actions())
            if (a->objectName() == QLatin1String(name)) return a;
        return nullptr;
    };
    QAction* heatmap = choice("showHeatmap");
    ASSERT_NE(heatmap, nullptr);
    ASSERT_NE(choice("showMarkers"), nullptr);
    EXPECT_EQ(w->view()->contextMenuPolicy(), Qt::ActionsContextMenu);
    heatmap->trigger();
    EXPECT_EQ(w->viewMode(), AnalysisViewMode::Heatmap);
    const QSize size = w->view()->size();
    // The expected heatmap is rendered off-screen at the view's current size from the same sport,
    // attack indication and marks.
    const QImage expected =
        renderHeatmapPicture(size.width(), size.height(), {desk.session().sport, desk.program().attackIndication, false},
                             desk.program().marks);
    EXPECT_EQ(test::shown(w->view()), expected);
    EXPECT_NE(expected, expectedPicture(size)) << "a heatmap is not the marker picture";

    test::TempDir dir;
    prompter.files = {dir.path("calor.gif")};
    // The export follows the view mode, so the GIF holds the heatmap rather than the markers.
    trigger(309);
    EXPECT_EQ(test::decodedGif(dir.path("calor.gif")), test::shown(w->view())) << "the export takes what is shown";

    // Switching back restores the marker picture at the same size.
    choice("showMarkers")->trigger();
    EXPECT_EQ(test::shown(w->view()), expectedPicture(size));
}

}  // namespace
}  // namespace vexto
