#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace aqueduct {

// A sprite button placed in the world and pressed through its collider. A press cross-fades from
// the normal sprite (its own renderer) to the pressed sprite (the renderer of its first child)
// and sinks the button a little; the release reverses it. Subclasses take presses, releases and
// taps only while `clickable` is set.
class Button3D : public engine::Component {
  public:
    float delayVisibilityChange = 0.0f;
    engine::Ref<engine::SpriteRenderer> normalRenderer;
    engine::Ref<engine::SpriteRenderer> pressedRenderer;
    bool clickable = true;
    engine::TaskHandle animation;
    glm::vec3 originalPos{0.0f};

    // The creation set-up: renderers and rest position.
    virtual void Setup();
    // The base press and release: they do not look at `clickable`.
    virtual void Press();
    virtual void Release();
    // A tap released on the collider; nothing in the base.
    virtual void Tap() {}
    virtual void OnGameStart() { HideButton(); }
    virtual void OnGameOver() { ShowButton(); }
    void OnGameRestart() {}

    // Moves the button and its rest (where a press sinks it from) to `localPosition`.
    void PlaceAt(const glm::vec3& localPosition);
    void ShowButton();
    void HideButton();
    void TerminateAnimation();

    engine::Task Transaction(bool press);
    engine::Task MakeVisible(bool visible);

    void OnCreate() override { Setup(); }
    void OnPress() override;
    void OnRelease() override;
    void OnTap() override;
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
