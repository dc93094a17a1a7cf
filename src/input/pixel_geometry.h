#pragma once
// Window pixels for the layout arithmetic of the panes (no Qt here).
namespace vexto {

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// A window's place in its parent's client area: top-left corner and size.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// A bordered window's client area: one pixel less on each side.
inline PixelSize clientSizeOf(const PixelRect& window) {
    return {window.width > 2 ? window.width - 2 : 0, window.height > 2 ? window.height - 2 : 0};
}

}  // namespace vexto
