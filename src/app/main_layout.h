#pragma once
// Where the panes and buttons of the main window go for a client area of W x H.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "input/pixel_geometry.h"
#include "model/sport.h"

namespace vexto {

struct MainWindowLayout {
    std::uint32_t actionSpacing = 50;       // h: pixels between the tops of two action buttons
    std::vector<PixelRect> actionButtons;   // one per action-table entry, the hidden carry too
    int playerStep = 36;                    // hp: pixels between the tops of two player buttons
    std::vector<PixelRect> playerButtons;
    bool clockPaneShown = true;             // false: the clock goes into the title
    PixelRect clockPane;                    // where it stands when shown
    PixelRect fieldPane;
    PixelRect eventSheet;                   // where moveEventSheet puts the sheet
    PixelRect statusPane;                   // where moveStatusPane puts the status pane
};

// The whole layout for a main-window client area of W x H. The action spacing follows the
// client height (actionButtonSpacing over the visible buttons), so the column fits after
// every resize; the clock pane is hidden when the action column (hidden carry included) or
// the player column leaves it no room. The field pane is as wide as the button columns
// allow, unless that leaves the event sheet and the status pane less than 160 pixels below
// it: then the field keeps its proportions and shrinks until they have them, and they keep
// the full width left of the player column. No rectangle has a negative size. A relayout
// also empties the field pane's click trail, whose points are window pixels.
MainWindowLayout layoutMainWindow(int clientWidth, int clientHeight, SportKind sport, std::size_t actionCount,
                                  std::size_t visibleActionButtons, int playerButtonCount);

// Where the event sheet and the status pane go below a field pane of this window
// rectangle (its client area is one pixel less on each side).
PixelRect moveEventSheet(const PixelRect& fieldPane, int clientHeight);
PixelRect moveStatusPane(const PixelRect& fieldPane, int clientHeight);

// The first rectangles of the working layout, before the first relayout moves them.
struct InitialLayout {
    PixelRect fieldPane;
    PixelRect clockPane;
    PixelRect eventSheet;
    PixelRect statusPane;
};
InitialLayout createLayoutRects(int clientWidth, int clientHeight, SportKind sport);

// Windows opened from the menu, before any move.
PixelRect analysisWindowRect(SportKind sport);                      // "&Mostrar janela de análise"
PixelRect reopenedEventSheetRect(int clientHeight, SportKind sport);  // then moveEventSheet
PixelRect reopenedStatusPaneRect(SportKind sport);                  // then moveStatusPane
PixelRect commentsWindowRect();                                     // "&Ver janela de comentários"

// Pop-ups centred on the desktop (integer halves).
PixelRect splashRect(int desktopWidth, int desktopHeight);
PixelRect animationWindowRect(int desktopWidth, int desktopHeight);

}  // namespace vexto
