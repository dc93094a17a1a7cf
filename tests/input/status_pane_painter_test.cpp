/*
 * Checks the status pane and comments window pictures. statusPicture paints a StatusView onto a
 * 100-pixel-high magenta pane of the given width. The tests count navy and black pixels inside the
 * boxes where the layout puts the watched name and the counts, or match the watch button and
 * direction bitmaps at their corners. The comments window is checked against its note bitmap 787
 * and against text painted directly with the same font, colour and origin.
 */
#include "input/status_pane_painter.h"

#include <gtest/gtest.h>

#include "input/comments_painter.h"
#include "model/cp1252.h"
#include "pane_pixels.h"

namespace vexto {
namespace {

using namespace test;

QImage statusPicture(int width, const StatusView& v, bool menuOpen) {
    QImage img = test::blankPane(width, 100);
    Canvas c(img);
    paintStatusPane(c, v, menuOpen);
    return img;
}

TEST(StatusPanePicture, NenhumInNavyWhenNothingIsWatched) {
    // A default StatusView watches nothing, and 300 pixels is below the width where the watch
    // block moves right.
    const QImage img = statusPicture(300, StatusView{}, false);
    // Narrow: the block at (3, 35), the name from (58, 35).
    EXPECT_GT(countColour(img, 58, 35, 300, 50, kNavy), 30);
    // There is no black anywhere in the name's column: with nothing watched, no counts are
    // written.
    EXPECT_EQ(countColour(img, 58, 35, 300, 100, kBlack), 0);
    EXPECT_TRUE(showsBitmap(img, 3, 35, 441));
}

TEST(StatusPanePicture, WatchedNameInNavyAndCountsInBlack) {
    StatusView v;
    v.watchedName = cp("Finalização");
    v.hasCounts = true;
    v.correct = 3;
    v.wrong = 1;
    const QImage wide = statusPicture(400, v, true);
    // Wide: the block at (170, 2): name at (225, 2), counts at (250, 16).
    EXPECT_GT(countColour(wide, 225, 2, 400, 16, kNavy), 30);
    EXPECT_GT(countColour(wide, 250, 16, 400, 32, kBlack), 20);
    // Rows from 30 down hold no black, so the wide layout writes nothing where the narrow block
    // would be.
    EXPECT_EQ(countColour(wide, 0, 30, 400, 100, kBlack), 0);
    // Bitmap 442 is the watch button while its menu is open, 441 while it is closed.
    EXPECT_TRUE(showsBitmap(wide, 170, 2, 442));  // the menu is open

    v.hasCounts = false;  // no events yet: the name alone
    const QImage bare = statusPicture(400, v, false);
    EXPECT_EQ(countColour(bare, 250, 16, 400, 32, kBlack), 0);
    EXPECT_TRUE(showsBitmap(bare, 170, 2, 441));
}

TEST(StatusPanePicture, DirectionPicturesFollowTheAttack) {
    StatusView v;
    const QImage ltr = statusPicture(300, v, false);
    // The three direction pictures sit at y = 2 and x = 3, 58 and 98. attackDirection 1 swaps the
    // outer two and turns the arrow from 482 to 483.
    EXPECT_TRUE(showsBitmap(ltr, 3, 2, 485));   // DEFESA
    EXPECT_TRUE(showsBitmap(ltr, 58, 2, 482));  // ->
    EXPECT_TRUE(showsBitmap(ltr, 98, 2, 484));  // ATAQUE
    v.attackDirection = 1;
    const QImage rtl = statusPicture(300, v, false);
    EXPECT_TRUE(showsBitmap(rtl, 3, 2, 484));
    EXPECT_TRUE(showsBitmap(rtl, 58, 2, 483));
    EXPECT_TRUE(showsBitmap(rtl, 98, 2, 485));
}

QImage commentsPicture(std::string_view cp1252) {
    QImage img = test::blankPane(350, 200);
    Canvas c(img);
    paintCommentsWindow(c, cp1252);
    return img;
}

// Rows of the picture holding black text pixels.
std::vector<int> inkedRows(const QImage& img) {
    std::vector<int> rows;
    for (int y = 0; y < img.height(); ++y)
        if (countColour(img, 0, y, img.width(), y + 1, kBlack) > 0) rows.push_back(y);
    return rows;
}

TEST(CommentsPicture, LinesFrom35Every16PixelsOnTheNote) {
    // Empty text leaves only the note bitmap, which covers the whole 350 by 200 picture.
    const QImage empty = commentsPicture("");
    EXPECT_EQ(empty, bitmap(787));
    // The lines are split at CRLF. The first line's ink starts at row 35 or below, the second's
    // lies from row 51, and none reaches row 67.
    const QImage two = commentsPicture("Primeiro\r\nSegundo");
    const std::vector<int> rows = inkedRows(two);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), 35);
    EXPECT_LT(rows.back(), 51 + 16);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](int y) { return y < 51; }));
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](int y) { return y >= 51; }));
    // The second line is the first line's text moved down 16 pixels.
    const QImage second = commentsPicture("\r\nPrimeiro");
    EXPECT_EQ(inkedRows(second).front(), rows.front() + 16);
}

TEST(CommentsPicture, AccentedLettersAreDrawnAsThemselves) {
    // CP1252 in, the same picture as the text written from UTF-8.
    const QImage got = commentsPicture(cp("Ação no último minuto, árbitro"));
    QImage expected = test::blankPane(350, 200);
    Canvas c(expected);
    c.putBitmap(0, 0, 787);
    // The expected picture repeats the window's drawing: the note at (0, 0), then transparent
    // black text at (5, 35) in this font.
    c.setFont({"MS Sans Serif", 10, 400});
    c.setTransparentText(true);
    c.setTextColour(kBlack);
    c.text(5, 35, "Ação no último minuto, árbitro");
    EXPECT_EQ(got, expected);
    // Unaccented text gives a different picture, so the accented letters really are drawn as such.
    EXPECT_NE(got, commentsPicture("Acao no ultimo minuto, arbitro"));
}

}  // namespace
}  // namespace vexto
