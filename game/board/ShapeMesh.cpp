// ShapeMesh: marks a piece's visible mesh object.

#include "game/board/ShapeMesh.h"

#include "engine/core/GameObject.h"

namespace aqueduct {

void ShapeMesh::OnCreate() {
    meshFilter = GetComponent<engine::MeshFilter>();
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (meshFilter)
        mesh = meshFilter->mesh;
}

void ShapeMesh::RestoreOriginalMesh() {
    if (engine::MeshFilter* filter = meshFilter.get())
        filter->mesh = mesh;
}

}  // namespace aqueduct
