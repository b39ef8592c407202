// PieceBase: the round turntable or square plinth a piece stands on.

#include "content/meshes/PieceBase.h"

namespace content::meshes {
namespace {

constexpr engine::Color kDeck{0.56f, 0.39f, 0.23f, 1.0f};
constexpr engine::Color kRim{0.30f, 0.19f, 0.10f, 1.0f};
constexpr engine::Color kIron{0.13f, 0.13f, 0.15f, 1.0f};
constexpr float kTwoPi = 6.2831853f;
constexpr int kSegments = 24;
constexpr float kRimWidth = 0.045f;

}  // namespace

void PieceBase::AddTurntable(MeshBuilder& builder) {
    const float deck = kTurntableRadius - kRimWidth;
    builder.AddCylinder({0.0f, 0.0f, 0.0f}, {0.0f, kTurntableHeight, 0.0f}, deck, kSegments, kDeck);
    // The rim stands a little proud of the deck, so the disc's outline reads from any side.
    const float step = kTwoPi / kSegments;
    for (int i = 0; i < kSegments; ++i)
        builder.AddArcBlock({0.0f, 0.0f, 0.0f}, deck, kTurntableRadius, step * i, step * (i + 1),
                            0.0f, kTurntableHeight + 0.008f, Shade(kRim, 0.9f + 0.2f * (i % 2)));
    // Plank seams across the deck.
    for (const float x : {-0.2f, 0.0f, 0.2f}) {
        const float half = x == 0.0f ? deck : 0.33f;
        builder.AddBox({x - 0.006f, kTurntableHeight, -half},
                       {x + 0.006f, kTurntableHeight + 0.002f, half}, Shade(kDeck, 0.7f));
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
