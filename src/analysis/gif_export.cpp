#include "analysis/gif_export.h"

#include <cstdint>

namespace vexto {

bool exportWindowAsGif(const QImage& image, const std::string& path, GifProgress* progress,
                       std::string& error) {
    if (image.isNull())
        return writeGifFile(path, 0, 0, nullptr, 0, progress, error);
    // RGB32 is the encoder's own layout; any other format (with alpha, indexed, 16-bit...)
    // is converted once, so transparency is flattened the way Qt shows it on RGB32.
    const bool direct = image.format() == QImage::Format_RGB32;
    const QImage rgb = direct ? image : image.convertToFormat(QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(rgb.constBits());
    const auto stride = static_cast<std::size_t>(rgb.bytesPerLine()) / sizeof(std::uint32_t);
    return writeGifFile(path, rgb.width(), rgb.height(), pixels, stride, progress, error);
}

}  // namespace vexto
