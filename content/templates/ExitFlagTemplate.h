#pragma once

#include <memory>

#include "engine/resources/Template.h"

namespace aqueduct {

// The flag that marks a level's exit: a pale pole on a small stone with a bright red pennant,
// one still mesh, no taller than the nearest scenery so that it hides nothing of the board.
class ExitFlagTemplate {
  public:
    static constexpr const char* kName = "ExitFlag";

    static std::shared_ptr<engine::Template> Make();
    static void Build(engine::GameObject& root);
};

}  // namespace aqueduct
