#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "frontends/gl/GlTexture.h"
#include "frontends/gl/TextRasteriser.h"

namespace desktop {

// Texts rasterised in white by the front end's fonts into textures (tinted when drawn), kept while
// they are drawn and dropped a few seconds after their last use.
class TextCache {
  public:
    explicit TextCache(TextRasteriser& rasteriser) : rasteriser_(rasteriser) {}
    // Nullptr for empty text or when no font can draw it.
    const GlTexture* Get(const std::string& utf8, int pixelSize, bool bold);
    // The same for the text broken into lines no wider than `maxWidth` pixels
    // (TextRasteriser::Fitted), the breaking kept as the texture is.
    const GlTexture* GetFitted(const std::string& utf8, int pixelSize, bool bold, int maxWidth);
    // Call once a frame.
    void Sweep();

  private:
    struct Entry {
        std::unique_ptr<GlTexture> texture;
        std::uint64_t lastUsed = 0;
    };
    std::unique_ptr<GlTexture> Rasterise(const std::string& utf8, int pixelSize, bool bold);

    struct Fitting {
        std::string lines;
        std::uint64_t lastUsed = 0;
    };

    TextRasteriser& rasteriser_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, Fitting> fittings_;
    std::uint64_t frame_ = 0;
};

}  // namespace desktop
