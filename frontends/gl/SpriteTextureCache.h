#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "frontends/gl/GlTexture.h"

namespace desktop {

// GPU textures of the engine's sprites, made on first use; a plain white texel stands in for
// "no sprite" and for sprites whose pixels do not match their size.
class SpriteTextureCache {
  public:
    SpriteTextureCache();
    const GlTexture& Get(const std::shared_ptr<engine::Sprite>& sprite);
    const GlTexture& White() const { return white_; }
    void Sweep();

  private:
    struct Entry {
        std::weak_ptr<engine::Sprite> sprite;
        std::unique_ptr<GlTexture> texture;
    };
    GlTexture white_;
    std::unordered_map<const engine::Sprite*, Entry> entries_;
};

}  // namespace desktop
