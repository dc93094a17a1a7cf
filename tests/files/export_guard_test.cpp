// The desktop's export commands never write onto the open session's own file, whatever the
// spelling of the chosen path.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "file_fixtures.h"
#include "files/ascii_export.h"
#include "files/session_file.h"
#include "files/team_file.h"
#include "numbers/report_file.h"
#include "support/fakes.h"

namespace vexto {
namespace {

TEST(ExportGuard, NoExportReplacesTheOpenSessionFile) {
    test::TempDir dir;
    const std::string session = dir.path("jogo.vxs");
    // A relative link in the same folder, so atalho.txt resolves to the session file.
    std::filesystem::create_symlink("jogo.vxs", dir.path("atalho.txt"));
    const struct {
        const char* name;
        // Each command is adapted to one signature; the report writers get an empty third
        // argument.
        std::function<bool(Session&, Ports&)> run;
        const char* title;
    } commands[] = {
        {"ascii", exportAscii, "Impossível Exportar"},
        {"team", saveTeamFile, "Impossível Salvar"},
        {"text report", [](Session& s, Ports& p) { return writeTextReport(s, p, {}); }, "Impossível Salvar"},
        {"html report", [](Session& s, Ports& p) { return writeHtmlReport(s, p, {}); }, "Impossível Salvar"},
    };
    for (const auto& c : commands) {
        // Three spellings of the same file: the plain path, one with a "./" step, and the link.
        for (const std::string& chosen : {session, dir.path("./jogo.vxs"), dir.path("atalho.txt")}) {
            SCOPED_TRACE(std::string(c.name) + " " + chosen);
            // The session file is rewritten each time so that any write by a command would show in
            // the comparison.
            test::writeFile(session, test::exampleSessionBytes());
            Session s = test::exampleSession();
            s.sessionFileName = session;
            s.modified = true;
            test::FakePorts fp;
            fp.prompter.files.push_back(chosen);
            EXPECT_FALSE(c.run(s, fp.ports));
            EXPECT_EQ(test::readFile(session), test::exampleSessionBytes());
            EXPECT_TRUE(s.modified);
            // Two asks, the save dialog and the error, and no file is opened afterwards.
            ASSERT_EQ(fp.prompter.asked.size(), 2u);
            EXPECT_EQ(fp.prompter.last().title, c.title);
            EXPECT_EQ(fp.prompter.last().icon, MessageIcon::Error);
            EXPECT_EQ(fp.prompter.last().text, "\"" + chosen +
                                                   "\" é o arquivo da sessão aberta; gravá-lo destruiria a sessão.\n"
                                                   "Escolha outro nome.");
            EXPECT_TRUE(fp.prompter.opened.empty());
        }
        // Any other file is written as before.
        Session s = test::exampleSession();
        s.sessionFileName = session;
        test::FakePorts fp;
        fp.prompter.files.push_back(dir.path("outro"));
        // "outro" is a different file, so the same command succeeds.
        EXPECT_TRUE(c.run(s, fp.ports)) << c.name;
    }
}

}  // namespace
}  // namespace vexto
