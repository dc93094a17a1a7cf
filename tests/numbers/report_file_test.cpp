/*
 * Tests the save commands for text and HTML reports. When there are events, each command asks for
 * a save path through the prompter, writes the formatted report there, and opens it only when
 * showAfterwards is set. With no events there is no dialog; a cancelled dialog writes nothing; a
 * failed write shows an error message and opens nothing. writeReportFile is also called directly
 * with an error-string out-parameter.
 */
#include "numbers/report_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "numbers/report_html.h"
#include "numbers/report_text.h"
#include "sample_session.h"
#include "support/fakes.h"

namespace vexto {
namespace {

using test::addEvents;
using test::sampleSession;

// One action and one player with 8 events, so each command has something to write. Several tests
// assert that dir is empty to show that no file was created.
class ReportCommands : public ::testing::Test {
protected:
    void SetUp() override {
        s = sampleSession({{"Passe", 7000}}, {{"Goleiro", 7}});
        addEvents(s, 7000, 7, 3, 3);
        addEvents(s, 7000, 7, 4, 5);
    }
    Session s;
    test::FakePorts fake;
    test::TempDir dir;
};

TEST_F(ReportCommands, WriteTheChosenFileAndShowIt) {
    const struct {
        bool html;
        const char *label, *pattern, *ext;
    } cases[] = {{false, "Text Files (*.txt)", "*.txt", "txt"},
                 {true, "HTML Files (*.html)", "*.html", "html"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ext);
        // Each case gets its own FakePorts, so asked and opened record only that case's calls.
        test::FakePorts ports;
        const std::string path = dir.path(std::string("r.") + c.ext);
        // Queued files are the answers the fake gives to the save dialog.
        ports.prompter.files.push_back(path);
        const bool written = c.html ? writeHtmlReport(s, ports.ports, ReportOptions{})
                                    : writeTextReport(s, ports.ports, ReportOptions{});
        EXPECT_TRUE(written);
        ASSERT_EQ(ports.prompter.asked.size(), 1u);
        const FileDialogRequest& d = ports.prompter.last().dialog;
        EXPECT_EQ(ports.prompter.last().kind, "save");
        EXPECT_EQ(d.title, "Salvar Relatório Como");
        EXPECT_EQ(d.filterLabel, c.label);
        EXPECT_EQ(d.filterPattern, c.pattern);
        EXPECT_EQ(d.defaultExtension, c.ext);
        EXPECT_TRUE(d.overwritePrompt);
        // The file holds exactly the formatter's output, so the command writes the report
        // unchanged.
        EXPECT_EQ(test::readFile(path), c.html ? formatHtmlReport(s, ReportOptions{})
                                               : formatTextReport(s, ReportOptions{}));
        EXPECT_EQ(ports.prompter.opened, std::vector<std::string>{path});
    }
}

TEST_F(ReportCommands, ViewerOnlyWhenAsked) {
    ReportOptions o;
    o.showAfterwards = false;
    fake.prompter.files.push_back(dir.path("r.txt"));
    EXPECT_TRUE(writeTextReport(s, fake.ports, o));
    EXPECT_TRUE(std::filesystem::exists(dir.path("r.txt")));
    EXPECT_TRUE(fake.prompter.opened.empty());
}

TEST_F(ReportCommands, NoEventsMeansNoDialogAndNoFile) {
    s.events.clear();
    fake.prompter.files.push_back(dir.path("r.txt"));
    EXPECT_FALSE(writeTextReport(s, fake.ports, ReportOptions{}));
    EXPECT_FALSE(writeHtmlReport(s, fake.ports, ReportOptions{}));
    EXPECT_TRUE(fake.prompter.asked.empty());
    EXPECT_TRUE(fake.prompter.opened.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.dir()));
}

TEST_F(ReportCommands, CancelWritesNothing) {
    // With no path queued, the dialog comes back without a file; the command returns false after a
    // single prompt.
    EXPECT_FALSE(writeHtmlReport(s, fake.ports, ReportOptions{}));
    EXPECT_EQ(fake.prompter.asked.size(), 1u);
    EXPECT_TRUE(fake.prompter.opened.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.dir()));
}

TEST_F(ReportCommands, WriteFailureIsReportedAndNothingIsShown) {
    // The parent folder does not exist, so the write fails. The error message is the prompter's
    // second call, after the save dialog, and it names the path.
    const std::string path = dir.path("missing/r.txt");
    fake.prompter.files.push_back(path);
    EXPECT_FALSE(writeTextReport(s, fake.ports, ReportOptions{}));
    ASSERT_EQ(fake.prompter.asked.size(), 2u);
    const test::Asked& m = fake.prompter.last();
    EXPECT_EQ(m.kind, "message");
    EXPECT_EQ(m.icon, MessageIcon::Error);
    EXPECT_EQ(m.title, "Impossível Salvar");
    EXPECT_NE(m.text.find(path), std::string::npos);
    EXPECT_TRUE(fake.prompter.opened.empty());
}

TEST_F(ReportCommands, ReplacingAnExistingReportKeepsOnlyTheNewBytes) {
    const std::string path = dir.path("r.html");
    // The existing file is far longer than the report. After writing, only the report's bytes may
    // remain, so the old contents must not show past its end.
    test::writeFile(path, std::string(100000, 'x'));
    std::string error;
    // Passing true selects HTML, which is why the result is compared against formatHtmlReport.
    ASSERT_TRUE(writeReportFile(s, path, true, ReportOptions{}, error)) << error;
    EXPECT_EQ(test::readFile(path), formatHtmlReport(s, ReportOptions{}));
    // A failed write returns false and leaves a non-empty error text.
    EXPECT_FALSE(writeReportFile(s, dir.path("missing/r.html"), true, ReportOptions{}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vexto
