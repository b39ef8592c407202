// TextCache: texts rasterised in white by SDL2_ttf into textures (tinted when drawn).

#include "frontends/sdl/TextCache.h"

#include <algorithm>
#include <vector>

namespace desktop {
namespace {
// Get looks a text up by size, weight and content, rasterises it on a miss and stamps the entry
// with the current frame number. Sweep advances that number and drops entries left unused for more
// than kKeepFrames sweeps, so ageing depends on Sweep being called regularly. The cache owns the
// textures; a pointer from Get is good only until its entry is swept.
constexpr std::uint64_t kKeepFrames = 300;
constexpr int kMaxPixelSize = 512;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Rows of an RGBA surface copied bottom row first, as GL textures want them.
std::vector<std::uint8_t> BottomUpRgba(const SDL_Surface& s) {
    // Output rows are tightly packed, while the surface's pitch may include padding, so each row
    // is copied separately.
    const auto rowBytes = static_cast<std::size_t>(s.w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(s.h));
    const auto* source = static_cast<const std::uint8_t*>(s.pixels);
    for (int y = 0; y < s.h; ++y)
        std::copy_n(source + static_cast<std::size_t>(y) * static_cast<std::size_t>(s.pitch),
                    rowBytes, pixels.data() + static_cast<std::size_t>(s.h - 1 - y) * rowBytes);
    return pixels;
}
}  // namespace

std::unique_ptr<GlTexture> TextCache::Rasterise(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* font = fonts_.FontFor(utf8, pixelSize, bold);
    if (!font)
        return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    const bool multiLine = utf8.find('\n') != std::string::npos;
    if (multiLine)
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    // The plain call draws a single line; the wrapped one, with width 0, breaks only at newlines.
    SurfacePtr rendered(multiLine ? TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, 0)
                                  : TTF_RenderUTF8_Blended(font, utf8.c_str(), white));
    if (!rendered)
        return nullptr;
    // On little-endian machines this format lies in memory as R, G, B, A bytes.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba)
        return nullptr;
    SDL_LockSurface(rgba.get());
    const std::vector<std::uint8_t> pixels = BottomUpRgba(*rgba);
    SDL_UnlockSurface(rgba.get());
    return std::make_unique<GlTexture>(rgba->w, rgba->h, pixels.data());
}

const GlTexture* TextCache::Get(const std::string& utf8, int pixelSize, bool bold) {
    if (utf8.empty())
        return nullptr;
    // Clamping before the key is built lets sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
    // Bold "Go" at 24 pixels has the key "24b|Go"; the letter ends the number, so a text starting
    // with digits cannot be confused with a size.
    std::string key = std::to_string(pixelSize) + (bold ? "b|" : "r|") + utf8;
    auto found = entries_.find(key);
    // A failed rasterisation is stored as a null texture too, so it is not retried on each Get
    // while the entry lives.
    if (found == entries_.end())
        found = entries_.emplace(std::move(key), Entry{Rasterise(utf8, pixelSize, bold), 0}).first;
    found->second.lastUsed = frame_;
    return found->second.texture.get();
}

void TextCache::Sweep() {
    ++frame_;
    // An entry last used at frame 10 survives frame 310 and goes at 311.
    std::erase_if(entries_,
                  [this](const auto& item) { return item.second.lastUsed + kKeepFrames < frame_; });
}

}  // namespace desktop
