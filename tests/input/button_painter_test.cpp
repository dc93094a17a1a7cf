#include "input/button_painter.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/cp1252.h"
#include "pane_pixels.h"

namespace vexto {
namespace {

using namespace test;

// An action button 71 x 51 (spacing 50) has a 69 x 49 client area: w = 68, h = 48.
QImage actionPicture(const std::string& name, int pressedHalf, int depth) {
    QImage img = test::blankPane(69, 49);
    Canvas c(img);
    paintActionButton(c, {cp(name), 50, pressedHalf, depth});
    return img;
}

TEST(ActionButtonPicture, HalvesTakeTheirColoursPerScreenDepth) {
    struct Case {
        int pressedHalf, depth;
        Colour left, right;
    };
    const std::vector<Case> cases = {
        {0, 32, rgb(90, 40, 40), rgb(40, 90, 40)},
        {4, 32, rgb(180, 60, 60), rgb(40, 90, 40)},
        {3, 32, rgb(90, 40, 40), rgb(60, 180, 60)},
        {0, 8, rgb(128, 0, 0), rgb(0, 128, 0)},
        {4, 8, rgb(255, 0, 0), rgb(0, 128, 0)},
        {3, 4, rgb(128, 0, 0), rgb(0, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pressedHalf) + " at " + std::to_string(c.depth));
        const QImage img = actionPicture("", c.pressedHalf, c.depth);
        // Left face 1..34, the shared black edge at w / 2 + 1 = 35, right face 36..67.
        EXPECT_EQ(at(img, 10, 10), c.left);
        EXPECT_EQ(at(img, 34, 10), c.left);
        EXPECT_EQ(at(img, 35, 10), kBlack);
        EXPECT_EQ(at(img, 36, 10), c.right);
        EXPECT_EQ(at(img, 67, 40), c.right);
    }
}

TEST(ActionButtonPicture, BevelAndLabelMoveWhenPressed) {
    const QImage up = actionPicture("Passe", 0, 32);
    EXPECT_EQ(at(up, 0, 20), kFace);   // left edge light
    EXPECT_EQ(at(up, 30, 0), kFace);   // top edge light
    EXPECT_EQ(at(up, 68, 20), kBlack); // right edge dark
    EXPECT_EQ(at(up, 30, 48), kBlack); // bottom edge dark
    const QImage down = actionPicture("Passe", 4, 32);
    EXPECT_EQ(at(down, 0, 20), kBlack);
    EXPECT_EQ(at(down, 30, 0), kBlack);
    EXPECT_EQ(at(down, 68, 20), kFace);
    EXPECT_EQ(at(down, 30, 48), kFace);

    // The white label starts at (2, s / 2 = 25); pressed one pixel right and down.
    auto labelBox = [](const QImage& img) {
        int left = 99, top = 99;
        for (int y = 1; y < 48; ++y)
            for (int x = 1; x < 68; ++x)
                if (at(img, x, y) == kWhite) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                }
        return std::pair{left, top};
    };
    const auto [ux, uy] = labelBox(up);
    const auto [dx, dy] = labelBox(down);
    EXPECT_GE(ux, 2);
    EXPECT_GE(uy, 25);
    EXPECT_LT(uy, 25 + 5);
    EXPECT_EQ(dx, ux + 1);
    EXPECT_EQ(dy, uy + 1);
}

QImage playerPicture(int height, const PlayerButtonLook& look) {
    QImage img = test::blankPane(118, height);
    Canvas c(img);
    paintPlayerButton(c, look);
    return img;
}

TEST(PlayerButtonPicture, NumberTextOnlyWhenTallEnough) {
    const PlayerButtonLook look{true, cp("João"), "10", false, false};
    // Client 32 high (h = 31): the number, right and bottom aligned at (w - 4, h - 4).
    const QImage tall = playerPicture(32, look);
    EXPECT_GT(countColour(tall, 80, 16, 114, 28, kBlack), 5);
    EXPECT_EQ(countColour(tall, 114, 0, 117, 31, kBlack), 0);  // nothing right of w - 4
    // Client 31 high (h = 30): the name alone.
    const QImage low = playerPicture(31, look);
    EXPECT_EQ(countColour(low, 60, 0, 117, 30, kBlack), 0);
    EXPECT_GT(countColour(low, 5, 3, 60, 20, kBlack), 10);
}

TEST(PlayerButtonPicture, RaisedSunkenAnonymousAndNotReady) {
    PlayerButtonLook look{true, cp("Zé"), "7", false, false};
    const QImage raised = playerPicture(60, look);
    EXPECT_EQ(at(raised, 0, 30), kWhite);
    EXPECT_EQ(at(raised, 50, 0), kWhite);
    EXPECT_EQ(at(raised, 117, 30), kGrey);
    EXPECT_EQ(at(raised, 50, 59), kGrey);
    look.sunken = true;
    const QImage sunken = playerPicture(60, look);
    EXPECT_EQ(at(sunken, 0, 30), kGrey);
    EXPECT_EQ(at(sunken, 117, 30), kWhite);
    // The name moves one pixel right and down.
    EXPECT_EQ(raised.copy(5, 3, 40, 16), sunken.copy(6, 4, 40, 16));

    look.anonymous = true;
    EXPECT_TRUE(showsBitmap(playerPicture(60, look), 0, 0, 338));
    look.anonymous = false;
    EXPECT_EQ(at(playerPicture(60, look), 2, 2), kFace);

    look.ready = false;  // being rebuilt: the bare face
    const QImage bare = playerPicture(60, look);
    EXPECT_EQ(countColour(bare, 0, 0, 118, 60, kFace), 118 * 60);
}

}  // namespace
}  // namespace vexto
