// PieceBase: the round turntable or square plinth a piece stands on.

#include "content/meshes/PieceBase.h"

#include <cmath>

namespace content::meshes {
namespace {

constexpr engine::Color kDeck{0.56f, 0.39f, 0.23f, 1.0f};
constexpr engine::Color kRim{0.30f, 0.19f, 0.10f, 1.0f};
constexpr engine::Color kIron{0.13f, 0.13f, 0.15f, 1.0f};
constexpr float kTwoPi = 6.2831853f;
constexpr int kSegments = 16;
constexpr float kRimWidth = 0.045f;

}  // namespace

// Kept light on vertices: the deck is a fan, the rim a ring with its outer side, the seams flat
// strips, since every turning piece of a board carries one.
void PieceBase::AddTurntable(MeshBuilder& builder) {
    const float deck = kTurntableRadius - kRimWidth, top = kTurntableHeight;
    const float rimTop = top + 0.008f;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const auto at = [](float radius, float angle, float y) {
        return glm::vec3(radius * std::cos(angle), y, radius * std::sin(angle));
    };
    const float step = kTwoPi / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const engine::Color rim = Shade(kRim, 0.9f + 0.2f * static_cast<float>(i % 2));
        builder.AddTriangle({0.0f, top, 0.0f}, at(deck, a0, top), at(deck, a1, top), up, kDeck);
        builder.AddQuad(at(deck, a0, rimTop), at(deck, a1, rimTop),
                        at(kTurntableRadius, a1, rimTop), at(kTurntableRadius, a0, rimTop), up,
                        rim);
        builder.AddQuad(at(kTurntableRadius, a0, 0.0f), at(kTurntableRadius, a1, 0.0f),
                        at(kTurntableRadius, a1, rimTop), at(kTurntableRadius, a0, rimTop),
                        at(1.0f, 0.5f * (a0 + a1), 0.0f), Shade(rim, 0.8f));
    }
    // Plank seams across the deck.
    for (const float x : {-0.2f, 0.0f, 0.2f}) {
        const float half = std::sqrt(deck * deck - x * x) - 0.01f, y = top + 0.001f;
        builder.AddQuad({x - 0.006f, y, -half}, {x + 0.006f, y, -half}, {x + 0.006f, y, half},
                        {x - 0.006f, y, half}, up, Shade(kDeck, 0.7f));
    }
}

void PieceBase::AddPlinth(MeshBuilder& builder, const engine::Color& stone) {
    const float h = kPlinthHalfSize;
    builder.AddBox({-h, 0.0f, -h}, {h, kPlinthHeight, h}, stone);
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f}) {
            const glm::vec3 at{x * (h - 0.05f), kPlinthHeight, z * (h - 0.05f)};
            builder.AddBox(at - glm::vec3(0.025f, 0.0f, 0.025f),
                           at + glm::vec3(0.025f, 0.018f, 0.025f), kIron);
        }
}

}  // namespace content::meshes
