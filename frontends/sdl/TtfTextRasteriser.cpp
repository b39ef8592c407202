// Texts of the window drawn with SDL2_ttf.
#include "frontends/sdl/TtfTextRasteriser.h"

#include <algorithm>
#include <memory>

namespace desktop {
namespace {

// Draws text in white with SDL2_ttf and returns it as tightly packed RGBA pixels. Rasterise picks
// a font, renders to a surface, converts that to one known format and has ImageOf copy it out; a
// failure at any step gives an empty image. SurfacePtr frees both surfaces on every path.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The pixels of an RGBA surface without its row padding.
RgbaImage ImageOf(const SDL_Surface& s) {
    RgbaImage image;
    image.width = s.w;
    image.height = s.h;
    const auto rowBytes = static_cast<std::size_t>(s.w) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(s.h));
    const auto* source = static_cast<const std::uint8_t*>(s.pixels);
    // Rows are copied one by one because pitch may exceed the pixel bytes: a row 3 pixels wide
    // holds 12 bytes, even if the next starts 16 bytes on.
    for (int y = 0; y < s.h; ++y)
        std::copy_n(source + static_cast<std::size_t>(y) * static_cast<std::size_t>(s.pitch),
                    rowBytes, image.rgba.data() + static_cast<std::size_t>(y) * rowBytes);
    return image;
}

}  // namespace

int TtfTextRasteriser::LineWidth(const std::string& line, const std::string& whole, int pixelSize,
                                 bool bold) {
    // The font is chosen for the whole text, as in Rasterise, so the measured line matches the
    // drawn one.
    TTF_Font* font = fonts_.FontFor(whole, pixelSize, bold);
    int width = 0, height = 0;
    if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0)
        return 0;
    return width;
}

RgbaImage TtfTextRasteriser::Rasterise(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* font = fonts_.FontFor(utf8, pixelSize, bold);
    if (!font)
        return {};
    const SDL_Color white{255, 255, 255, 255};
    const bool multiLine = utf8.find('\n') != std::string::npos;
    if (multiLine)
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    // A wrap width of 0 breaks lines only at newlines.
    SurfacePtr rendered(multiLine ? TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, 0)
                                  : TTF_RenderUTF8_Blended(font, utf8.c_str(), white));
    if (!rendered)
        return {};
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba)
        return {};
    SDL_LockSurface(rgba.get());
    RgbaImage image = ImageOf(*rgba);
    SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace desktop
