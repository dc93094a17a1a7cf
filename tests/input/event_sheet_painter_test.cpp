#include "input/event_sheet_painter.h"

#include <gtest/gtest.h>

#include "model/cp1252.h"
#include "pane_pixels.h"

namespace vexto {
namespace {

using namespace test;

QImage rowPicture(const SheetRowView& row, int width = 420) {
    QImage img = test::blankPane(width, 15);
    Canvas c(img);
    paintSheetRow(c, row);
    return img;
}

SheetRowView rowOf(EventRecord e, bool selected) {
    SheetRowView r;
    r.event = e;
    r.selected = selected;
    r.actionName = cp("Finalização");
    return r;
}

const EventRecord kWrong{10, 1, 5, 7, 7004, kOutcomeWrong, 120, 45};

TEST(SheetRowPicture, SelectedRowIsNavyWithWhiteTextAndItsMark) {
    const QImage img = rowPicture(rowOf(kWrong, true));
    // Navy from the top to y = 13, the black outline's bottom edge on y = 14.
    EXPECT_EQ(at(img, 400, 0), kNavy);
    EXPECT_EQ(at(img, 400, 13), kNavy);
    EXPECT_EQ(at(img, 400, 14), kBlack);
    EXPECT_TRUE(showsBitmap(img, 64, 0, 886));
    // Texts: player at 4, name at 84, x at 224, y at 264, time at 304, all white.
    for (int x : {4, 84, 224, 264, 304}) EXPECT_GT(countColour(img, x, 0, x + 14, 14, kWhite), 3) << x;
    EXPECT_EQ(countColour(img, 0, 0, 420, 14, kBlack), 5 * 14);  // only the column lines
}

TEST(SheetRowPicture, PlainRowIsWhiteWithBlackTextAndColumnLines) {
    const QImage img = rowPicture(rowOf(kWrong, false));
    EXPECT_TRUE(showsBitmap(img, 64, 0, 889));
    EXPECT_EQ(at(img, 400, 14), kWhite);
    for (int x : {59, 219, 259, 299, 374})
        for (int y : {0, 7, 14}) EXPECT_EQ(at(img, x, y), kBlack) << x << "," << y;
    EXPECT_GT(countColour(img, 304, 0, 374, 14, kBlack), 20);  // "1-05:07"
    EXPECT_EQ(countColour(img, 0, 0, 420, 15, kNavy), 0);

    EventRecord correct = kWrong;
    correct.outcome = kOutcomeCorrect;
    EXPECT_TRUE(showsBitmap(rowPicture(rowOf(correct, false)), 64, 0, 888));
    EXPECT_TRUE(showsBitmap(rowPicture(rowOf(correct, true)), 64, 0, 885));
}

TEST(SheetRowPicture, RowWithoutEventShowsOnlyItsLines) {
    const QImage img = rowPicture(SheetRowView{});
    EXPECT_EQ(countColour(img, 0, 0, 420, 15, kBlack), 5 * 15);
    EXPECT_EQ(countColour(img, 0, 0, 420, 15, kWhite), 420 * 15 - 5 * 15);
}

TEST(SheetBodyPicture, HeadingsLinesAndGreyRowNumbers) {
    QImage img = test::blankPane(420, 128);
    Canvas c(img);
    paintSheetBody(c, 96);
    for (int x : {35, 95, 255, 295, 335, 410}) EXPECT_EQ(at(img, x, 127), kBlack) << x;
    EXPECT_GT(countColour(img, 40, 2, 95, 14, kBlack), 20);  // "Jogador #"
    // Numbers in grey at (3, 18 + 16 i), each under a black line from x = 0 to 49.
    for (int i = 0; i < 7; ++i) {
        const int y = 18 + 16 * i;
        EXPECT_GT(countColour(img, 3, y, 35, y + 12, kGrey), 5) << i;
        EXPECT_EQ(at(img, 0, y - 2), kBlack) << i;
        EXPECT_EQ(at(img, 34, y - 2), kBlack) << i;
    }
    EXPECT_EQ(countColour(img, 0, 0, 35, 16, kGrey), 0);
    // "97" ... : the number shown is topIndex + row + 1, so a different top changes them.
    QImage other = test::blankPane(420, 128);
    Canvas oc(other);
    paintSheetBody(oc, 0);
    EXPECT_NE(img.copy(0, 16, 35, 16), other.copy(0, 16, 35, 16));
    EXPECT_EQ(img.copy(36, 0, 384, 128), other.copy(36, 0, 384, 128));
}

TEST(EventSheetPicture, RowsOverTheBodyFilledWhileEventsLast) {
    EventList events;
    for (std::uint32_t k = 0; k < 3; ++k) events.append({k + 1, 1, 0, static_cast<std::uint8_t>(k), 7000, kOutcomeCorrect, 10 * k, 5 * k});
    const ActionTable actions = defaultActions(SportKind::Soccer);
    const SheetContent content{events, actions, 1, false};
    QImage img = test::blankPane(480, 130);
    Canvas c(img);
    paintEventSheet(c, 0, content);

    // Row i's client area starts at (36, 16 (i + 1) + 1) inside its black border.
    for (int i = 0; i < 7; ++i) {
        const int top = 16 * (i + 1);
        EXPECT_EQ(at(img, 35, top + 5), kBlack) << i;
        EXPECT_EQ(at(img, 200, top), kBlack) << i;
        const bool filled = i < 3;
        EXPECT_EQ(showsBitmap(img, 36 + 64, top + 1, i == 1 ? 885 : 888), filled) << i;
    }
    EXPECT_EQ(at(img, 450, 16 * 2 + 1 + 5), kNavy);  // the selected event 1
    // Rows past the last event are white; their numbers (4, 5, ...) still show in the body.
    EXPECT_EQ(at(img, 150, 16 * 5 + 8), kWhite);
    EXPECT_GT(countColour(img, 3, 18 + 16 * 4, 35, 18 + 16 * 4 + 12, kGrey), 5);
    EXPECT_EQ(at(img, 20, 2), kFace);
    EXPECT_EQ(at(img, 479, 5), kFace);  // right of the headings
}

}  // namespace
}  // namespace vexto
