#pragma once

#include <array>

#include "content/meshes/PieceLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class AbstractShape;
class ModuleConnector;

// Builds the pieces. Every piece has, below its root:
// - "Mesh" (first child, unturned): the channel mesh with the shared "Sluvet" material and
//   ShapeMesh, so the board batcher can merge it;
// - one "Connector Rk" per open end, on the cell edge in slot k's direction, turned so that
//   its +z points out of the piece;
// - "Water": the piece's water surface, its mesh with exactly the vertices its water
//   animation's tables expect, the transparent "Water" material, the water animation of its
//   shape (linked to the connectors by slot) and the fill counter keeper;
// - "Shadow": a flat sprite on the ground;
// and on the root a box collider and the filling controller (WaterFilling). Interior pieces carry a
// Shape and ShapeClick; the border pieces (source and exit) a BorderShape and straight ends R0 and
// R180.
class PieceTemplate {
  public:
    static content::meshes::PieceLook LookOf(ShapeTypeEnum type);
    static void BuildInterior(engine::GameObject& root, ShapeTypeEnum type);
    static void BuildBorder(engine::GameObject& root, content::meshes::PieceLook look);

  private:
    using SlotConnectors = std::array<engine::Ref<ModuleConnector>, 4>;

    static engine::MeshFilter& AddChannel(engine::GameObject& root,
                                          content::meshes::PieceLook look);
    static SlotConnectors AddConnectors(engine::GameObject& root, content::meshes::PieceLook look);
    static void AddWater(engine::GameObject& root, content::meshes::PieceLook look,
                         const SlotConnectors& connectors, AbstractShape& shape);
    static void AddShadow(engine::GameObject& root);
    static void AddWheel(engine::GameObject& root);
    static void AddCollider(engine::GameObject& root);
};

}  // namespace aqueduct
