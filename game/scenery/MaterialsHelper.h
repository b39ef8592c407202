#pragma once

#include <glm/glm.hpp>

namespace engine {
class Material;
}

namespace aqueduct {

// An authoring aid: writes the four side directions a channel shader shades by ("_VectorFront",
// "_VectorBack", "_VectorLeft", "_VectorRight") into a material, turned about y by the
// material's "_Rotation" (degrees). The running game never calls it.
class MaterialsHelper {
  public:
    static void WriteDirections(engine::Material& material);
    // A direction on the floor plane turned about y by that many degrees (clockwise seen from
    // above for positive angles).
    static glm::vec3 TurnAboutY(const glm::vec3& direction, float degrees);
};

}  // namespace aqueduct
