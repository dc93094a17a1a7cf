/*
 * Checks the ASCII export text: a fixed three-line header, then Players, Actions and Events blocks
 * in braces, with CRLF line endings and signed numbers. It also checks that the export command
 * asks for a save path with text-file settings, writes exactly the formatted bytes, and leaves the
 * session's modified flag and file name as they were.
 */
#include <gtest/gtest.h>

#include "file_fixtures.h"
#include "files/ascii_export.h"
#include "support/fakes.h"

namespace vexto {
namespace {

// Every line ends in CRLF, and the header ends with an empty line before the first block.
const std::string kHeader =
    "; *** Vexto 1.0 ASCII Export File    ***\r\n"
    "; *** Check EXPORT.TXT for reference ***\r\n"
    "\r\n";

TEST(AsciiExport, OnePlayerOneActionOneEvent) {
    Session s;
    s.roster[0] = {"Goleiro", 7, {}};
    s.roster.count = 1;
    s.actions = {{"Passe", 7000}};
    // The event's fields come out in the order 2, 3, 4, 7, 8, 1, 5, followed by the outcome. The
    // values 7, 1, 12, 30, 7000, 3, 100, 50 become "1,12,30,100,50,7,7000,T", with field 6 (3)
    // written as T.
    s.events.append({7, 1, 12, 30, 7000, 3, 100, 50});
    EXPECT_EQ(formatAsciiExport(s), kHeader +
                                        "Players {\r\n7,\"Goleiro\"\r\n}\r\n\r\n"
                                        "Actions {\r\n7000,\"Passe\"\r\n}\r\n\r\n"
                                        "Events {\r\n1,12,30,100,50,7,7000,T\r\n}\r\n\r\n");
}

TEST(AsciiExport, EmptyBlocksOutcomesAndSignedNumbers) {
    Session s;
    // The actions are cleared so that all three blocks are empty and appear only as their braces.
    s.actions.clear();
    EXPECT_EQ(formatAsciiExport(s), kHeader + "Players {\r\n}\r\n\r\nActions {\r\n}\r\n\r\nEvents {\r\n}\r\n\r\n");

    // Quotes inside a name are written as they are, without escaping, between the outer quotes.
    s.roster[0] = {cp("João \"Gato\""), -3, {}};
    s.roster.count = 1;
    s.actions = {{cp("Condução"), 7006}, {"Alto", 0x80000000u}};
    s.events.append({9, 1, 5, 3, 7002, 0, 165, 105});
    s.events.append({9, 1, 5, 4, 7006, 3, 170, 105});
    // Unsigned values are printed as signed 32-bit numbers: 0xFFFFFFFF becomes -1 and 0xFFFFFFFE
    // becomes -2. The outcome 4 prints F, while 0 and 5 print nothing after the last comma.
    s.events.append({0xFFFFFFFF, 2, 0, 0, 7001, 4, 0xFFFFFFFE, 0});
    s.events.append({1, 1, 0, 0, 7000, 5, 1, 1});
    EXPECT_EQ(formatAsciiExport(s), kHeader +
                                        "Players {\r\n-3,\"Jo\xE3o \"Gato\"\"\r\n}\r\n\r\n"
                                        "Actions {\r\n7006,\"Condu\xE7\xE3o\"\r\n-2147483648,\"Alto\"\r\n}\r\n\r\n"
                                        "Events {\r\n"
                                        "1,5,3,165,105,9,7002,\r\n"
                                        "1,5,4,170,105,9,7006,T\r\n"
                                        "2,0,0,-2,0,-1,7001,F\r\n"
                                        "1,0,0,1,1,1,7000,\r\n"
                                        "}\r\n\r\n");
}

TEST(AsciiExport, CommandWritesTheFileAndLeavesTheSessionAlone) {
    test::TempDir dir;
    test::FakePorts fp;
    Session s = test::exampleSession();
    s.modified = true;
    s.sessionFileName = "/tmp/trabalho.vxs";
    // The fake prompter answers the next file dialog with this path.
    fp.prompter.files.push_back(dir.path("saida.txt"));
    ASSERT_TRUE(exportAscii(s, fp.ports));
    const test::Asked& dialog = fp.prompter.last();
    EXPECT_EQ(dialog.kind, "save");
    EXPECT_EQ(dialog.title, "Exportar como ASCII");
    EXPECT_EQ(dialog.dialog.filterLabel, "Text Files");
    EXPECT_EQ(dialog.dialog.filterPattern, "*.txt;*.doc");
    EXPECT_EQ(dialog.dialog.defaultExtension, "txt");
    EXPECT_TRUE(dialog.dialog.overwritePrompt);
    EXPECT_EQ(test::readFile(dir.path("saida.txt")), formatAsciiExport(s));
    // Exporting is not saving, so the unsaved-changes flag and the session's own file name stay as
    // they were.
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(s.sessionFileName, "/tmp/trabalho.vxs");
    EXPECT_EQ(fp.prompter.asked.size(), 1u);

    // The folder does not exist, so the write fails and the command shows an error dialog instead
    // of creating it.
    fp.prompter.files.push_back(dir.path("nao/ha.txt"));
    EXPECT_FALSE(exportAscii(s, fp.ports));
    EXPECT_EQ(fp.prompter.last().title, "Impossível Exportar");
    EXPECT_EQ(fp.prompter.last().text,
              "Não foi possível salvar \"" + dir.path("nao/ha.txt") + "\": o arquivo ou a pasta não existe");
    EXPECT_TRUE(s.modified);
}

}  // namespace
}  // namespace vexto
