// TreeMeshes: the trunks and crowns of the lands' trees.

#include "content/templates/scenery/TreeMeshes.h"

#include <array>

#include "content/meshes/MeshBuilder.h"

namespace aqueduct {
namespace {

using content::meshes::MeshBuilder;
using content::meshes::Shade;

// Builds trees in two separate meshes, a trunk shared by all kinds of tree in a land and a crown
// for each kind. Trunk and Crown go through OncePerLand with static caches, and BuildCrown lights
// the foliage colour once before an Add function shades it tier by tier. The meshes meet by their
// measures alone: the trunk ends at y = 0.45 and the crowns all start below that, so raising a
// crown's lowest tier past it would leave a gap.
const engine::Color kBark{0.42f, 0.29f, 0.18f, 1.0f};
const engine::Color kSnow{0.93f, 0.96f, 1.0f, 1.0f};
const engine::Color kFruit{0.86f, 0.18f, 0.14f, 1.0f};
const engine::Color kRipeFruit{0.96f, 0.58f, 0.14f, 1.0f};

// A broad crown of two tiers, the upper one lighter.
void AddRound(MeshBuilder& builder, const engine::Color& leaves) {
    builder.AddTier(0.35f, 0.75f, 0.34f, 0.26f, leaves);
    builder.AddTier(0.75f, 1.05f, 0.24f, 0.10f, Shade(leaves, 1.12f));
}

// Wide and low, with a fringe hanging round it.
void AddWillow(MeshBuilder& builder, const engine::Color& leaves) {
    // This lowest tier widens upwards, from 0.40 to 0.46, so its sides draw in towards the ground;
    // that makes the fringe.
    builder.AddTier(0.22f, 0.42f, 0.40f, 0.46f, Shade(leaves, 0.9f));
    builder.AddTier(0.42f, 0.82f, 0.46f, 0.38f, leaves);
    builder.AddTier(0.82f, 0.98f, 0.34f, 0.16f, Shade(leaves, 1.12f));
}

// Three narrowing tiers up to a point.
void AddPine(MeshBuilder& builder, const engine::Color& needles, bool snow) {
    // Each row holds bottom, top, lower radius and upper radius. A tier starts 0.05 below the top
    // of the one before and is wider there, which gives the jagged outline. Snow on the first tier
    // runs from y = 0.45 to 0.66 with radii 0.27 to 0.17, 0.01 outside the needles so that the two
    // surfaces do not coincide.
    const float tiers[3][4] = {
        {0.25f, 0.65f, 0.36f, 0.16f}, {0.6f, 1.0f, 0.28f, 0.10f}, {0.95f, 1.35f, 0.2f, 0.02f}};
    float tone = 1.0f;
    for (const auto& t : tiers) {
        builder.AddTier(t[0], t[1], t[2], t[3], Shade(needles, tone));
        // Snow lies on the upper half of each tier.
        if (snow)
            builder.AddTier(0.5f * (t[0] + t[1]), t[1] + 0.01f, 0.5f * (t[2] + t[3]) + 0.01f,
                            t[3] + 0.01f, kSnow);
        tone += 0.07f;
    }
}

// A tall, narrow column.
void AddCypress(MeshBuilder& builder, const engine::Color& leaves) {
    builder.AddTier(0.2f, 0.5f, 0.12f, 0.17f, Shade(leaves, 0.92f));
    // The radii match where the tiers meet, 0.17 and then 0.11, so the outline has no steps.
    builder.AddTier(0.5f, 1.45f, 0.17f, 0.11f, leaves);
    builder.AddTier(1.45f, 1.8f, 0.11f, 0.01f, Shade(leaves, 1.1f));
}

// A round crown hung with fruit: small red and orange blocks on its sides and top.
void AddFruitTree(MeshBuilder& builder, const engine::Color& leaves, const ChapterLook& look) {
    AddRound(builder, leaves);
    // Centres of the fruit, set by hand to suit the tiers of AddRound: the first lies about 0.316
    // from the axis, where the crown's radius is about 0.30. Changing those tiers would bury the
    // fruit or leave it hanging clear.
    const float spots[][3] = {{0.30f, 0.55f, 0.10f},  {-0.29f, 0.50f, -0.08f},
                              {0.05f, 0.62f, 0.31f},  {-0.06f, 0.48f, -0.32f},
                              {0.20f, 0.83f, -0.18f}, {-0.17f, 0.86f, 0.16f},
                              {0.24f, 0.44f, -0.25f}};
    int k = 0;
    for (const auto& spot : spots) {
        const glm::vec3 at{spot[0], spot[1], spot[2]};
        // The count picks orange for fruits 0, 3 and 6 and red for the other four.
        builder.AddBox(at - glm::vec3(0.045f), at + glm::vec3(0.045f),
                       ChapterLooks::Lit(k++ % 3 == 0 ? kRipeFruit : kFruit, look), true);
    }
}

// A low, wide, dusty bush of three clumps.
void AddScrub(MeshBuilder& builder, const engine::Color& leaves) {
    const engine::Color dry = Shade(leaves, 0.95f);
    builder.AddTier(0.0f, 0.22f, 0.30f, 0.22f, dry);
    builder.AddTier(0.22f, 0.34f, 0.22f, 0.08f, Shade(dry, 1.1f));
    // The two side clumps begin inside the main clump's radius of 0.30, so the three join into one
    // bush.
    builder.AddBox({0.22f, 0.0f, -0.18f}, {0.44f, 0.16f, 0.02f}, Shade(dry, 0.9f));
    builder.AddBox({-0.40f, 0.0f, 0.06f}, {-0.20f, 0.13f, 0.26f}, Shade(dry, 1.05f));
}

std::shared_ptr<engine::Mesh> BuildCrown(TreeKind kind, const ChapterLook& look) {
    MeshBuilder builder("TreeCrown");
    const engine::Color leaves = ChapterLooks::Lit(look.foliage, look);
    // There is no default, so compilers can warn when a new TreeKind has no case. Pine and SnowFir
    // share one shape and differ only in the snow.
    switch (kind) {
        case TreeKind::Round:
            AddRound(builder, leaves);
            break;
        case TreeKind::Willow:
            AddWillow(builder, leaves);
            break;
        case TreeKind::Pine:
        case TreeKind::SnowFir:
            AddPine(builder, leaves, kind == TreeKind::SnowFir);
            break;
        case TreeKind::Cypress:
            AddCypress(builder, leaves);
            break;
        case TreeKind::Fruit:
            AddFruitTree(builder, leaves, look);
            break;
        case TreeKind::Scrub:
            AddScrub(builder, leaves);
            break;
    }
    return builder.Finish();
}

}  // namespace

std::shared_ptr<engine::Mesh> TreeMeshes::Trunk(const ChapterLook& look) {
    // A single slot is enough because the trunk does not depend on the kind of tree.
    static PerLand cache;
    return OncePerLand(cache, look, [&] {
        MeshBuilder builder("TreeTrunk");
        builder.AddCylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.45f, 0.0f}, 0.07f, 6,
                            ChapterLooks::Lit(kBark, look));
        return builder.Finish();
    });
}

std::shared_ptr<engine::Mesh> TreeMeshes::Crown(TreeKind kind, const ChapterLook& look) {
    // Indexed by the enumerator's value, so kKinds must grow with TreeKind; at() throws for a kind
    // beyond it.
    static std::array<PerLand, kKinds> cache;
    return OncePerLand(cache.at(static_cast<std::size_t>(kind)), look,
                       [&] { return BuildCrown(kind, look); });
}

}  // namespace aqueduct
