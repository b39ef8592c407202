// DrawList: what one frame draws, gathered from every loaded scene.

#include "frontends/gl/DrawList.h"

namespace desktop {

engine::MeshPart DrawList::MeshItem::Share() const {
    if (part >= 0 && static_cast<std::size_t>(part) < mesh->parts.size())
        return mesh->parts[static_cast<std::size_t>(part)];
    return {0, mesh->vertices.size(), 0, mesh->triangles.size(), mesh->version};
}

void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
    backdrops.clear();
    sprites.clear();
    labels.clear();
    particles.clear();
    canvases.clear();
}

}  // namespace desktop
