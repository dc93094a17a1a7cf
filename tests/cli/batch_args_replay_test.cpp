// The batch words of the fuzz corpus through the fuzz entry: "ok-" words make a batch whose
// every file lies in its folder, "bad-" words are refused with a reason.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz_entries.h"
#include "support/fakes.h"

namespace vexto {
namespace {

TEST(BatchArgsCorpus, OkWordsStayInTheirFolderAndBadOnesAreRefused) {
    int ok = 0, bad = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VEXTO_FUZZ_CORPUS "/batch-args")) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string bytes = test::readFile(entry.path().string());
        const bool expectOk = name.rfind("ok-", 0) == 0;
        ASSERT_TRUE(expectOk || name.rfind("bad-", 0) == 0) << "corpus names start with ok- or bad-";
        EXPECT_EQ(fuzzBatchArgs(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), expectOk ? 1 : 0);
        (expectOk ? ok : bad)++;
    }
    EXPECT_GE(ok, 3);
    EXPECT_GE(bad, 5);
}

}  // namespace
}  // namespace vexto
