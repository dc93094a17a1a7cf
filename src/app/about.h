#pragma once
// The About box's pictures and its hidden animation.
namespace vexto {

struct AboutPictures {
    int emblem = 925;
    int logo = 599;  // 20001 on a palette screen
    int strip = 15666;
};
AboutPictures aboutPictures(int screenDepth);

// The spot of the About box that opens the animation on a click with Shift and Ctrl held.
bool aboutAnimationSpot(int x, int y);

// The animation: 200 x 170, a new frame every 150 ms, closed by a click.
constexpr int kAnimationWidth = 200;
constexpr int kAnimationHeight = 170;
constexpr int kAnimationIntervalMs = 150;
constexpr int kAnimationFrames = 8;
constexpr int kAnimationFirstBitmap = 2400;
// Bitmap of frame k (any k >= 0: the frames repeat).
int animationBitmap(int k);

}  // namespace vexto
