#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/Template.h"

namespace aqueduct {

// Places the sign of the level's mode in the level scene: steps, water, or none for a level
// without limits.
class GameModeSigns : public engine::Component {
  public:
    std::shared_ptr<engine::Template> stepsSign;
    std::shared_ptr<engine::Template> waterSign;

    void OnFirstFrame() override;
};

}  // namespace aqueduct
