#include "app/main_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/about.h"
#include "app/splash.h"
#include "model/action_table.h"

namespace vexto {
namespace {

std::string show(const PixelRect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + ") " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

struct LayoutCase {
    SportKind sport;
    int w, h;
    PixelRect field, sheet, status;
};

// Each case's panes; with `moves`, the sheet and the status pane also come back to the same
// places when they are moved back below the field.
void expectLayouts(const std::vector<LayoutCase>& cases, bool moves) {
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(sportIndex(c.sport)) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
        const MainWindowLayout l = layoutMainWindow(c.w, c.h, c.sport, 9, 8, 4);
        EXPECT_EQ(show(l.fieldPane), show(c.field));
        EXPECT_EQ(show(l.eventSheet), show(c.sheet));
        EXPECT_EQ(show(l.statusPane), show(c.status));
        if (!moves) continue;
        EXPECT_EQ(show(moveEventSheet(l.fieldPane, c.h)), show(c.sheet));
        EXPECT_EQ(show(moveStatusPane(l.fieldPane, c.h)), show(c.status));
    }
}

TEST(MainLayout, FieldSheetAndStatusFollowTheClientArea) {
    const std::vector<LayoutCase> cases = {
        {SportKind::Soccer, 1024, 700, {0, 0, 829, 527}, {3, 530, 479, 160}, {496, 530, 331, 160}},
        // 303 / 605 x 829 = 415.19; 327 / 605 x 829 = 448.07: truncated.
        {SportKind::BeachVolleyball, 1024, 700, {0, 0, 829, 415}, {3, 418, 479, 272}, {496, 418, 331, 272}},
        {SportKind::Futsal, 1024, 700, {0, 0, 829, 415}, {3, 418, 479, 272}, {496, 418, 331, 272}},
        {SportKind::Basketball, 1024, 700, {0, 0, 829, 448}, {3, 451, 479, 239}, {496, 451, 331, 239}},
        // 1280 x 944: field 1085 x 690 (690.45), client 1083 x 688.
        {SportKind::Soccer, 1280, 944, {0, 0, 1085, 690}, {3, 693, 628, 241}, {649, 693, 434, 241}},
    };
    expectLayouts(cases, true);
}

TEST(MainLayout, ALowClientShrinksTheFieldAndGivesTheSheetAndStatusTheFullWidth) {
    // By width alone the sheet would be less than 160 high (1280 x 800 soccer: 97; 1920 x 1080
    // basketball: 135; 1366 x 650 futsal: 51). The field pane is then at most H - 173 high,
    // in proportion; below it the sheet and the status pane share the W - 195 columns' width.
    const std::vector<LayoutCase> cases = {
        {SportKind::Soccer, 1280, 800, {0, 0, 985, 626}, {3, 629, 628, 161}, {649, 629, 434, 161}},
        {SportKind::Basketball, 1920, 1080, {0, 0, 1678, 906}, {3, 909, 999, 161}, {1033, 909, 690, 161}},
        {SportKind::Futsal, 1366, 650, {0, 0, 952, 476}, {3, 479, 678, 161}, {701, 479, 468, 161}},
    };
    expectLayouts(cases, false);
}

TEST(MainLayout, ButtonColumnsAndClockPaneAtTheRightEdge) {
    // Soccer defaults: 9 actions, the carry hidden; (700 - 90) / 8 = 76 is 45 or more: 50.
    const MainWindowLayout l = layoutMainWindow(1024, 700, SportKind::Soccer, 9, 8, 4);
    EXPECT_EQ(l.actionSpacing, 50u);
    ASSERT_EQ(l.actionButtons.size(), 9u);
    EXPECT_EQ(show(l.actionButtons[0]), show({952, 0, 71, 51}));
    EXPECT_EQ(show(l.actionButtons[8]), show({952, 400, 71, 51}));
    // hp = (700 - 90) / 4 = 152; neighbours overlap by one pixel.
    EXPECT_EQ(l.playerStep, 152);
    ASSERT_EQ(l.playerButtons.size(), 4u);
    EXPECT_EQ(show(l.playerButtons[0]), show({830, 0, 120, 153}));
    EXPECT_EQ(show(l.playerButtons[3]), show({830, 456, 120, 153}));
    EXPECT_TRUE(l.clockPaneShown);
    EXPECT_EQ(show(l.clockPane), show({859, 669, 164, 30}));

    // Eighteen visible actions in a low window: (500 - 90) / 18 = 22 pixels apart.
    const MainWindowLayout many = layoutMainWindow(1024, 500, SportKind::BeachVolleyball, 18, 18, 0);
    EXPECT_EQ(many.actionSpacing, 22u);
    EXPECT_EQ(show(many.actionButtons[17]), show({952, 374, 71, 23}));
    EXPECT_TRUE(many.playerButtons.empty());
    EXPECT_EQ(many.playerStep, 36);
}

TEST(MainLayout, ClockPaneHidesWhenTheActionColumnReachesItAndComesBack) {
    struct Case {
        int h;
        bool shown;
    };
    // Soccer, 9 actions of which 8 show. From H = 450 the spacing (H - 90) / 8 is 45 or more
    // and becomes 50: the column, hidden carry included, is 450 high and needs H - 33 >= 450.
    const std::vector<Case> cases = {
        {449, true},   // spacing 44: 396 <= 416
        {450, false},  // spacing 50: 450 > 417
        {460, false},  // the eight visible buttons (400) would fit; the hidden carry does not
        {482, false},  // 450 > 449
        {483, true},   // 450 <= 450
        {700, true},
    };
    for (const Case& c : cases) {
        const MainWindowLayout l = layoutMainWindow(1024, c.h, SportKind::Soccer, 9, 8, 4);
        EXPECT_EQ(l.clockPaneShown, c.shown) << c.h;
        EXPECT_EQ(show(l.clockPane), show({1024 - 165, c.h - 31, 164, 30})) << c.h;
    }
    // Shrinking and growing back: only the size decides.
    EXPECT_FALSE(layoutMainWindow(1024, 470, SportKind::Soccer, 9, 8, 12).clockPaneShown);
    EXPECT_TRUE(layoutMainWindow(1024, 700, SportKind::Soccer, 9, 8, 12).clockPaneShown);
}

TEST(MainLayout, ATinyClientAreaGivesNoNegativeSizesAndNoClock) {
    // Less than 33 pixels high: there is no room for the 30-pixel pane (unsigned arithmetic
    // would wrap H - 33 and call it a fit).
    const MainWindowLayout l = layoutMainWindow(150, 20, SportKind::Soccer, 0, 0, 0);
    EXPECT_FALSE(l.clockPaneShown);
    for (const PixelRect& r : {l.fieldPane, l.eventSheet, l.statusPane}) {
        EXPECT_GE(r.width, 0) << show(r);
        EXPECT_GE(r.height, 0) << show(r);
    }
    const MainWindowLayout buttons = layoutMainWindow(150, 60, SportKind::Soccer, 9, 8, 3);
    for (const PixelRect& r : buttons.playerButtons) EXPECT_GE(r.height, 0) << show(r);
}

TEST(MainLayout, WindowsOpenedAtStartAndFromTheMenu) {
    const InitialLayout first = createLayoutRects(1024, 700, SportKind::Soccer);
    EXPECT_EQ(show(first.fieldPane), show({0, 0, 605, 385}));
    EXPECT_EQ(show(first.clockPane), show({860, 670, 164, 30}));
    EXPECT_EQ(show(first.eventSheet), show({2, 390, 425, 130}));
    EXPECT_EQ(show(first.statusPane), show({430, 390, 170, 130}));
    // Per sport the panes start below its field picture.
    const InitialLayout basket = createLayoutRects(1024, 700, SportKind::Basketball);
    EXPECT_EQ(show(basket.fieldPane), show({0, 0, 605, 327}));
    EXPECT_EQ(show(basket.eventSheet), show({2, 332, 425, 130}));

    EXPECT_EQ(show(analysisWindowRect(SportKind::Soccer)), show({20, 20, 660, 410}));
    EXPECT_EQ(show(analysisWindowRect(SportKind::Futsal)), show({20, 20, 660, 328}));
    EXPECT_EQ(show(reopenedEventSheetRect(700, SportKind::Soccer)), show({2, 390, 425, 295}));
    EXPECT_EQ(show(reopenedStatusPaneRect(SportKind::BeachVolleyball)), show({430, 308, 170, 130}));
    EXPECT_EQ(show(commentsWindowRect()), show({10, 30, 352, 202}));
}

TEST(MainLayout, PopupsAreCentredOnTheDesktop) {
    EXPECT_EQ(show(splashRect(1280, 1024)), show({340, 402, 600, 220}));
    EXPECT_EQ(show(splashRect(1025, 769)), show({212, 274, 600, 220}));  // integer halves
    EXPECT_EQ(show(animationWindowRect(1280, 1024)), show({540, 427, 200, 170}));
}

TEST(Splash, ButtonsAreHitInsideTheirOpenRanges) {
    struct Hit {
        int x, y, button;
    };
    const std::vector<Hit> hits = {
        {369, 180, 0}, {370, 180, 1}, {430, 180, 1}, {431, 180, 0}, {444, 180, 0}, {445, 165, 2},
        {505, 210, 2}, {506, 180, 0}, {519, 180, 0}, {520, 180, 3}, {580, 180, 3}, {581, 180, 0},
        {400, 164, 0}, {400, 211, 0}, {10, 180, 0},
    };
    for (const Hit& h : hits) EXPECT_EQ(splashButtonAt(h.x, h.y), h.button) << h.x << "," << h.y;
    EXPECT_EQ(splashButtonBitmap(1, false), 750);
    EXPECT_EQ(splashButtonBitmap(3, true), 762);
    EXPECT_EQ(splashLogoBitmap(8), 20002);
    EXPECT_EQ(splashLogoBitmap(16), 598);
}

TEST(About, PicturesByScreenDepthAndTheAnimationSpot) {
    EXPECT_EQ(aboutPictures(8).logo, 20001);
    EXPECT_EQ(aboutPictures(24).logo, 599);
    EXPECT_EQ(aboutPictures(24).emblem, 925);
    EXPECT_EQ(aboutPictures(24).strip, 15666);
    for (auto [x, y] : {std::pair{63, 23}, {77, 36}, {70, 30}}) EXPECT_TRUE(aboutAnimationSpot(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{62, 30}, {78, 30}, {70, 22}, {70, 37}}) EXPECT_FALSE(aboutAnimationSpot(x, y)) << x << "," << y;
    EXPECT_EQ(animationBitmap(0), 2400);
    EXPECT_EQ(animationBitmap(7), 2407);
    EXPECT_EQ(animationBitmap(8), 2400);
    EXPECT_EQ(animationBitmap(13), 2405);
}

}  // namespace
}  // namespace vexto
