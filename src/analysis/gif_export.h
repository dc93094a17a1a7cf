#pragma once
// Saving a rendered picture (an analysis window drawn off screen) as a GIF87a file.
#include <QImage>

#include <string>

#include "analysis/weirdgif.h"

namespace vexto {

// Writes `image` to `path` through the GIF encoder; any image format is accepted (it is
// converted to RGB32 first, alpha dropped). On failure nothing is left at `path` and `error`
// holds the Portuguese reason.
bool exportWindowAsGif(const QImage& image, const std::string& path, GifProgress* progress,
                       std::string& error);

}  // namespace vexto
