// Texts of the page drawn with the browser's fonts.
#include "frontends/web/CanvasTextRasteriser.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

// frontends/web/js/text.js
extern "C" std::uint8_t* aq_text_rasterise(const char* utf8, int pixelSize, int bold, int* width,
                                           int* height);
// Has the page's JavaScript measure and draw text, and copies the drawn pixels into an RgbaImage.
// Both methods pass UTF-8 text and a pixel size across; empty text never reaches the script.
extern "C" int aq_text_measure(const char* utf8, int pixelSize, int bold);

namespace web {
namespace {
// The script's buffer is released with std::free, as delete would not match; unique_ptr does so on
// the early return too.
struct Free {
    void operator()(std::uint8_t* pixels) const { std::free(pixels); }
};
}  // namespace

int CanvasTextRasteriser::LineWidth(const std::string& line, const std::string& /*whole*/,
                                    int pixelSize, bool bold) {
    return line.empty() ? 0 : aq_text_measure(line.c_str(), pixelSize, bold ? 1 : 0);
}

desktop::RgbaImage CanvasTextRasteriser::Rasterise(const std::string& utf8, int pixelSize,
                                                   bool bold) {
    desktop::RgbaImage image;
    if (utf8.empty())
        return image;
    const std::unique_ptr<std::uint8_t, Free> pixels(
        aq_text_rasterise(utf8.c_str(), pixelSize, bold ? 1 : 0, &image.width, &image.height));
    // The script fills in width and height, so they are checked before they size the copy below.
    if (!pixels || image.width <= 0 || image.height <= 0)
        return {};
    // Four bytes a pixel: 20x10 gives 800. The cast comes first so the product is not computed in
    // int.
    const auto bytes = static_cast<std::size_t>(image.width) * image.height * 4;
    image.rgba.assign(pixels.get(), pixels.get() + bytes);
    return image;
}

}  // namespace web
