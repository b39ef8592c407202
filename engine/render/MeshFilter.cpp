// MeshFilter: holds the mesh an object shows.

#include "engine/render/MeshFilter.h"

namespace engine {

Mesh& MeshFilter::OwnMesh() {
    if (!mesh)
        mesh = std::make_shared<Mesh>();
    if (!owned_) {
        mesh = mesh->Clone();
        owned_ = true;
    }
    return *mesh;
}

}  // namespace engine
