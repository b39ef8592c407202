// BoardTemplate: the board holder.

#include "content/templates/BoardTemplate.h"

#include <memory>

#include "content/looks/ChapterLooks.h"
#include "content/meshes/GroundTileMesh.h"
#include "content/meshes/MeshBuilder.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace aqueduct {

// Prepares the board's root for the merged mesh and supplies the ground tiles laid under the
// cells. The root gets its own empty mesh and a renderer that stays off until there is something
// to show, while the tiles are built apart from it, on first request.
void BoardTemplate::Build(engine::GameObject& root) {
    auto& filter = root.AddComponent<engine::MeshFilter>();
    filter.mesh = std::make_shared<engine::Mesh>();
    filter.mesh->name = "Board";
    auto& renderer = root.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterial = engine::World::Current().resources().Load<engine::Material>("Sluvet");
    renderer.SetEnabled(false);
}

const std::vector<BoardBatching::GroundTiles>& BoardTemplate::GroundTiles() {
    // The lambda runs once, on the first call; later calls return the same list, so references to
    // it stay valid.
    static const std::vector<BoardBatching::GroundTiles> tiles = [] {
        using content::meshes::GroundTileMesh;
        using content::meshes::Shade;
        std::vector<BoardBatching::GroundTiles> all;
        for (const ChapterLook& look : ChapterLooks::All()) {
            // Only the top and edge are shaded, by 0.93; the side colour is the same for both
            // squares.
            const content::meshes::GroundTileLook dark{Shade(look.tile.top, kDarkSquareShade),
                                                       Shade(look.tile.edge, kDarkSquareShade),
                                                       look.tile.side};
            // The light tile comes first and the dark one second, and the pairs follow the order
            // of ChapterLooks::All(), so a look's index also finds its tiles.
            all.push_back({GroundTileMesh::Build(look.tile), GroundTileMesh::Build(dark)});
        }
        return all;
    }();
    return tiles;
}

}  // namespace aqueduct
