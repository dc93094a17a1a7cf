#include "app/main_layout.h"

#include <algorithm>

#include "model/action_table.h"
#include "model/session.h"

namespace vexto {

namespace {

PixelRect sized(int x, int y, int width, int height) { return {x, y, std::max(0, width), std::max(0, height)}; }

constexpr int kFieldMargin = 195;  // the button columns right of the field pane
constexpr int kClockWidth = 164;
constexpr int kClockHeight = 30;
// The sheet's and the status pane's height on a 1024 x 700 soccer desk: no layout gives
// them less while the field can shrink instead.
constexpr int kSheetHeight = 160;

}  // namespace

PixelRect moveEventSheet(const PixelRect& fieldPane, int clientHeight) {
    const PixelSize c = clientSizeOf(fieldPane);
    return sized(3, c.height + 5, c.width * 58 / 100, clientHeight - c.height - 15);
}

PixelRect moveStatusPane(const PixelRect& fieldPane, int clientHeight) {
    const PixelSize c = clientSizeOf(fieldPane);
    const int x0 = c.width * 60 / 100;
    return sized(x0, c.height + 5, c.width - x0, clientHeight - c.height - 15);
}

MainWindowLayout layoutMainWindow(int W, int H, SportKind sport, std::size_t actionCount,
                                  std::size_t visibleActionButtons, int playerButtonCount) {
    MainWindowLayout l;
    const std::uint32_t h = actionButtonSpacing(static_cast<std::uint32_t>(std::max(H, 0)), visibleActionButtons);
    l.actionSpacing = h;
    for (std::size_t i = 0; i < actionCount; ++i)
        l.actionButtons.push_back(sized(W - 72, static_cast<int>(i * h), 71, static_cast<int>(h) + 1));

    const int hp = playerButtonHeight(H, playerButtonCount);
    l.playerStep = hp;
    for (int i = 0; i < playerButtonCount; ++i) l.playerButtons.push_back(sized(W - 194, i * hp, 120, hp + 1));

    // Signed: a client area less than 33 high has no room for the pane at all.
    const long long room = static_cast<long long>(H) - 33;
    l.clockPaneShown = !(room < static_cast<long long>(actionCount) * h ||
                         room < static_cast<long long>(hp) * playerButtonCount);
    l.clockPane = {W - 165, H - 31, kClockWidth, kClockHeight};

    const SportInfo& info = sportInfo(sport);
    const int wf = std::max(0, W - kFieldMargin);
    const auto hf = static_cast<int>(static_cast<double>(info.pictureHeight) / info.pictureWidth * wf);
    l.fieldPane = sized(0, 0, wf, hf);
    l.eventSheet = moveEventSheet(l.fieldPane, H);
    l.statusPane = moveStatusPane(l.fieldPane, H);
    if (l.eventSheet.height >= kSheetHeight) return l;

    // A wide, low client: the field by width alone would push the sheet and the status
    // pane (and the field's own bottom) off the window. The field keeps its proportions
    // and gives up height until they have their room; they keep the full width left of
    // the player column, so the width the field gives up is theirs, not an empty desk.
    const int hMax = std::max(0, H - kSheetHeight - 13);  // sheet height H - (hMax - 2) - 15
    const auto wShrunk =
        std::min(wf, static_cast<int>(static_cast<double>(info.pictureWidth) / info.pictureHeight * hMax));
    const auto hShrunk = static_cast<int>(static_cast<double>(info.pictureHeight) / info.pictureWidth * wShrunk);
    l.fieldPane = sized(0, 0, wShrunk, hShrunk);
    const PixelRect band{0, 0, wf, hShrunk};  // what lies below the field, as wide as the columns allow
    l.eventSheet = moveEventSheet(band, H);
    l.statusPane = moveStatusPane(band, H);
    return l;
}

InitialLayout createLayoutRects(int W, int H, SportKind sport) {
    const SportInfo& info = sportInfo(sport);
    const int below = info.pictureHeight + 5;
    return {{0, 0, info.pictureWidth, info.pictureHeight}, {W - kClockWidth, H - kClockHeight, kClockWidth, kClockHeight}, {2, below, 425, 130},
            {430, below, 170, 130}};
}

PixelRect analysisWindowRect(SportKind sport) {
    const SportInfo& info = sportInfo(sport);
    return {20, 20, info.pictureWidth + 55, info.pictureHeight + 25};
}

PixelRect reopenedEventSheetRect(int H, SportKind sport) {
    const int below = sportInfo(sport).pictureHeight + 5;
    return sized(2, below, 425, (H - below) - 15);
}

PixelRect reopenedStatusPaneRect(SportKind sport) { return {430, sportInfo(sport).pictureHeight + 5, 170, 130}; }

PixelRect commentsWindowRect() { return {10, 30, 352, 202}; }

PixelRect splashRect(int dw, int dh) { return {(dw - 600) / 2, (dh - 220) / 2, 600, 220}; }

PixelRect animationWindowRect(int dw, int dh) { return {(dw - 200) / 2, (dh - 170) / 2, 200, 170}; }

}  // namespace vexto
