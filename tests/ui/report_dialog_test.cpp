// "Gerar Relatório" through menu 314: its defaults, the save dialog, the written file (the
// same bytes vexto-cli writes) and the viewer.
#include <QCheckBox>
#include <QRadioButton>

#include "cli/cli_run.h"
#include "modal_driver.h"
#include "numeric_windows/report_dialog.h"
#include "support/fakes.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

using test::ModalDriver;
using test::press;

// Fixture for command 314's dialog. It reads and sets the dialog's buttons by object name.
class ReportDialogTest : public test::UiFixture {
protected:
    test::TempDir dir;

    // When the named control is absent, this records a failure naming it and returns null.
    static QAbstractButton* control(QWidget& d, const char* name) {
        auto* b = d.findChild<QAbstractButton*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    static void setChecked(QWidget& d, const char* name, bool on) {
        QAbstractButton* b = control(d, name);
        // A click toggles the state, so the button is clicked only when its state differs from
        // `on`. The assertion then confirms the result.
        if (b->isChecked() != on) QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(b->isChecked(), on) << name;
    }
    // The example session, copied: a test that opens the shared file would hold its lock
    // while another test process wants it.
    std::string exampleCopy() {
        const std::string copy = dir.path("jogo.vxs");
        test::writeFile(copy, test::readFile(test::examplePath("jogo.vxs")));
        return copy;
    }
    // The defaults are text output (radio102 on, radio103 off) with all four check boxes, check105
    // to check108, ticked.
    static bool defaultsShown(QWidget& d) {
        return control(d, "radio102")->isChecked() && !control(d, "radio103")->isChecked() &&
               control(d, "check105")->isChecked() && control(d, "check106")->isChecked() &&
               control(d, "check107")->isChecked() && control(d, "check108")->isChecked();
    }
};

TEST_F(ReportDialogTest, AReportWrittenThroughTheDialogIsByteForByteTheCommandLinesReport) {
    const std::string session = exampleCopy();
    ASSERT_TRUE(window.openSessionFile(QString::fromStdString(session)));
    ASSERT_FALSE(desk.session().events.empty());
    ASSERT_GT(desk.session().roster.size(), 0u);
    // Each row sets the output format, the three parts of the report and `show`. `show` decides
    // whether the written file is handed to the viewer.
    const struct {
        bool html, team, players, actions, show;
    } cases[] = {
        {false, true, true, true, true},
        {true, true, true, true, false},
        {true, false, true, false, true},
        {false, true, false, true, false},
        {true, false, false, false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Names run r0.txt, r1.html, r2.html, r3.txt, r4.html, so each case writes its own file.
        const std::string name = "r" + std::to_string(n++) + (c.html ? ".html" : ".txt");
        prompter.asked.clear();
        prompter.opened.clear();
        // The prompter is reset for every case so the counts below cover this opening only.
        // `files` supplies the path that the save dialog returns.
        prompter.files = {dir.path(name)};
        ModalDriver driver;
        driver.then<ReportDialog>([&](ReportDialog& d) {
            EXPECT_TRUE(defaultsShown(d)) << "every opening starts from the defaults";
            setChecked(d, c.html ? "radio103" : "radio102", true);
            setChecked(d, "check105", c.team);
            setChecked(d, "check106", c.players);
            setChecked(d, "check107", c.actions);
            setChecked(d, "check108", c.show);
            press(d, "button1");
        });
        trigger(314);
        ASSERT_TRUE(driver.done());
        ASSERT_EQ(prompter.asked.size(), 1u);
        EXPECT_EQ(prompter.last().kind, "save");
        EXPECT_EQ(prompter.last().title, "Salvar Relatório Como");
        EXPECT_EQ(prompter.last().dialog.filterLabel, c.html ? "HTML Files (*.html)" : "Text Files (*.txt)");
        EXPECT_EQ(prompter.last().dialog.defaultExtension, c.html ? "html" : "txt");
        EXPECT_TRUE(prompter.last().dialog.overwritePrompt);
        // The viewer is asked to open exactly the written file when show is ticked, and nothing
        // otherwise.
        EXPECT_EQ(prompter.opened, c.show ? std::vector<std::string>{dir.path(name)} : std::vector<std::string>{});

        // No format flag is passed to the command line. The .html or .txt ending of the output
        // name is the only thing that differs between formats, and each unticked box adds its
        // --no-* flag.
        std::vector<std::string> args = {"report", session, dir.path("cli-" + name)};
        if (!c.team) args.push_back("--no-team");
        if (!c.players) args.push_back("--no-players");
        if (!c.actions) args.push_back("--no-actions");
        const test::CliResult cli = test::runCli(args);
        ASSERT_EQ(cli.status, 0) << cli.err;
        const std::string written = test::readFile(dir.path(name));
        // Requiring more than 40 bytes keeps two empty or truncated files from passing the
        // equality check.
        EXPECT_GT(written.size(), 40u);
        EXPECT_EQ(written, test::readFile(dir.path("cli-" + name))) << name;
    }
}

// The dialog is closed once with button2 and once with Escape, each time after changing the format
// and unticking show. Neither way may ask for a file or open a viewer.
TEST_F(ReportDialogTest, CancelWritesNothingAndAsksNothing) {
    ASSERT_TRUE(window.openSessionFile(QString::fromStdString(exampleCopy())));
    prompter.asked.clear();
    for (bool escape : {false, true}) {
        ModalDriver driver;
        driver.then<ReportDialog>([escape](ReportDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Gerar Relatório"));
            setChecked(d, "radio103", true);
            setChecked(d, "check108", false);
            if (escape)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                press(d, "button2");
        });
        trigger(314);
        ASSERT_TRUE(driver.done());
    }
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_TRUE(prompter.opened.empty());
}

// A new game has no events, so OK through Return brings up no save dialog and writes nothing, even
// though a file path is queued.
TEST_F(ReportDialogTest, ASessionWithoutEventsGetsNoSaveDialogAfterOk) {
    newGame();
    prompter.files = {dir.path("nada.txt")};
    ModalDriver driver;
    driver.then<ReportDialog>([](ReportDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
    trigger(314);
    ASSERT_TRUE(driver.done());
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.path("nada.txt"))));
}

}  // namespace
}  // namespace vexto
