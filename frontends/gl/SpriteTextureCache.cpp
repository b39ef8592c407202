// SpriteTextureCache: GPU textures of the engine's sprites, made on first use.

#include "frontends/gl/SpriteTextureCache.h"

namespace desktop {
namespace {
// Maps a sprite's address to a texture uploaded on the first Get, with one white texel as the
// fallback. Each entry holds its sprite weakly, so the cache never keeps a sprite alive, and Sweep
// drops entries whose sprite is gone.
constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};

bool Drawable(const engine::Sprite& s) {
    return s.width > 0 && s.height > 0 &&
           s.rgba.size() == static_cast<std::size_t>(s.width) * s.height * 4;
}
}  // namespace

SpriteTextureCache::SpriteTextureCache() : white_(1, 1, kWhite) {}

const GlTexture& SpriteTextureCache::Get(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !Drawable(*sprite))
        return white_;
    Entry& entry = entries_[sprite.get()];
    // A new sprite can be allocated at a freed one's address, so the entry must also prove it
    // belongs to this sprite.
    if (!entry.texture || entry.sprite.lock() != sprite) {
        entry.sprite = sprite;
        entry.texture =
            std::make_unique<GlTexture>(sprite->width, sprite->height, sprite->rgba.data());
    }
    return *entry.texture;
}

void SpriteTextureCache::Sweep() {
    std::erase_if(entries_, [](const auto& item) { return item.second.sprite.expired(); });
}

}  // namespace desktop
