// Every file of the fuzz corpus through the fuzz entry points: "ok-" files must be
// accepted, "bad-" files refused, and a refused file must leave a loaded session as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "file_fixtures.h"
#include "files/event_sequence_import.h"
#include "files/session_file.h"
#include "files/team_file.h"
#include "fuzz_entries.h"
#include "support/fakes.h"

namespace vexto {
namespace {

namespace fs = std::filesystem;

// Pairs a corpus folder with its fuzz entry point, which returns 1 to accept and 0 to refuse, and
// with the loader that reads a path into a session.
struct Reader {
    const char* folder;
    int (*entry)(const std::uint8_t*, std::size_t);
    std::function<bool(Session&, Ports&, const std::string&)> load;
};

// Lets gtest print a parameter as its folder name instead of raw bytes.
void PrintTo(const Reader& r, std::ostream* os) { *os << r.folder; }

class CorpusReplay : public ::testing::TestWithParam<Reader> {};

TEST_P(CorpusReplay, OkFilesAreAcceptedAndBadOnesChangeNothing) {
    const Reader& r = GetParam();
    int ok = 0, bad = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(VEXTO_FUZZ_CORPUS) / r.folder)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string bytes = test::readFile(entry.path().string());
        // The prefix decides the expected result; rfind from position 0 matches only at the start
        // of the name.
        const bool expectOk = name.rfind("ok-", 0) == 0;
        ASSERT_TRUE(expectOk || name.rfind("bad-", 0) == 0) << "corpus names start with ok- or bad-";
        EXPECT_EQ(r.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), expectOk ? 1 : 0);

        Session s = test::busySession();
        const std::string before = test::snapshot(s);
        test::FakePorts fp;
        // The loader reading the same file from disk must agree with the entry point.
        EXPECT_EQ(r.load(s, fp.ports, entry.path().string()), expectOk);
        if (!expectOk) {
            EXPECT_EQ(test::snapshot(s), before);
            ASSERT_EQ(fp.prompter.asked.size(), 1u);
            EXPECT_EQ(fp.prompter.last().title, "Impossível Abrir");
        }
        (expectOk ? ok : bad)++;
    }
    // Minimum counts make an empty or nearly empty corpus folder fail instead of passing
    // trivially.
    EXPECT_GE(ok, 3);
    EXPECT_GE(bad, 2);
}

// Test names take the folder as suffix, one instance per reader.
INSTANTIATE_TEST_SUITE_P(
    Files, CorpusReplay,
    ::testing::Values(Reader{"session", fuzzSessionFile, loadSessionFile},
                      Reader{"team", fuzzTeamFile, loadTeamFileFrom},
                      Reader{"esf", fuzzEventSequence, importEventSequenceFile}),
    [](const ::testing::TestParamInfo<Reader>& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace vexto
