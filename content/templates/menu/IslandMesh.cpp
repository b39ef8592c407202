// IslandMesh: the floating island of one chapter.

#include "content/templates/menu/IslandMesh.h"

#include <cmath>

#include "content/meshes/MeshBuilder.h"

namespace aqueduct::menu {
namespace {

namespace meshes = content::meshes;

constexpr float kTwoPi = 6.2831853f;

// A smooth wobble in -1 .. 1 from a few sines, different for every seed.
float Wobble(int seed, float angle) {
    // The weights 0.5, 0.3 and 0.2 add up to 1, which bounds the result. The whole-number factors
    // on the angle make the wobble repeat after a full turn, so the outline closes; a fractional
    // factor would leave a step where it starts.
    const float s = static_cast<float>(seed) * 1.7f;
    return 0.5f * std::sin(3.0f * angle + s) + 0.3f * std::sin(5.0f * angle + 2.3f * s) +
           0.2f * std::sin(7.0f * angle + 0.7f * s);
}

}  // namespace

// A rounded rectangle (superellipse) with a gentle wobble.
glm::vec3 IslandMesh::Rim(glm::vec2 halfSize, int seed, int k, float scale, float y) {
    // The wrap makes k = kOutline give exactly the same point as k = 0, so the last wedge closes
    // on the first without a rounding gap. k must not be negative.
    const float angle = kTwoPi * static_cast<float>(k % kOutline) / kOutline;
    const float c = std::cos(angle), s = std::sin(angle);
    const float exponent = 0.45f;  // below 1: squarer than an ellipse
    // The power is taken of the absolute value, since a negative base with a fractional exponent
    // gives NaN, and the sign is put back afterwards. At 45 degrees 0.707 becomes about 0.856,
    // which pushes the corners outwards.
    const float x = std::copysign(std::pow(std::abs(c), exponent), c);
    const float z = std::copysign(std::pow(std::abs(s), exponent), s);
    // The wobble changes the radius by at most 5 percent of the scale.
    const float r = scale * (1.0f + 0.05f * Wobble(seed, angle));
    return {x * halfSize.x * r, y, z * halfSize.y * r};
}

// Goes once round the outline, adding for each step a wedge of the flat top and the piece of side
// wall below it.
std::shared_ptr<engine::Mesh> IslandMesh::Top(glm::vec2 halfSize, int seed, const Look& look) {
    meshes::MeshBuilder builder("IslandTop");
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    for (int k = 0; k < kOutline; ++k) {
        const glm::vec3 a = Rim(halfSize, seed, k, 1.0f, 0.0f);
        const glm::vec3 b = Rim(halfSize, seed, k + 1, 1.0f, 0.0f);
        // A faint tone change between neighbouring wedges; stronger reads as a sunburst.
        const float tone = 1.0f + 0.2f * (meshes::StoneTone(k) - 1.0f);
        builder.AddTriangle({0.0f, 0.0f, 0.0f}, a, b, up, meshes::Shade(look.grass, tone));
        // The 0.98 and the depth must match the first ring in Bottom, or a gap opens between slab
        // and rock.
        const glm::vec3 a2 = Rim(halfSize, seed, k, 0.98f, -kSlabThickness);
        const glm::vec3 b2 = Rim(halfSize, seed, k + 1, 0.98f, -kSlabThickness);
        // Points from the axis through the middle of the edge. The height is dropped, so the wall
        // is lit as if it were vertical despite its slight inward slope.
        const glm::vec3 outward = glm::normalize(glm::vec3((a + b).x, 0.0f, (a + b).z));
        builder.AddQuad(a, b, b2, a2, outward, meshes::Shade(look.earth, meshes::StoneTone(k)));
    }
    return builder.Finish();
}

// Joins neighbouring rings with bands of quads, then closes the last ring with triangles to the
// tip. Each ring has its own seed, so the outline changes with depth, and the lower edge of one
// band uses the same seed as the upper edge of the next, so that they share their points.
std::shared_ptr<engine::Mesh> IslandMesh::Bottom(glm::vec2 halfSize, int seed, const Look& look) {
    meshes::MeshBuilder builder("IslandBottom");
    // Rings of the rock, from just under the slab down to the tip.
    struct Ring {
        float scale, y;
    };
    const Ring rings[] = {{0.98f, -kSlabThickness}, {0.82f, -1.1f}, {0.55f, -2.0f}, {0.22f, -2.9f}};
    const glm::vec3 tip{0.0f, -3.4f, 0.0f};
    for (int k = 0; k < kOutline; ++k) {
        for (std::size_t r = 0; r + 1 < std::size(rings); ++r) {
            const glm::vec3 a = Rim(halfSize, seed + int(r), k, rings[r].scale, rings[r].y);
            const glm::vec3 b = Rim(halfSize, seed + int(r), k + 1, rings[r].scale, rings[r].y);
            const glm::vec3 c =
                Rim(halfSize, seed + int(r) + 1, k + 1, rings[r + 1].scale, rings[r + 1].y);
            const glm::vec3 d =
                Rim(halfSize, seed + int(r) + 1, k, rings[r + 1].scale, rings[r + 1].y);
            // The downward part tilts the normal because the rock narrows towards the tip.
            const glm::vec3 outward = glm::normalize(glm::vec3((a + b).x, -0.6f, (a + b).z));
            // The bands darken downwards, 1.0, 0.88 and 0.76, and the tip below continues with
            // 0.6.
            const float depth = 1.0f - 0.12f * static_cast<float>(r);
            // Moving the tone index by seven per band keeps the facets below each other from
            // simply repeating the same tone.
            builder.AddQuad(a, b, c, d, outward,
                            meshes::Shade(look.rock, depth * meshes::StoneTone(k + 7 * int(r))));
        }
        const Ring& last = rings[std::size(rings) - 1];
        // The 3 is the index of the last ring, whose points the lowest band made with seed + 3. It
        // has to change along with the number of rings, or the tip comes loose from the band
        // above.
        const glm::vec3 a = Rim(halfSize, seed + 3, k, last.scale, last.y);
        const glm::vec3 b = Rim(halfSize, seed + 3, k + 1, last.scale, last.y);
        builder.AddTriangle(a, b, tip, glm::normalize(glm::vec3((a + b).x, -1.0f, (a + b).z)),
                            meshes::Shade(look.rock, 0.6f));
    }
    return builder.Finish();
}

}  // namespace aqueduct::menu
