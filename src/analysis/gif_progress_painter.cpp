/*
 * Paints the progress window's client area from the given text lines and animation bitmap.
 */
#include "analysis/gif_progress_painter.h"

namespace vexto {

void paintGifProgress(Canvas& canvas, const std::vector<std::string>& lines, int bitmapId) {
    canvas.fill(rgb(255, 255, 255));
    canvas.setFont(labelFont());
    canvas.setTextColour(rgb(0, 0, 0));
    canvas.setTransparentText(true);
    int y = 2;
    for (const std::string& line : lines) {
        canvas.text(2, y, line);
        y += 14;
    }
    // Text goes back to opaque once the lines are drawn.
    canvas.setTransparentText(false);
    canvas.putBitmap(canvas.width() - 32, canvas.height() - 32, bitmapId);
}

}  // namespace vexto
