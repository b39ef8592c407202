// MaterialsHelper: an authoring aid.

#include "game/scenery/MaterialsHelper.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace aqueduct {

glm::vec3 MaterialsHelper::TurnAboutY(const glm::vec3& direction, float degrees) {
    return engine::Transform::EulerToQuat({0.0f, degrees, 0.0f}) * direction;
}

// A material without the rotation value is treated as unturned. At 180 degrees front and back
// swap, as do left and right, apart from rounding.
void MaterialsHelper::WriteDirections(engine::Material& material) {
    const float rotation = material.GetFloat("_Rotation", 0.0f);
    auto write = [&](const char* key, const glm::vec3& direction) {
        // The fourth component is 0 because these are directions, not positions.
        material.SetVector(key, glm::vec4(TurnAboutY(direction, rotation), 0.0f));
    };
    write("_VectorFront", {-1.0f, 0.0f, 0.0f});
    write("_VectorBack", {1.0f, 0.0f, 0.0f});
    write("_VectorLeft", {0.0f, 0.0f, 1.0f});
    write("_VectorRight", {0.0f, 0.0f, -1.0f});
}

}  // namespace aqueduct
