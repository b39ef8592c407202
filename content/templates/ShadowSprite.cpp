// The soft square shadow under every piece.

#include "content/templates/ShadowSprite.h"

#include <algorithm>
#include <cmath>

namespace aqueduct {

namespace {

std::vector<std::uint8_t> Paint() {
    std::vector<std::uint8_t> rgba(
        static_cast<std::size_t>(ShadowSprite::kSize * ShadowSprite::kSize * 4), 0);
    constexpr int kSize = ShadowSprite::kSize;
    const float half = static_cast<float>(kSize) * 0.5f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // A rounded square: distance in the 4-norm, so the blob follows the cell's shape.
            const float u = (static_cast<float>(x) + 0.5f - half) / half;
            const float v = (static_cast<float>(y) + 0.5f - half) / half;
            const float d =
                std::pow(std::pow(std::abs(u), 4.0f) + std::pow(std::abs(v), 4.0f), 0.25f);
            const float s = std::clamp((1.0f - d) / 0.45f, 0.0f, 1.0f);
            const float alpha = ShadowSprite::kCentreAlpha * s * s * (3.0f - 2.0f * s);
            rgba[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] =
                static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return rgba;
}

}  // namespace

// One shadow for the whole process, shared read-only by every world; painted when first drawn.
std::shared_ptr<engine::Sprite> ShadowSprite::Build() {
    static const std::shared_ptr<engine::Sprite> shared = [] {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "PieceShadow";
        sprite->width = kSize;
        sprite->height = kSize;
        sprite->pixelsPerUnit = static_cast<float>(kSize) / kWorldSize;
        sprite->rgba.Defer(Paint);
        return sprite;
    }();
    return shared;
}

}  // namespace aqueduct
