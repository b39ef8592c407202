#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace aqueduct {

// Small helpers shared by the scenery builders.
class SceneryParts {
  public:
    // A child object drawing `mesh` with `material`, placed at `localPosition`.
    static engine::GameObject& AddMesh(engine::GameObject& parent, std::string name,
                                       std::shared_ptr<engine::Mesh> mesh,
                                       std::shared_ptr<engine::Material> material,
                                       const glm::vec3& localPosition = glm::vec3(0.0f));
    // A plain child object at `localPosition`.
    static engine::GameObject& AddChild(engine::GameObject& parent, std::string name,
                                        const glm::vec3& localPosition = glm::vec3(0.0f));
    // A looping clip with one track through the given (time, value) keys, straight between them.
    static std::shared_ptr<engine::AnimationClip> Loop(std::string name, float length,
                                                       std::string path,
                                                       engine::AnimationClip::Property property,
                                                       std::initializer_list<glm::vec2> keys);
    // A linear curve through (time, value) keys.
    static engine::Curve Linear(std::initializer_list<glm::vec2> keys);
};

}  // namespace aqueduct
