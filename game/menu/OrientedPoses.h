#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace aqueduct {

// A group of objects laid out two ways, for a landscape screen and for a portrait one: where
// each object stands in either, and which objects show only in one of them (a chapter island's
// wide and tall ground). The menu's arrangement applies one or the other as the screen turns.
class OrientedPoses : public engine::Component {
  public:
    struct Pose {
        engine::Ref<engine::Transform> target;
        glm::vec3 position{0.0f};
        glm::vec3 euler{0.0f};
        glm::vec3 scale{1.0f};
    };
    struct Arrangement {
        std::vector<Pose> poses;
        std::vector<engine::Ref<engine::GameObject>> shown;  // only in this arrangement
    };

    Arrangement landscape;
    Arrangement portrait;
    // Portrait only: how far the arrangement reaches above and below the owner's middle on the
    // screen, in view units at the owner's own scale (its title at the top, its rock below).
    float portraitTop = 0.0f;
    float portraitBottom = 0.0f;

    void Apply(bool portraitScreen);
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
