#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "content/meshes/GroundTileMesh.h"
#include "engine/render/Mesh.h"
#include "game/menu/GradientPalette.h"

namespace aqueduct {

// Which set of scenery a land dresses its levels (and its menu island) with.
enum class SceneryTheme {
    Meadow,
    MillStream,
    Quarry,
    Terraces,
    Valley,
    Orchard,
    RiverBend,
    StoneBridges,
    HighPastures,
    LakeShore,
    RedCanyon,
    GreatAqueduct,
};

// How one chapter's land looks, in the menu and in its levels alike: the menu's sky, the land
// (the island's top, earth and rock, and the ground under a level's board), the board's ground
// tiles, the scenery set with its foliage, and the light that falls on the scenery (a tint
// multiplied into its colours).
struct ChapterLook {
    std::size_t index = 0;  // in ChapterLooks::All()
    std::string_view name;
    SceneryTheme theme = SceneryTheme::Meadow;
    GradientPalette sky;
    engine::Color grass{1.0f};
    engine::Color earth{1.0f};
    engine::Color rock{1.0f};
    content::meshes::GroundTileLook tile;
    engine::Color foliage{1.0f};
    engine::Color light{1.0f};
};

// The looks of the chapters: a land for each of the twelve chapters, named as the chapter is;
// further chapters (a designer's content) take them again in turn.
class ChapterLooks {
  public:
    static constexpr std::size_t kCount = 12;

    static const std::array<ChapterLook, kCount>& All();
    static std::size_t IndexOf(int chapter);
    static const ChapterLook& For(int chapter) { return All()[IndexOf(chapter)]; }
    // A colour under a land's light.
    static engine::Color Lit(const engine::Color& colour, const ChapterLook& look);
};

// Meshes built once for each land, on first use.
using PerLand = std::array<std::shared_ptr<engine::Mesh>, ChapterLooks::kCount>;
template <class Build>
const std::shared_ptr<engine::Mesh>& OncePerLand(PerLand& cache, const ChapterLook& look,
                                                 Build build) {
    std::shared_ptr<engine::Mesh>& mesh = cache.at(look.index);
    if (!mesh)
        mesh = build();
    return mesh;
}

}  // namespace aqueduct
