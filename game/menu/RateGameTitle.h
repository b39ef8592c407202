#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace aqueduct {

// A title inviting the player to rate the game, shown when one of `chapters` has just been
// reached: it is the current chapter and nothing of it has been played yet.
class RateGameTitle : public engine::Component {
  public:
    std::vector<std::int32_t> chapters;
    engine::Ref<engine::Animation> animation;

    // Whether the title belongs on screen for the present progress.
    bool ShouldShow() const;

    void OnCreate() override;
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
