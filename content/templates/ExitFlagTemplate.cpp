// ExitFlagTemplate: the flag that marks a level's exit.

#include "content/templates/ExitFlagTemplate.h"

#include "content/meshes/MeshBuilder.h"
#include "content/templates/scenery/SceneryMaterials.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace aqueduct {
namespace {

// Makes the flag object that stands at a level's exit. Make wraps Build in a named template, and
// Build gives the root a mesh filter and a renderer with the scenery's props material. FlagMesh
// puts the stone, pole and pennant together once, on its first call, and hands every flag that
// same mesh, so a change made to it through one flag shows on them all.
constexpr float kPoleHeight = 0.95f;
constexpr float kPoleRadius = 0.035f;

std::shared_ptr<engine::Mesh> FlagMesh() {
    static const auto mesh = [] {
        content::meshes::MeshBuilder build("ExitFlag");
        build.AddBox({-0.11f, 0.0f, -0.11f}, {0.11f, 0.08f, 0.11f}, {0.62f, 0.6f, 0.56f, 1.0f});
        build.AddCylinder({0.0f, 0.08f, 0.0f}, {0.0f, kPoleHeight, 0.0f}, kPoleRadius, 8,
                          {0.95f, 0.93f, 0.88f, 1.0f});
        // The pennant, facing the camera (which looks along +z) and flying to the right.
        const float top = 0.08f + kPoleHeight, bottom = top - 0.34f;
        const engine::Color red{0.93f, 0.2f, 0.16f, 1.0f};
        build.AddTriangle({0.0f, top, 0.0f}, {0.0f, bottom, 0.0f},
                          {0.42f, 0.5f * (top + bottom), 0.0f}, {0.0f, 0.0f, -1.0f}, red);
        // The same three corners with the opposite normal, which gives the pennant a face toward
        // +z as well. Its edge runs from 1.03 down to 0.69 and its tip sits at 0.86.
        build.AddTriangle({0.0f, top, 0.0f}, {0.0f, bottom, 0.0f},
                          {0.42f, 0.5f * (top + bottom), 0.0f}, {0.0f, 0.0f, 1.0f}, red);
        return build.Finish();
    }();
    return mesh;
}

}  // namespace

std::shared_ptr<engine::Template> ExitFlagTemplate::Make() {
    return std::make_shared<engine::Template>(kName, &ExitFlagTemplate::Build);
}

void ExitFlagTemplate::Build(engine::GameObject& root) {
    root.name = kName;
    root.AddComponent<engine::MeshFilter>().mesh = FlagMesh();
    root.AddComponent<engine::MeshRenderer>().sharedMaterial =
        SceneryMaterials::Load(SceneryMaterials::kProps);
}

}  // namespace aqueduct
