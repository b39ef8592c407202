#pragma once

#include "engine/core/GameObject.h"

namespace aqueduct {

// The decorative channels outside the board: a straight channel piece with its water surface
// and filling controller, and a SluvetEnvironment. "Scenery/FeedingChannel" (isIn) stands full
// from the start; "Scenery/OutflowChannel" fills from its R0 end when the level is won, so it is
// placed with R0 facing the exit.
class ChannelTemplate {
  public:
    static constexpr const char* kFeedingName = "Scenery/FeedingChannel";
    static constexpr const char* kOutflowName = "Scenery/OutflowChannel";
    static void BuildFeeding(engine::GameObject& root) { Build(root, true); }
    static void BuildOutflow(engine::GameObject& root) { Build(root, false); }
    static void Build(engine::GameObject& root, bool isIn);
};

}  // namespace aqueduct
