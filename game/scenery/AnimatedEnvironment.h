#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace aqueduct {

// A piece of scenery whose own animation plays when the level is won and is rewound on a
// restart.
class AnimatedEnvironment : public engine::Component {
  public:
    engine::Ref<engine::Animation> animation;

    void OnLevelPassed();
    void OnLevelRestart();
    void OnLevelLoose() {}

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    void Subscribe(bool subscribe);
    bool subscribed_ = false;
};

}  // namespace aqueduct
