// Season totals read on several workers add up exactly as on one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "files/session_file.h"
#include "numbers/season_reading.h"
#include "numbers/season_report.h"
#include "sample_session.h"
#include "support/fakes.h"

namespace vexto {
namespace {

// Twelve sessions are written with known counts; reading them on one worker gives the reference
// text and CSV.
TEST(SeasonReading, WorkersChangeNothingButTheTime) {
    test::TempDir dir;
    std::vector<std::string> paths;
    // For session m, player 1 gets m + 1 correct events on code 7000, and player 2 + m % 4 gets 2m
    // wrong events on code 7001 + m % 3. Session 0 therefore adds no wrong events.
    for (int m = 0; m < 12; ++m) {
        Session s = test::sampleSession({{"Passe", 7000}, {"Chute", 7001 + static_cast<std::uint32_t>(m % 3)}},
                                        {{"Um", 1}, {"Dois", 2 + m % 4}});
        test::addEvents(s, 7000, 1, kOutcomeCorrect, m + 1);
        test::addEvents(s, 7001 + static_cast<std::uint32_t>(m % 3), static_cast<std::uint32_t>(2 + m % 4),
                        kOutcomeWrong, 2 * m);
        paths.push_back(dir.path("m" + std::to_string(m) + ".vxs"));
        std::string error;
        ASSERT_TRUE(writeSessionFile(s, paths.back(), error)) << error;
        // Every session a day newer than the one before.
        std::filesystem::last_write_time(paths.back(), std::filesystem::file_time_type::clock::now() -
                                                           std::chrono::hours(24 * (12 - m)));
    }
    // The path at index 5 is never written, so every read meets one failing file among eleven good
    // ones.
    paths.insert(paths.begin() + 5, dir.path("falta.vxs"));

    const Season one = readSeason(paths, true, 1);
    const std::string expected = formatSeasonCsv(one);
    EXPECT_FALSE(one.allRead());
    // Each count, 0 included, must give output identical to the single-worker read, missing file
    // and all.
    for (unsigned workers : {2u, 3u, 8u, 0u}) {
        const Season many = readSeason(paths, true, workers);
        EXPECT_EQ(formatSeasonCsv(many), expected) << workers << " workers";
        EXPECT_EQ(formatSeasonText(many), formatSeasonText(one)) << workers << " workers";
    }
    const ReportTables t = one.totals.tables();
    EXPECT_EQ(t.team[0], (OutcomeCounts{78, 0}));  // 1 + 2 + ... + 12 passes
    // The newest session (m11, 7001 + 2) leads, then the codes of older ones.
    EXPECT_EQ(t.codes, (std::vector<std::uint32_t>{7000, 7003, 7002, 7001}));
    // The player numbers are 1 and 2 + m % 4, which takes the values 2 to 5. Number 5 comes from
    // m11, the newest session.
    ASSERT_EQ(t.players.size(), 5u);
    EXPECT_EQ(t.players[0].number, 1);
    EXPECT_EQ(t.players[1].number, 5);  // 2 + 11 % 4
}

}  // namespace
}  // namespace vexto
