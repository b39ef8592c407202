#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "frontends/sdl/FontLibrary.h"
#include "frontends/sdl/GlTexture.h"

namespace desktop {

// Texts rasterised in white by SDL2_ttf into textures (tinted when drawn), kept while they are
// drawn and dropped a few seconds after their last use.
class TextCache {
  public:
    // Nullptr for empty text or when no font can draw it.
    const GlTexture* Get(const std::string& utf8, int pixelSize, bool bold);
    // Call once a frame.
    void Sweep();

  private:
    struct Entry {
        std::unique_ptr<GlTexture> texture;
        std::uint64_t lastUsed = 0;
    };
    std::unique_ptr<GlTexture> Rasterise(const std::string& utf8, int pixelSize, bool bold);

    FontLibrary fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace desktop
