// "&Saída GIF em lote...": the dialog with its checks and its folder, the files of a batch
// and the container shown while each is written, progress and responsiveness on the way,
// and a write that fails half-way.
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <map>
#include <set>

#include "analysis/analysis_marks.h"
#include "analysis/batch_dialog.h"
#include "analysis/batch_window.h"
#include "analysis/gif_progress_window.h"
#include "analysis_fixture.h"

namespace vexto {
namespace {

using test::AnalysisFixture;
using test::clickButton;
using test::decodedGif;
using test::typeText;
using test::ModalScript;
using test::part;
using test::TempDir;

// Title that ModalScript uses to pick out the batch dialog in each test here that runs a batch.
const QString kBatch = QStringLiteral("Saída em Lote");

// What the batch showed: the progress lines of every file, and the container's picture as it
// was painted while that file was written.
class BatchRecorder : public QObject {
public:
    // One entry per change of the progress window's lines. A repaint with the same lines adds
    // nothing, so when the lines change once per file, this holds one entry per file in write
    // order.
    std::vector<QStringList> progress;
    // Keyed by the first progress line current at the time, e.g. "Exporting JOGO000.gif...", so
    // each file keeps the last container picture taken while it was being written; later paints
    // overwrite earlier ones.
    std::map<QString, QImage> containerByFile;
    const int* clock = nullptr;  // a count to note as each file starts
    // Grows only together with progress, and only when clock is set, so entry k is the count at
    // the moment progress entry k was recorded.
    std::vector<int> clockAtFile;
    // A filter on qApp sees the paint events of every object, including windows the batch creates
    // later; the destructor removes it so the filter never outlives the recorder.
    BatchRecorder() { qApp->installEventFilter(this); }
    ~BatchRecorder() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        if (auto* p = qobject_cast<GifProgressWindow*>(o)) {
            // Compares with the last entry only, so a set of lines that came back after a
            // different set would be recorded twice.
            if (progress.empty() || progress.back() != p->lines()) {
                progress.push_back(p->lines());
                if (clock) clockAtFile.push_back(*clock);
            }
        } else if (auto* c = qobject_cast<BatchWindow*>(o)) {
            // A container painted before any progress line is ignored.
            if (!progress.empty()) containerByFile[progress.back().value(0)] = c->picture();
        }
        // Only watches: the paint event still goes on to its widget.
        return false;
    }
};

// Returns the bare names of every entry, directories included, which the failing-write test relies
// on; directory_iterator throws if the folder does not exist.
std::set<std::string> filesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

void fillBatchDialog(QDialog* d, const QString& prefix, const QString& width, const std::string& folder) {
    typeText(part<QLineEdit>(d, "edit101"), prefix);
    typeText(part<QLineEdit>(d, "edit102"), width);
    // The folder field is cleared first because the dialog opens with a folder already in it; the
    // other two are typed as they are.
    auto* where = part<QLineEdit>(d, "edit103");
    where->clear();
    typeText(where, QString::fromStdString(folder));
}

TEST_F(AnalysisFixture, ABatchWritesOnePictureForEachActionAndPlayerIntoTheChosenFolder) {
    // An analysis on screen before the batch: it stays as it is.
    addAnalysisMarks(vexto::test::arranged(desk), desk.program(), desk.ports(), false);
    trigger(304);
    // Taken after the analysis is shown, to prove at the end that the batch puts the marks back as
    // they were.
    const MarkedEventList onScreen = desk.program().marks;

    TempDir dir;
    int ticks = 0;
    QStringList modalDuringTicks;
    // A zero-interval timer fires on each pass of the event loop, so ticks counts the passes made
    // while the batch runs, and each pass records the modal widget active at that moment.
    QTimer heartbeat;
    heartbeat.setInterval(0);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        ++ticks;
        if (QWidget* m = QApplication::activeModalWidget()) modalDuringTicks << m->objectName();
    });
    BatchRecorder recorder;
    // Lets the recorder note the tick count as each file starts.
    recorder.clock = &ticks;
    {
        ModalScript script;
        script.on(kBatch, [&](QDialog* d) {
            fillBatchDialog(d, "JOGO", "600", dir.dir());
            clickButton(d, "radio203");
            // Started only now, so ticks count from the moment OK is pressed.
            heartbeat.start();
            QTest::keyClick(d, Qt::Key_Return);  // OK is the default
        });
        // Returns after the whole batch; the heartbeat is stopped at once so later steps add no
        // ticks.
        trigger(310);
        heartbeat.stop();
        ASSERT_TRUE(script.finished());
    }
    // A batch that succeeds asks nothing; the streamed text shows only when something was asked.
    EXPECT_TRUE(prompter.asked.empty()) << prompter.last().text;

    // Listed in the order they are written, which the per-file checks below rely on; the set
    // comparison ignores order and rules out extra files.
    const std::vector<std::string> names{"JOGO000.gif", "JOGO001.gif", "JOGO002.gif", "JOGO003.gif",
                                         "JOGO004.gif", "JOGO005.gif", "JOGO006.gif", "JOGO007.gif",
                                         "JOGO008.gif", "JOGO700.gif", "JOGO1000.gif", "JOGO400.gif"};
    EXPECT_EQ(filesIn(dir.dir()), std::set<std::string>(names.begin(), names.end()));

    // Each file is the container's client area as the desk showed it while it was written.
    ASSERT_EQ(recorder.progress.size(), names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        SCOPED_TRACE(names[k]);
        const QString line = QStringLiteral("Exporting %1...").arg(QString::fromStdString(names[k]));
        EXPECT_EQ(recorder.progress[k],
                  (QStringList{line, "600x311x256", QStringLiteral("Arquivo %1 de 12").arg(k + 1)}));
        const QImage file = decodedGif(dir.path(names[k]));
        ASSERT_EQ(file.size(), QSize(600, 311));
        ASSERT_TRUE(recorder.containerByFile.count(line));
        const QImage& container = recorder.containerByFile[line];
        // The container is two pixels wider and taller than the picture, one pixel of border on
        // each side, so copy(1, 1, 600, 311) crops the border before comparing with the decoded
        // file.
        ASSERT_EQ(container.size(), QSize(602, 313));
        EXPECT_EQ(file, container.copy(1, 1, 600, 311));
    }
    // Keeps the loop from passing if every file held the same picture.
    EXPECT_NE(decodedGif(dir.path("JOGO000.gif")), decodedGif(dir.path("JOGO700.gif")));

    // The window went on handling its events between files, with only the progress taking input.
    ASSERT_EQ(recorder.clockAtFile.size(), names.size());
    // Strictly rising counts mean the event loop made at least one pass between the starts of two
    // files.
    for (std::size_t k = 1; k < names.size(); ++k)
        EXPECT_GT(recorder.clockAtFile[k], recorder.clockAtFile[k - 1]) << "no events handled before file " << k;
    // The filter keeps the ticks whose modal name contains "ZarnoW9"; equality with ticks means
    // every tick found that window modal.
    EXPECT_EQ(modalDuringTicks.filter(QStringLiteral("ZarnoW9")).size(), ticks);

    // Afterwards the program keeps the settings of the batch's last step, while the marks are put
    // back.
    EXPECT_EQ(desk.program().attackIndication, 2u);
    EXPECT_EQ(desk.program().batchPhase, BatchPhase::PerPlayer);
    const AnalysisDef& def = desk.program().analysis;  // the last step, for the wizard
    EXPECT_EQ(def.playerNumbers[0], 4u);
    EXPECT_EQ(def.actionCodes[0], kConductionCode);
    EXPECT_EQ(def.outcomeMask, 4u);
    EXPECT_EQ(def.markerColour, kBatchWrongColour);
    EXPECT_EQ(desk.program().marks, onScreen);
    EXPECT_NE(analysisWindow(), nullptr);
    // Batch windows may still exist as children of the viewport, but none is left shown.
    for (QWidget* w : window.deskArea()->viewport()->findChildren<BatchWindow*>()) EXPECT_FALSE(w->isVisible());

    // The next batch offers the same folder.
    ModalScript again;
    // The dialog remembers both the folder and the radio choice of the last batch; Escape closes
    // it without running anything.
    again.on(kBatch, [&](QDialog* d) {
        EXPECT_EQ(part<QLineEdit>(d, "edit103")->text(), QString::fromStdString(dir.dir()));
        EXPECT_TRUE(part<QRadioButton>(d, "radio203")->isChecked());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    trigger(310);
    EXPECT_TRUE(again.finished());
}

TEST_F(AnalysisFixture, TheBatchDialogSaysWhereTheFilesGoAndCancelChangesNothing) {
    // A value the test can check afterwards, so a Cancel that changed anything would show here.
    desk.program().attackIndication = 1;
    const AnalysisDef before = desk.program().analysis;
    TempDir dir;
    // The answer the prompter gives to the folder question that button104 asks.
    prompter.files = {dir.dir()};
    ModalScript script;
    script.on(kBatch, [&](QDialog* d) {
        EXPECT_TRUE(part<QRadioButton>(d, "radio202")->isChecked());
        EXPECT_TRUE(part<QLineEdit>(d, "edit101")->text().isEmpty());
        EXPECT_TRUE(part<QLineEdit>(d, "edit102")->text().isEmpty());
        EXPECT_EQ(part<QLineEdit>(d, "edit103")->text(), QDir::currentPath());
        clickButton(d, "button104");
        // The chosen folder replaces the field's text.
        EXPECT_EQ(part<QLineEdit>(d, "edit103")->text(), QString::fromStdString(dir.dir()));
        fillBatchDialog(d, "X", "300", dir.dir());
        clickButton(d, "radio201");
        // button2 closes the dialog without running the batch, so none of the changes above may
        // stick.
        clickButton(d, "button2");
    });
    trigger(310);
    EXPECT_TRUE(script.finished());
    // Only the folder question was asked: Cancel itself asks nothing.
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.last().kind, "folder");
    EXPECT_EQ(prompter.last().title, "Pasta da Saída em Lote");
    EXPECT_EQ(prompter.last().text, QDir::currentPath().toStdString()) << "it starts where the files would go";
    EXPECT_EQ(desk.program().attackIndication, 1u);
    EXPECT_EQ(desk.program().analysis, before);
    EXPECT_TRUE(std::filesystem::is_empty(dir.dir()));
}

TEST_F(AnalysisFixture, PrefixesWidthsAndFoldersThatCannotBeUsedAreRefusedInTheDialog) {
    TempDir dir;
    // A case with an empty title must be accepted; otherwise it names the one message expected.
    // Widths 111 and 4001 are refused while 112 and 4000 pass, so the accepted range is 112 to
    // 4000 inclusive. The prefix may be empty or hold spaces, accents, dashes and underscores.
    struct Case {
        QString prefix, width;
        std::string folder, title;
    } cases[] = {
        {"../JOGO", "600", dir.dir(), "Prefixo inválido"}, {"a/b", "600", dir.dir(), "Prefixo inválido"},
        {"a\\b", "600", dir.dir(), "Prefixo inválido"},    {"x..y", "600", dir.dir(), "Prefixo inválido"},
        {"a:b", "600", dir.dir(), "Prefixo inválido"},     {"a*b", "600", dir.dir(), "Prefixo inválido"},
        {"a?b", "600", dir.dir(), "Prefixo inválido"},     {"a|b", "600", dir.dir(), "Prefixo inválido"},
        {"a<b", "600", dir.dir(), "Prefixo inválido"},     {"a\"b", "600", dir.dir(), "Prefixo inválido"},
        {"JOGO", "", dir.dir(), "Largura inválida"},       {"JOGO", "abc", dir.dir(), "Largura inválida"},
        {"JOGO", "111", dir.dir(), "Largura inválida"},    {"JOGO", "4001", dir.dir(), "Largura inválida"},
        {"JOGO", "-600", dir.dir(), "Largura inválida"},   {"JOGO", "600", dir.path("nada"), "Pasta inválida"},
        {"JOGO", "600", "", "Pasta inválida"},
        // These go through.
        {"Seleção A-2024_fim", "112", dir.dir(), ""},    {"", "4000", dir.dir(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix.toStdString() + " " + c.width.toStdString() + " " + c.folder);
        prompter.asked.clear();
        // A fresh dialog for each case, so no text carries over; open() shows it without a
        // blocking loop, so the click below returns.
        BatchDialog dialog(desk, &window, {});
        dialog.open();
        fillBatchDialog(&dialog, c.prefix, c.width, c.folder);
        // The checks run on button1; a refused case shows one message titled after the field at
        // fault.
        clickButton(&dialog, "button1");
        if (c.title.empty()) {
            EXPECT_TRUE(prompter.asked.empty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.prefix(), c.prefix.toStdString());
            EXPECT_EQ(dialog.pictureWidth(), c.width.toInt());
        } else {
            ASSERT_EQ(prompter.asked.size(), 1u);
            EXPECT_EQ(prompter.last().title, c.title);
            EXPECT_TRUE(dialog.isVisible()) << "stays open to be corrected";
        }
    }
    // Checking the dialog writes nothing, even for the accepted cases.
    EXPECT_TRUE(std::filesystem::is_empty(dir.dir()));
    // A tab is checked through the function that words the message, which returns the text shown.
    EXPECT_EQ(batchPrefixProblem(QStringLiteral("a\tb")), "O prefixo não pode conter caracteres de controle.");
}

TEST_F(AnalysisFixture, AWriteThatFailsStopsTheBatchAndTheFilesBeforeStayWhole) {
    TempDir dir;
    // A directory with the fourth file's name makes that write fail.
    std::filesystem::create_directory(dir.path("JOGO003.gif"));  // the fourth file cannot be written
    ModalScript script;
    script.on(kBatch, [&](QDialog* d) {
        fillBatchDialog(d, "JOGO", "300", dir.dir());
        // button1 accepts the dialog; this test makes no radio choice.
        clickButton(d, "button1");
    });
    trigger(310);
    ASSERT_TRUE(script.finished());
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.last().icon, MessageIcon::Error);
    EXPECT_EQ(prompter.last().title, "Saída em Lote");
    const std::string& text = prompter.last().text;
    // The message names the full path of the file that failed and how many files were finished
    // before it.
    EXPECT_NE(text.find(dir.path("JOGO003.gif")), std::string::npos) << text;
    EXPECT_NE(text.find("os 3 arquivos já gravados estão completos."), std::string::npos) << text;
    // The directory still counts as an entry, so the set holds four names; nothing after the
    // failure was written.
    EXPECT_EQ(filesIn(dir.dir()), (std::set<std::string>{"JOGO000.gif", "JOGO001.gif", "JOGO002.gif", "JOGO003.gif"}));
    for (const char* name : {"JOGO000.gif", "JOGO001.gif", "JOGO002.gif"})
        EXPECT_EQ(decodedGif(dir.path(name)).size(), QSize(300, 120)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("JOGO003.gif")));
}

}  // namespace
}  // namespace vexto
