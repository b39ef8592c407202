#pragma once

#include "engine/core/GameObject.h"

namespace aqueduct {

// "Scenery/Christmas": a small fir hung with lights and a star, and presents at its foot, under
// a ChristmasEnvironment: shown in the Christmas window only.
class ChristmasTemplate {
  public:
    static constexpr const char* kName = "Scenery/Christmas";
    static void Build(engine::GameObject& root);
};

}  // namespace aqueduct
