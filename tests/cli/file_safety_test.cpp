// vexto-cli against inputs and outputs that are not what they seem: the input as its own
// output, devices and FIFOs, file-size limits, prefixes that would leave the folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "cli/cli_run.h"
#include "files/session_file.h"
#include "journal/journal_file.h"
#include "numbers/report_html.h"
#include "support/fakes.h"
#include "support/journal_files.h"

namespace vexto::test {
namespace {

namespace fs = std::filesystem;

// Counts newline characters, which is how these tests check that an error message is a single
// line.
int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The names are sorted so they can be compared with literal vectors regardless of the order the
// directory iterator returns.
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class CliFileSafety : public ::testing::Test {
protected:
    TempDir dir;
    // Each test works on a copy of the example inside its own temporary folder, so a command that
    // wrongly overwrote its input would only damage the copy.
    std::string session = dir.path("jogo.vxs");
    std::string original = readFile(examplePath("jogo.vxs"));
    void SetUp() override { writeFile(session, original); }
};

// Four spellings of the input as output: the same path, a path through "./", a relative symlink,
// and a hard link. Only a comparison of the files themselves, not of their names, catches all
// four.
TEST_F(CliFileSafety, NoCommandWritesOntoItsInput) {
    fs::create_symlink("jogo.vxs", dir.path("atalho.vxs"));
    fs::create_hard_link(session, dir.path("outro-nome.vxs"));
    const std::string esf = dir.path("velho.esf");
    // A small event sequence file whose bytes are kept, to check afterwards that import never
    // truncated it.
    writeFile(esf, std::string("\x01\0\0\0", 4) + std::string(20, '\x01'));
    const std::string esfBytes = readFile(esf);
    using Args = std::vector<std::string>;
    std::vector<Args> runs;
    const std::string spellings[] = {session, dir.dir() + "/./jogo.vxs", dir.path("atalho.vxs"),
                                     dir.path("outro-nome.vxs")};
    // Four commands times four spellings make 16 runs, plus the import onto itself, for 17.
    for (const std::string& out : spellings) {
        runs.push_back({"ascii", session, out});
        runs.push_back({"report", session, out});
        runs.push_back({"team", session, out});
        runs.push_back({"analysis", session, out});
    }
    runs.push_back({"import", esf, esf});
    for (const Args& args : runs) {
        SCOPED_TRACE(args[0] + " " + args[2]);
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(lines(r.err), 1) << r.err;
        // The message names the output as typed first and then the input, so the user sees which
        // two spellings collided.
        EXPECT_NE(r.err.find("\"" + args[2] + "\" é o próprio arquivo \"" + args[1] + "\""), std::string::npos)
            << r.err;
        // Both inputs are checked after every run, not once at the end, so a single damaging run
        // is pinpointed by the trace.
        EXPECT_EQ(readFile(session), original);
        EXPECT_EQ(readFile(esf), esfBytes);
    }

    // A batch whose names would include the session file writes none of them.
    fs::create_directory(dir.path("lote"));
    const std::string inside = dir.path("lote/JOGO003.gif");
    writeFile(inside, original);
    // Batch names its outputs as prefix, three digits and ".gif", so prefix JOGO in that folder
    // would produce JOGO003.gif, the session being read.
    const CliResult r = runCli({"batch", inside, "--prefix", "JOGO", "--width", "200", "--dir", dir.path("lote")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("JOGO003.gif\" é o arquivo da sessão aberta"), std::string::npos) << r.err;
    // The refusal comes before any output is made: not even JOGO000.gif exists.
    EXPECT_EQ(entries(dir.path("lote")), std::vector<std::string>{"JOGO003.gif"});
    EXPECT_EQ(readFile(inside), original);
}

TEST_F(CliFileSafety, RecoverNeverWritesOntoItsJournalOrItsBaseCopy) {
    const std::string journal = diedWithJournal(dir.path("diarios"), 2, session, 1'700'000'000);
    const std::string base = baseCopyPath(journal);
    // The failure text stops the test if the journal helper produced no base copy, since every
    // later case relies on it.
    ASSERT_TRUE(fs::exists(base)) << "the journal keeps a copy of the session file it started from";
    const std::string journalBytes = readFile(journal), baseBytes = readFile(base);
    fs::create_symlink(journal, dir.path("atalho.vxj"));
    fs::create_symlink(base, dir.path("atalho.base"));
    // A path that goes down, up and back into the same folder, so the check must resolve the path
    // rather than compare strings.
    const std::string roundabout = dir.dir() + "/diarios/../diarios/./";
    const struct {
        std::string out;
        // A reference to the file the error message is expected to name: the journal for the first
        // three outputs, the base copy for the last three.
        const std::string& named;
    } cases[] = {
        {journal, journal},
        {roundabout + fs::path(journal).filename().string(), journal},
        {dir.path("atalho.vxj"), journal},
        {base, base},
        {roundabout + fs::path(base).filename().string(), base},
        {dir.path("atalho.base"), base},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        // The journal is both the input and, through the base copy, a second file the output must
        // not replace.
        const CliResult r = runCli({"recover", journal, c.out});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find("\"" + c.out + "\" é o próprio arquivo \"" + c.named + "\""), std::string::npos) << r.err;
        EXPECT_EQ(readFile(journal), journalBytes);
        EXPECT_EQ(readFile(base), baseBytes);
    }

    // The session file the base copy was taken from may take the recovered session; the
    // copy keeps the bytes the journal started from.
    const CliResult r = runCli({"recover", journal, session});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(readFile(session), original);
    // Overwriting the session must not reach the base copy, which would happen if the two shared
    // storage.
    EXPECT_EQ(readFile(base), baseBytes);
    EXPECT_EQ(readFile(journal), journalBytes);
}

TEST_F(CliFileSafety, OnlyRegularFilesAreReadAndNothingHangs) {
    const std::string fifo = dir.path("fila");
    // A FIFO makes a blocking open hang without a writer, so the command has to refuse it before
    // opening it for reading.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const struct {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"import", "/dev/zero", dir.path("o.vxs")}, "o nome é de um dispositivo, não de um arquivo comum"},
        {{"info", "/dev/zero"}, "o nome é de um dispositivo, não de um arquivo comum"},
        {{"info", fifo}, "o nome é de uma fila (FIFO), não de um arquivo comum"},
        {{"import", fifo, dir.path("o.vxs")}, "o nome é de uma fila (FIFO), não de um arquivo comum"},
        {{"ascii", dir.dir(), dir.path("o.txt")}, "o nome é de uma pasta"},
        {{"info", session + "/x"}, "uma parte do caminho não é uma pasta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        // Every open is expected to fail with one exact line, so the whole of standard error is
        // compared, not a substring.
        const CliResult r = runCli(c.args, CliLimits{-1, 10});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "vexto-cli: Não foi possível abrir \"" + c.args[1] + "\": " + c.reason + "\n");
    }
    // Only the FIFO and the session remain, so no refused command created its output file.
    EXPECT_EQ(entries(dir.dir()), (std::vector<std::string>{"fila", "jogo.vxs"}));
}

TEST_F(CliFileSafety, AFileSizeLimitFailsTheWriteWithAMessageAndLeavesNoFile) {
    const std::string esf = dir.path("velho.esf");
    std::string records;
    // One 20-byte event record, repeated 2000 times to make an input that imports to more than the
    // limit allows.
    const std::string record("\x07\0\0\0\x01\x02\x03\x58\x1b\0\0\x03\x0a\0\0\0\x14\0\0\0", 20);
    for (int i = 0; i < 2000; ++i) records += record;
    // The import input is 4 + 2000 × 20 = 40,004 bytes.
    writeFile(esf, std::string("\xd0\x07\0\0", 4) + records);
    fs::create_directory(dir.path("saida"));
    const std::string out = dir.path("saida");
    const std::vector<std::vector<std::string>> runs = {
        {"report", session, out + "/r.html"},
        {"ascii", session, out + "/a.txt"},
        {"import", esf, out + "/i.vxs"},
        {"analysis", session, out + "/a.gif", "--width", "1200"},
        {"batch", session, "--prefix", "L", "--width", "1200", "--dir", out},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args[0]);
        // A file-size limit of 2048 bytes applies to the CLI's writes, so each of these outputs
        // would pass it.
        const CliResult r = runCli(args, CliLimits{2048});
        // Without handling, exceeding the limit raises SIGXFSZ and kills the process instead of
        // giving exit status 1.
        EXPECT_EQ(r.status, 1) << "not killed by SIGXFSZ (153)";
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find("o arquivo passaria do tamanho máximo permitido"), std::string::npos) << r.err;
        // The output folder must be empty, so no partly written file or leftover temporary file
        // survives a failed write.
        EXPECT_TRUE(entries(out).empty()) << "neither the file nor a temporary is left";
    }
}

TEST_F(CliFileSafety, BatchPrefixesStayFileNamePartsAndNothingIsWrittenForABadOne) {
    fs::create_directory(dir.path("dentro"));
    const std::string inside = dir.path("dentro");
    const struct {
        std::string prefix;
        std::string problem;
    } cases[] = {
        {"../esc", "não pode conter separadores de pasta"},
        {"../../x", "não pode conter separadores de pasta"},
        {dir.path("abs"), "não pode conter separadores de pasta"},
        {"a\\b", "não pode conter separadores de pasta"},
        {"..", "não pode conter \"..\""},
        {"x..y", "não pode conter \"..\""},
        {"tab\tx", "contém caracteres que um nome de arquivo não pode ter"},
        {"p?q", "contém caracteres que um nome de arquivo não pode ter"},
        {"ABCDEFGHIJKLMNOPQRST", "tem mais de 19 caracteres"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        // Every bad prefix is rejected as a usage error, with status 2, before the session is
        // rendered.
        const CliResult r = runCli({"batch", session, "--prefix", c.prefix, "--width", "200", "--dir", inside});
        EXPECT_EQ(r.status, 2);
        // The message quotes the prefix as given, then the first rule it breaks. "x..y" breaks
        // only the ".." rule, and "a\\b" counts a backslash as a folder separator.
        EXPECT_NE(r.err.find("O prefixo \"" + c.prefix + "\" " + c.problem), std::string::npos) << r.err;
    }
    EXPECT_TRUE(entries(inside).empty());
    // Nothing escaped the output folder either: a prefix like "../esc" would have written beside
    // jogo.vxs.
    EXPECT_EQ(entries(dir.dir()), (std::vector<std::string>{"dentro", "jogo.vxs"}));

    // 19 characters, accented ones counted once, are a prefix like any other.
    const std::string longest = "ÁÉÍÓÚáéíóúçÇãõâêôàü";
    const CliResult r = runCli({"batch", session, "--prefix", longest, "--width", "200", "--dir", inside});
    EXPECT_EQ(r.status, 0) << r.err;
    // The first image takes index 000 after the prefix.
    EXPECT_TRUE(fs::exists(inside + "/" + longest + "000.gif"));
}

TEST_F(CliFileSafety, EveryWarningReachesStderrAndTheCommandStillSucceeds) {
    // The count says 1,000,000 events; 49 are there.
    std::string esf = std::string("\x40\x42\x0f\0", 4);
    for (int i = 0; i < 49; ++i) esf += std::string("\x07\0\0\0\x01\x02\x03\x58\x1b\0\0\x03\x0a\0\0\0\x14\0\0\0", 20);
    writeFile(dir.path("curto.esf"), esf);
    const CliResult r = runCli({"import", dir.path("curto.esf"), dir.path("curto.vxs")});
    // A short file is a warning, not a failure: the complete records are imported and the exit
    // status is 0.
    EXPECT_EQ(r.status, 0);
    // The whole of standard error is this single line, so no other warning or duplicate is
    // printed.
    EXPECT_EQ(r.err, "vexto-cli: Arquivo Incompleto: O arquivo \"" + dir.path("curto.esf") +
                         "\" termina antes do fim: indica 1000000 eventos, mas só contém dados para 49. "
                         "Foram importados os eventos completos.\n");
    // "sport: 0 (Futebol)\n" is 19 bytes and "events: 49\n" is 11, so the first 30 bytes cover
    // exactly those two lines.
    EXPECT_EQ(runCli({"info", dir.path("curto.vxs")}).out.substr(0, 30), "sport: 0 (Futebol)\nevents: 49\n");
}

TEST_F(CliFileSafety, HtmlReportForEveryCaseOfTheExtension) {
    ASSERT_EQ(runCli({"report", session, dir.path("r.html")}).status, 0);
    ASSERT_EQ(runCli({"report", session, dir.path("r.txt")}).status, 0);
    const std::string html = readFile(dir.path("r.html")), text = readFile(dir.path("r.txt"));
    // This guard keeps the later comparisons meaningful, since HTML and text output must differ
    // for the extension choice to be visible.
    ASSERT_NE(html, text);
    // Any case of ".html" or ".htm" selects HTML. Only the last path component counts, so a ".txt"
    // folder name earlier in the path does not matter.
    for (const char* name : {"r.HTML", "r.Html", "r.htm", "r.HTM", "r.hTm", "pasta.txt/../r2.htm"}) {
        SCOPED_TRACE(name);
        // The folder must exist for "pasta.txt/.." to resolve.
        if (std::string(name).find('/') != std::string::npos) fs::create_directory(dir.path("pasta.txt"));
        const CliResult r = runCli({"report", session, dir.path(name)});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(readFile(dir.path(name)), html);
    }
    // Names that only contain "html", extend it, shorten it, or carry ".htm" on a folder rather
    // than the file itself all get the text report.
    for (const char* name : {"r.html.txt", "r", "html", "x.htmlx", "r.ht", "pasta.htm/r"}) {
        SCOPED_TRACE(name);
        if (std::string(name).find('/') != std::string::npos) fs::create_directory(dir.path("pasta.htm"));
        ASSERT_EQ(runCli({"report", session, dir.path(name)}).status, 0);
        EXPECT_EQ(readFile(dir.path(name)), text);
    }
}

}  // namespace
}  // namespace vexto::test
