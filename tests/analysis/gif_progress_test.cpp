#include <gtest/gtest.h>

#include "analysis/gif_progress.h"

namespace vexto {
namespace {

TEST(GifProgressText, FileLineFitsItsFortyCharacters) {
    struct Case {
        std::string path, line;
    } cases[] = {
        {"JOGO000.gif", "Exporting JOGO000.gif..."},
        {"/home/ana/jogos/JOGO1000.gif", "Exporting JOGO1000.gif..."},  // folders go first
        {"/tmp/a.gif", "Exporting /tmp/a.gif..."},                       // a short path stays
        // A long name keeps its end, where batch names differ.
        {"/x/CampeonatoEstadual_Final_JOGO1000.gif", "Exporting ...dual_Final_JOGO1000.gif..."},
        {"", "Exporting ..."},
    };
    for (const auto& c : cases) EXPECT_EQ(progressFileLine(c.path), c.line) << c.path;
    EXPECT_EQ(progressFileLine(cases[3].path).size(), 39u);

    // Multi-byte names are cut between characters.
    const std::string accented = "/x/Análise_Çãoçãoçãoçãoção.gif";  // 23 bytes from the end is inside "ç"
    const std::string line = progressFileLine(accented);
    EXPECT_LE(line.size(), 39u);
    EXPECT_EQ(line.substr(line.size() - 3), "...");
    EXPECT_EQ(line.substr(0, 13), "Exporting ...");
    EXPECT_NE(static_cast<unsigned char>(line[13]) & 0xC0, 0x80) << "starts inside a character";
}

TEST(GifProgressText, SizeLineAndAnimation) {
    EXPECT_EQ(progressSizeLine(350, 200), "350x200x256");
    EXPECT_EQ(progressSizeLine(600, 311), "600x311x256");

    ProgressAnimation a;
    EXPECT_EQ(a.frame(), -1);
    EXPECT_EQ(a.bitmapId(), 490);
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        a.advance();
        seen.push_back(a.bitmapId());
    }
    EXPECT_EQ(seen, (std::vector<int>{491, 492, 493, 494, 495, 496, 497, 491}));
    a.stop();
    EXPECT_EQ(a.bitmapId(), 490);
}

}  // namespace
}  // namespace vexto
