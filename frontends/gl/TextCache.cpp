// TextCache: texts rasterised in white into textures (tinted when drawn).

#include "frontends/gl/TextCache.h"

#include <algorithm>
#include <vector>

namespace desktop {
namespace {
// Counted in calls of Sweep: an entry last used at count 10 is still kept at 310 and goes at 311.
constexpr std::uint64_t kKeepFrames = 300;
constexpr int kMaxPixelSize = 512;

// The rows bottom first, as GL textures want them.
std::vector<std::uint8_t> BottomUp(const RgbaImage& image) {
    // Four bytes a pixel. In an image three rows high, source row 0 lands in row 2 and row 2 in
    // row 0.
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> pixels(image.rgba.size());
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.rgba.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes,
                    pixels.data() + static_cast<std::size_t>(image.height - 1 - y) * rowBytes);
    return pixels;
}
}  // namespace

std::unique_ptr<GlTexture> TextCache::Rasterise(const std::string& utf8, int pixelSize, bool bold) {
    const RgbaImage image = rasteriser_.Rasterise(utf8, pixelSize, bold);
    // BottomUp copies full rows by width and height, so a shorter buffer would be read past its
    // end.
    if (image.empty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return nullptr;
    return std::make_unique<GlTexture>(image.width, image.height, BottomUp(image).data());
}

const GlTexture* TextCache::Get(const std::string& utf8, int pixelSize, bool bold) {
    if (utf8.empty())
        return nullptr;
    pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
    // The size is clamped before it enters the key, so sizes 2 and 4 share one entry. Size 24 in
    // bold gives "24b|Play".
    std::string key = std::to_string(pixelSize) + (bold ? "b|" : "r|") + utf8;
    auto found = entries_.find(key);
    // A null texture is stored as well, so a text that cannot be drawn is not rasterised again on
    // each call.
    if (found == entries_.end())
        found = entries_.emplace(std::move(key), Entry{Rasterise(utf8, pixelSize, bold), 0}).first;
    found->second.lastUsed = frame_;
    // The entry keeps ownership: the pointer holds until Sweep drops the entry, so fetch it again
    // each frame.
    return found->second.texture.get();
}

const GlTexture* TextCache::GetFitted(const std::string& utf8, int pixelSize, bool bold,
                                      int maxWidth) {
    if (utf8.empty() || maxWidth <= 0)
        return Get(utf8, pixelSize, bold);
    pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
    // The width belongs to the key, since it decides the breaks: "24b300|Play".
    std::string key =
        std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(maxWidth) + "|" + utf8;
    auto found = fittings_.find(key);
    if (found == fittings_.end())
        found = fittings_
                    .emplace(std::move(key),
                             Fitting{rasteriser_.Fitted(utf8, pixelSize, bold, maxWidth), 0})
                    .first;
    found->second.lastUsed = frame_;
    // The texture is keyed by the broken text, so two widths that break alike share one. This call
    // also renews the texture's own lastUsed.
    return Get(found->second.lines, pixelSize, bold);
}

void TextCache::Sweep() {
    ++frame_;
    const auto old = [this](const auto& item) {
        return item.second.lastUsed + kKeepFrames < frame_;
    };
    std::erase_if(entries_, old);
    std::erase_if(fittings_, old);
}

}  // namespace desktop
