// ChapterLooks: how each chapter's land looks, in the menu and in its levels.

#include "content/looks/ChapterLooks.h"

namespace aqueduct {
namespace {

// One row a land, in chapter order: name, scenery set, sky (top, middle, bottom), ground (grass,
// earth, rock), ground tiles (top, edge, side), foliage and light.
const std::array<ChapterLook, ChapterLooks::kCount> kLands{{
    // A sunny meadow under a plain white light.
    {0,
     "Meadow",
     SceneryTheme::Meadow,
     {{0.36f, 0.62f, 0.88f, 1.0f}, {0.66f, 0.83f, 0.96f, 1.0f}, {0.90f, 0.96f, 0.92f, 1.0f}},
     {0.47f, 0.70f, 0.34f, 1.0f},
     {0.58f, 0.43f, 0.30f, 1.0f},
     {0.52f, 0.46f, 0.42f, 1.0f},
     {{0.64f, 0.84f, 0.46f, 1.0f}, {0.30f, 0.47f, 0.22f, 1.0f}, {0.45f, 0.34f, 0.23f, 1.0f}},
     {0.30f, 0.56f, 0.27f, 1.0f},
     {1.0f, 1.0f, 1.0f, 1.0f}},
    // Lush, blue-green banks under a fresh, slightly cool light.
    {0,
     "Mill Stream",
     SceneryTheme::MillStream,
     {{0.20f, 0.48f, 0.74f, 1.0f}, {0.48f, 0.76f, 0.90f, 1.0f}, {0.78f, 0.93f, 0.94f, 1.0f}},
     {0.38f, 0.64f, 0.42f, 1.0f},
     {0.46f, 0.38f, 0.32f, 1.0f},
     {0.44f, 0.44f, 0.46f, 1.0f},
     {{0.44f, 0.72f, 0.52f, 1.0f}, {0.24f, 0.46f, 0.34f, 1.0f}, {0.40f, 0.33f, 0.28f, 1.0f}},
     {0.22f, 0.50f, 0.36f, 1.0f},
     {0.94f, 1.0f, 1.04f, 1.0f}},
    // Dry, pale ground and cut stone under a dusty, warm evening light.
    {0,
     "Old Quarry",
     SceneryTheme::Quarry,
     {{0.55f, 0.45f, 0.70f, 1.0f}, {0.84f, 0.68f, 0.74f, 1.0f}, {0.98f, 0.88f, 0.78f, 1.0f}},
     {0.70f, 0.66f, 0.50f, 1.0f},
     {0.62f, 0.52f, 0.42f, 1.0f},
     {0.66f, 0.60f, 0.54f, 1.0f},
     {{0.80f, 0.76f, 0.66f, 1.0f}, {0.58f, 0.53f, 0.46f, 1.0f}, {0.50f, 0.44f, 0.37f, 1.0f}},
     {0.42f, 0.50f, 0.28f, 1.0f},
     {1.04f, 0.97f, 0.90f, 1.0f}},
    // Golden fields on red earth under a low, golden sun.
    {0,
     "Terraces",
     SceneryTheme::Terraces,
     {{0.90f, 0.55f, 0.38f, 1.0f}, {0.97f, 0.78f, 0.56f, 1.0f}, {1.0f, 0.93f, 0.80f, 1.0f}},
     {0.72f, 0.66f, 0.42f, 1.0f},
     {0.70f, 0.44f, 0.28f, 1.0f},
     {0.62f, 0.46f, 0.36f, 1.0f},
     {{0.84f, 0.70f, 0.46f, 1.0f}, {0.64f, 0.42f, 0.26f, 1.0f}, {0.56f, 0.36f, 0.24f, 1.0f}},
     {0.24f, 0.42f, 0.22f, 1.0f},
     {1.06f, 0.97f, 0.84f, 1.0f}},
    // Snow on the ground, dark firs, a cold blue light.
    {0,
     "Winter Valley",
     SceneryTheme::Valley,
     {{0.30f, 0.40f, 0.62f, 1.0f}, {0.60f, 0.70f, 0.85f, 1.0f}, {0.90f, 0.93f, 0.98f, 1.0f}},
     {0.90f, 0.93f, 0.97f, 1.0f},
     {0.58f, 0.60f, 0.68f, 1.0f},
     {0.50f, 0.52f, 0.60f, 1.0f},
     {{0.78f, 0.84f, 0.92f, 1.0f}, {0.58f, 0.66f, 0.80f, 1.0f}, {0.48f, 0.52f, 0.62f, 1.0f}},
     {0.14f, 0.38f, 0.28f, 1.0f},
     {0.92f, 0.97f, 1.06f, 1.0f}},
    // Orchard rows in late summer: ripe grass, warm soil, deep green trees under a honeyed sun.
    {0,
     "Orchard",
     SceneryTheme::Orchard,
     {{0.42f, 0.64f, 0.86f, 1.0f}, {0.74f, 0.84f, 0.90f, 1.0f}, {0.98f, 0.93f, 0.80f, 1.0f}},
     {0.56f, 0.68f, 0.30f, 1.0f},
     {0.55f, 0.38f, 0.24f, 1.0f},
     {0.56f, 0.50f, 0.42f, 1.0f},
     {{0.74f, 0.80f, 0.46f, 1.0f}, {0.48f, 0.52f, 0.24f, 1.0f}, {0.47f, 0.33f, 0.21f, 1.0f}},
     {0.20f, 0.44f, 0.20f, 1.0f},
     {1.05f, 1.0f, 0.90f, 1.0f}},
    // A wide river bend: dark, wet banks, reeds and willows, a watery blue-green light.
    {0,
     "River Bend",
     SceneryTheme::RiverBend,
     {{0.16f, 0.42f, 0.62f, 1.0f}, {0.40f, 0.68f, 0.80f, 1.0f}, {0.74f, 0.90f, 0.88f, 1.0f}},
     {0.30f, 0.56f, 0.36f, 1.0f},
     {0.36f, 0.30f, 0.24f, 1.0f},
     {0.40f, 0.44f, 0.42f, 1.0f},
     {{0.40f, 0.62f, 0.46f, 1.0f}, {0.22f, 0.40f, 0.30f, 1.0f}, {0.32f, 0.28f, 0.22f, 1.0f}},
     {0.26f, 0.48f, 0.26f, 1.0f},
     {0.92f, 1.0f, 1.02f, 1.0f}},
    // Grey stone arches over clear streams, moss on the ground, a soft overcast light.
    {0,
     "Stone Bridges",
     SceneryTheme::StoneBridges,
     {{0.46f, 0.54f, 0.64f, 1.0f}, {0.66f, 0.72f, 0.78f, 1.0f}, {0.86f, 0.88f, 0.88f, 1.0f}},
     {0.42f, 0.54f, 0.38f, 1.0f},
     {0.44f, 0.40f, 0.36f, 1.0f},
     {0.62f, 0.62f, 0.60f, 1.0f},
     {{0.70f, 0.70f, 0.66f, 1.0f}, {0.48f, 0.48f, 0.46f, 1.0f}, {0.40f, 0.38f, 0.35f, 1.0f}},
     {0.20f, 0.38f, 0.26f, 1.0f},
     {0.96f, 0.98f, 1.0f, 1.0f}},
    // Alpine pastures: bright short grass, grey crags, a hut, under a clear mountain light.
    {0,
     "High Pastures",
     SceneryTheme::HighPastures,
     {{0.12f, 0.40f, 0.82f, 1.0f}, {0.44f, 0.70f, 0.96f, 1.0f}, {0.86f, 0.94f, 1.0f, 1.0f}},
     {0.50f, 0.76f, 0.32f, 1.0f},
     {0.46f, 0.40f, 0.32f, 1.0f},
     {0.58f, 0.58f, 0.60f, 1.0f},
     {{0.66f, 0.86f, 0.44f, 1.0f}, {0.40f, 0.58f, 0.26f, 1.0f}, {0.46f, 0.44f, 0.42f, 1.0f}},
     {0.12f, 0.36f, 0.20f, 1.0f},
     {1.0f, 1.02f, 1.05f, 1.0f}},
    // A lake shore: pale sand, blue water, reeds and a jetty, under a hazy, silvery light.
    {0,
     "Lake Shore",
     SceneryTheme::LakeShore,
     {{0.30f, 0.56f, 0.80f, 1.0f}, {0.62f, 0.80f, 0.92f, 1.0f}, {0.92f, 0.95f, 0.96f, 1.0f}},
     {0.84f, 0.78f, 0.60f, 1.0f},
     {0.66f, 0.56f, 0.42f, 1.0f},
     {0.64f, 0.62f, 0.58f, 1.0f},
     {{0.90f, 0.86f, 0.70f, 1.0f}, {0.70f, 0.64f, 0.50f, 1.0f}, {0.58f, 0.50f, 0.38f, 1.0f}},
     {0.32f, 0.52f, 0.30f, 1.0f},
     {0.98f, 1.0f, 1.03f, 1.0f}},
    // A red canyon: rust sand, sandstone tiles and mesas, dry scrub, a hot orange light.
    {0,
     "Red Canyon",
     SceneryTheme::RedCanyon,
     {{0.86f, 0.46f, 0.30f, 1.0f}, {0.96f, 0.68f, 0.46f, 1.0f}, {1.0f, 0.88f, 0.70f, 1.0f}},
     {0.82f, 0.46f, 0.28f, 1.0f},
     {0.64f, 0.30f, 0.18f, 1.0f},
     {0.70f, 0.36f, 0.24f, 1.0f},
     {{0.90f, 0.62f, 0.42f, 1.0f}, {0.70f, 0.40f, 0.26f, 1.0f}, {0.56f, 0.28f, 0.18f, 1.0f}},
     {0.46f, 0.48f, 0.26f, 1.0f},
     {1.08f, 0.96f, 0.86f, 1.0f}},
    // The great aqueduct: travertine arches and columns, cypresses, in the gold of evening.
    {0,
     "The Great Aqueduct",
     SceneryTheme::GreatAqueduct,
     {{0.50f, 0.40f, 0.66f, 1.0f}, {0.92f, 0.66f, 0.56f, 1.0f}, {1.0f, 0.86f, 0.62f, 1.0f}},
     {0.64f, 0.66f, 0.36f, 1.0f},
     {0.62f, 0.50f, 0.34f, 1.0f},
     {0.86f, 0.80f, 0.66f, 1.0f},
     {{0.92f, 0.86f, 0.70f, 1.0f}, {0.74f, 0.66f, 0.50f, 1.0f}, {0.60f, 0.52f, 0.40f, 1.0f}},
     {0.22f, 0.36f, 0.20f, 1.0f},
     {1.08f, 0.98f, 0.86f, 1.0f}},
}};

}  // namespace

const std::array<ChapterLook, ChapterLooks::kCount>& ChapterLooks::All() {
    static const std::array<ChapterLook, kCount> looks = [] {
        std::array<ChapterLook, kCount> all = kLands;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i].index = i;
        return all;
    }();
    return looks;
}

std::size_t ChapterLooks::IndexOf(int chapter) {
    return static_cast<std::size_t>(chapter < 0 ? 0 : chapter) % kCount;
}

engine::Color ChapterLooks::Lit(const engine::Color& colour, const ChapterLook& look) {
    return {colour.r * look.light.r, colour.g * look.light.g, colour.b * look.light.b, colour.a};
}

}  // namespace aqueduct
