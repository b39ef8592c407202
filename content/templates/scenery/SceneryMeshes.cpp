// SceneryMeshes: the low-poly meshes of the level sceneries.

#include "content/templates/scenery/SceneryMeshes.h"

#include <array>
#include <cmath>

#include <glm/glm.hpp>

#include "content/meshes/MeshBuilder.h"

namespace aqueduct {
namespace {

using content::meshes::MeshBuilder;
using content::meshes::Shade;

// Base colours, before any light. Stone, roof, sail and wood pass through ChapterLooks::Lit below,
// while bark, wool, sheep face, fir and gold are used as they stand, so sheep and firs do not vary
// with the land.
const engine::Color kBark{0.42f, 0.29f, 0.18f, 1.0f};
const engine::Color kStone{0.78f, 0.74f, 0.66f, 1.0f};
const engine::Color kRoof{0.62f, 0.27f, 0.20f, 1.0f};
const engine::Color kSail{0.93f, 0.90f, 0.82f, 1.0f};
const engine::Color kWood{0.55f, 0.40f, 0.26f, 1.0f};
const engine::Color kWool{0.96f, 0.95f, 0.91f, 1.0f};
const engine::Color kSheepFace{0.22f, 0.20f, 0.20f, 1.0f};
const engine::Color kFir{0.13f, 0.38f, 0.22f, 1.0f};
const engine::Color kGold{1.0f, 0.84f, 0.25f, 1.0f};

std::shared_ptr<engine::Mesh> BuildTower(const ChapterLook& look) {
    MeshBuilder builder("WindmillTower");
    // The numbers of a tier are its bottom and top heights, then its bottom and top sizes. The
    // roof starts at 0.28 on a wall that ends at 0.22, so it overhangs by 0.06.
    builder.AddTier(0.0f, 1.2f, 0.32f, 0.22f, ChapterLooks::Lit(kStone, look));
    builder.AddTier(1.2f, 1.55f, 0.28f, 0.02f, ChapterLooks::Lit(kRoof, look));
    // The wooden slab reaches z = -0.33, just beyond the tower's 0.32 at the foot, so that it
    // shows on the camera's side.
    builder.AddBox({-0.07f, 0.0f, -0.33f}, {0.07f, 0.28f, -0.30f}, ChapterLooks::Lit(kWood, look));
    return builder.Finish();
}

// Four sails in the x-y plane around the hub, facing -z (the side the camera sees).
std::shared_ptr<engine::Mesh> BuildBlades(const ChapterLook& look) {
    const engine::Color wood = ChapterLooks::Lit(kWood, look);
    const engine::Color sail = ChapterLooks::Lit(kSail, look);
    MeshBuilder builder("WindmillBlades");
    builder.AddCylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.08f}, 0.05f, 6, wood);
    for (int arm = 0; arm < 4; ++arm) {
        const float angle = glm::radians(90.0f * static_cast<float>(arm));
        const glm::vec2 along{std::cos(angle), std::sin(angle)};
        // The arm's direction turned by a quarter: arm 0 runs along (1, 0) with its side at (0,
        // 1), arm 1 along (0, 1) with its side at (-1, 0).
        const glm::vec2 side{-along.y, along.x};
        // Places a point by its distance along the arm and across it. All sails lie at z = -0.06,
        // inside the hub's depth of 0 to -0.08, so the hub's end stands a little in front.
        auto at = [&](float a, float s) {
            const glm::vec2 p = along * a + side * s;
            return glm::vec3(p.x, p.y, -0.06f);
        };
        // The spar starts at 0.05, the hub's radius, so no gap shows between them.
        builder.AddQuad(at(0.05f, -0.02f), at(0.75f, -0.02f), at(0.75f, 0.02f), at(0.05f, 0.02f),
                        {0, 0, -1}, wood);
        // The cloth lies on one side of the spar only, from its edge at 0.02 out to 0.16, which
        // gives all four arms the same sense of rotation.
        builder.AddQuad(at(0.2f, 0.02f), at(0.72f, 0.02f), at(0.72f, 0.16f), at(0.2f, 0.16f),
                        {0, 0, -1}, sail);
    }
    return builder.Finish();
}

}  // namespace

// Built anew on each call, since the size is the caller's and not the land's. Both half sizes must
// be above 0.05, or the inset earth box would turn inside out.
std::shared_ptr<engine::Mesh> SceneryMeshes::Meadow(float halfWidth, float halfDepth,
                                                    const ChapterLook& look) {
    MeshBuilder builder("Meadow");
    builder.AddBox({-halfWidth, -0.45f, -halfDepth}, {halfWidth, -0.035f, halfDepth},
                   ChapterLooks::Lit(look.grass, look));
    // The earth meets the grass slab at -0.45 and is drawn in by 0.05 on each side, leaving the
    // grass as a lip: a half width of 4 gives earth out to 3.95.
    builder.AddBox({-halfWidth + 0.05f, -0.9f, -halfDepth + 0.05f},
                   {halfWidth - 0.05f, -0.45f, halfDepth - 0.05f},
                   ChapterLooks::Lit(look.earth, look));
    return builder.Finish();
}

std::shared_ptr<engine::Mesh> SceneryMeshes::WindmillTower(const ChapterLook& look) {
    // The cache belongs to this function alone. Sharing it with the blades would mix two different
    // meshes under the same land.
    static PerLand cache;
    return OncePerLand(cache, look, [&] { return BuildTower(look); });
}

std::shared_ptr<engine::Mesh> SceneryMeshes::WindmillBlades(const ChapterLook& look) {
    static PerLand cache;
    return OncePerLand(cache, look, [&] { return BuildBlades(look); });
}

std::shared_ptr<engine::Mesh> SceneryMeshes::SheepWool() {
    MeshBuilder builder("SheepWool");
    // The belly is at z = 0.12, the height at which SheepTemplate hangs the legs, so wool and legs
    // meet.
    builder.AddBox({-0.2f, -0.13f, 0.12f}, {0.2f, 0.13f, 0.36f}, kWool, true);
    builder.AddBox({-0.14f, -0.1f, 0.36f}, {0.14f, 0.1f, 0.4f}, Shade(kWool, 1.03f));
    // A small stub behind the body, touching its back face at x = -0.2.
    builder.AddBox({-0.26f, -0.03f, 0.26f}, {-0.2f, 0.03f, 0.32f}, kWool, true);
    return builder.Finish();
}

// The origin is at the neck, with the head reaching forward from x = 0, so turning the part about
// y lowers or raises the head without pulling it off the body.
std::shared_ptr<engine::Mesh> SceneryMeshes::SheepHead() {
    MeshBuilder builder("SheepHead");
    builder.AddBox({0.0f, -0.07f, -0.07f}, {0.14f, 0.07f, 0.06f}, kSheepFace, true);
    builder.AddBox({0.01f, -0.08f, 0.04f}, {0.09f, 0.08f, 0.09f}, kWool, true);
    builder.AddBox({0.03f, -0.11f, -0.01f}, {0.07f, -0.07f, 0.02f}, kSheepFace, true);
    builder.AddBox({0.03f, 0.07f, -0.01f}, {0.07f, 0.11f, 0.02f}, kSheepFace, true);
    return builder.Finish();
}

// Two legs hanging from the hip (z = 0) to the ground (z = -0.12).
std::shared_ptr<engine::Mesh> SceneryMeshes::SheepLegPair() {
    MeshBuilder builder("SheepLegs");
    // The values are the lower edges of legs 0.04 wide, which is why they look uneven: the legs
    // cover -0.09 to -0.05 and 0.05 to 0.09, even about the middle.
    for (const float y : {-0.09f, 0.05f})
        builder.AddBox({-0.025f, y, -0.12f}, {0.025f, y + 0.04f, 0.0f}, kSheepFace, true);
    return builder.Finish();
}

// A post at each end and two rails between them, along +x from the origin.
std::shared_ptr<engine::Mesh> SceneryMeshes::FenceRail(float length, const ChapterLook& look) {
    const engine::Color wood = ChapterLooks::Lit(kWood, look);
    MeshBuilder builder("Fence");
    // Posts are centred on the ends, so each reaches 0.03 beyond the given length, and fences laid
    // end to end share the place of a post.
    for (const float x : {0.0f, length})
        builder.AddBox({x - 0.03f, 0.0f, -0.03f}, {x + 0.03f, 0.3f, 0.03f}, wood);
    for (const float y : {0.12f, 0.24f})
        builder.AddBox({0.0f, y, -0.015f}, {length, y + 0.035f, 0.015f}, Shade(wood, 1.1f), true);
    return builder.Finish();
}

std::shared_ptr<engine::Mesh> SceneryMeshes::Fir() {
    MeshBuilder builder("Fir");
    builder.AddCylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.2f, 0.0f}, 0.06f, 6, kBark);
    // Each tier starts 0.05 below the top of the one beneath and is wider there, so no gap opens
    // between them; the trunk likewise ends inside the lowest tier.
    builder.AddTier(0.15f, 0.5f, 0.36f, 0.18f, kFir);
    builder.AddTier(0.45f, 0.8f, 0.28f, 0.12f, Shade(kFir, 1.08f));
    builder.AddTier(0.75f, 1.1f, 0.2f, 0.02f, Shade(kFir, 1.16f));
    return builder.Finish();
}

// Bright bulbs on the fir's tiers and a gold star on its top.
std::shared_ptr<engine::Mesh> SceneryMeshes::FirLights() {
    MeshBuilder builder("FirLights");
    const std::array<engine::Color, 4> bulbs{
        engine::Color{1.0f, 0.25f, 0.2f, 1.0f}, engine::Color{1.0f, 0.85f, 0.3f, 1.0f},
        engine::Color{0.35f, 0.6f, 1.0f, 1.0f}, engine::Color{1.0f, 0.45f, 0.9f, 1.0f}};
    // Height and distance from the trunk for each ring of bulbs. They follow the slopes in Fir: at
    // height 0.2 its lowest tier is about 0.33 wide, so the bulbs sit half sunk in the surface.
    // Change the two together.
    const std::array<glm::vec2, 3> tiers{glm::vec2(0.2f, 0.33f), glm::vec2(0.52f, 0.24f),
                                         glm::vec2(0.82f, 0.16f)};
    // Counts on through all the rings, so the colours do not line up: the second ring starts at
    // bulb 6, which takes colour 6 % 4 = 2.
    int bulb = 0;
    for (const glm::vec2 tier : tiers)
        for (int k = 0; k < 6; ++k, ++bulb) {
            // Six bulbs stand 60 degrees apart, and the height adds a small twist of 4, 10.4 and
            // 16.4 degrees for the three rings.
            const float angle = glm::radians(60.0f * static_cast<float>(k) + 20.0f * tier.x);
            const glm::vec3 c{std::cos(angle) * tier.y, tier.x, std::sin(angle) * tier.y};
            builder.AddBox(c - glm::vec3(0.03f), c + glm::vec3(0.03f),
                           bulbs[static_cast<std::size_t>(bulb) % bulbs.size()], true);
        }
    // Starts at 1.08, just under the fir's top at 1.1, so the star does not float.
    builder.AddBox({-0.06f, 1.08f, -0.06f}, {0.06f, 1.22f, 0.06f}, kGold, true);
    return builder.Finish();
}

std::shared_ptr<engine::Mesh> SceneryMeshes::Present(const engine::Color& paper,
                                                     const engine::Color& ribbon) {
    MeshBuilder builder("Present");
    builder.AddBox({-0.12f, 0.0f, -0.12f}, {0.12f, 0.2f, 0.12f}, paper);
    // The ribbons stand 0.01 outside the paper at the sides and top; faces in the same plane would
    // flicker against each other.
    builder.AddBox({-0.13f, 0.0f, -0.03f}, {0.13f, 0.21f, 0.03f}, ribbon);
    builder.AddBox({-0.03f, 0.0f, -0.13f}, {0.03f, 0.21f, 0.13f}, ribbon);
    builder.AddBox({-0.05f, 0.21f, -0.05f}, {0.05f, 0.27f, 0.05f}, ribbon, true);
    return builder.Finish();
}

}  // namespace aqueduct
