#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace aqueduct {

// A sprite or text label that takes part in a group appearance: it fades in while rising half a
// unit into place, or fades out while rising half a unit away.
class AnimatableObject : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kRise = 0.5f;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::TextLabel> textMesh;
    float originalAlpha = 1.0f;
    glm::vec3 originalPos{0.0f};

    void Show();
    void Hide();
    // Makes the sprite invisible before its turn comes, so nothing flashes.
    void InitBeforeShow();

    void OnCreate() override;
    bool WantsFrames() const override { return false; }

  private:
    engine::Task Fade(bool visible);
    glm::vec4 Colour() const;
    void SetColour(const glm::vec4& colour);
    void EnableRenderers(bool enabled);

    engine::TaskHandle fade_;
};

}  // namespace aqueduct
