/*
 * Checks composeTitle. An empty path gives the bare title followed by a space. Paths of up to 39
 * characters appear whole after " - ". From 40 characters on, the title shows "..." followed by
 * the last 40 characters, counted as characters.
 */
#include <gtest/gtest.h>

#include "model/session.h"

namespace vexto {
namespace {

TEST(Title, ShowsShortNamesWholeAndTheTailOfLongOnes) {
    EXPECT_EQ(composeTitle(""), "Vexto 1.0 ");
    EXPECT_EQ(composeTitle("C:\\jogos\\final.vxs"), "Vexto 1.0 - C:\\jogos\\final.vxs");
    std::string n39(39, 'a'), n40(40, 'b'), n45 = "12345" + std::string(40, 'c');
    EXPECT_EQ(composeTitle(n39), "Vexto 1.0 - " + n39);
    EXPECT_EQ(composeTitle(n40), "Vexto 1.0 - ..." + n40);
    EXPECT_EQ(composeTitle(n45), "Vexto 1.0 - ..." + std::string(40, 'c'));
    // Characters, not bytes.
    std::string accented = "/jogo/" + std::string(28, 'x') + "ção.vxs";  // 41 characters, 43 bytes
    EXPECT_EQ(composeTitle(accented), "Vexto 1.0 - ..." + accented.substr(1));
}

}  // namespace
}  // namespace vexto
