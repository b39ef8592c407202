#pragma once

#include <memory>

#include "engine/resources/Template.h"

namespace aqueduct {

// The authored waterfall: a root with the Waterfall component at the connector's origin (in the
// water's height units), the sheet mesh as a child, hidden until it pours, and a spray where the
// sheet meets the ground. Registered in the resource store as "Waterfall".
class WaterfallTemplate {
  public:
    static constexpr const char* kName = "Waterfall";

    static std::shared_ptr<engine::Template> Make();
    static void Build(engine::GameObject& root);
};

}  // namespace aqueduct
