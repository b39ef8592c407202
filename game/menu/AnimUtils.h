#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"

namespace aqueduct {

// Reveals or hides every AnimatableObject of a group one after another, one every 0.04 seconds.
// One shared instance.
class AnimUtils : public engine::Component, public engine::SharedInstance<AnimUtils> {
  public:
    static constexpr float kStagger = 0.04f;

    void StartShow(engine::Transform& transformAnim);
    void StartHide(engine::Transform& transformAnim);

    void OnCreate() override;
    void OnDestroy() override;
    bool WantsFrames() const override { return false; }

  private:
    engine::Task AnimatedAppearance(engine::Ref<engine::Transform> transformAnim, bool show);
};

}  // namespace aqueduct
