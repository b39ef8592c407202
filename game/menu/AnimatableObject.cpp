// AnimatableObject: a sprite or text label that takes part in a group appearance.

#include "game/menu/AnimatableObject.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"
#include "game/board/Style.h"

namespace aqueduct {

// Records the resting alpha and position at creation, then plays fades that lead to or away from
// them. Show and Hide each stop the running fade before starting another, so a single task writes
// the colour and position. Where an object has both a sprite and a label, only the sprite is faded
// and switched.
void AnimatableObject::OnCreate() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    textMesh = GetComponent<engine::TextLabel>();
    originalAlpha = Colour().a;
    originalPos = transform().position();
}

glm::vec4 AnimatableObject::Colour() const {
    if (spriteRenderer)
        return spriteRenderer->color;
    return textMesh ? textMesh->color : glm::vec4(1.0f);
}

void AnimatableObject::SetColour(const glm::vec4& colour) {
    if (spriteRenderer)
        spriteRenderer->color = colour;
    else if (textMesh)
        textMesh->color = colour;
}

void AnimatableObject::EnableRenderers(bool enabled) {
    if (spriteRenderer)
        spriteRenderer->SetEnabled(enabled);
    else if (textMesh)
        textMesh->SetEnabled(enabled);
}

void AnimatableObject::Show() {
    // An object that is inactive in the hierarchy keeps its present look, and no fade is started
    // for it.
    if (!gameObject().activeInHierarchy())
        return;
    StopTask(fade_);
    fade_ = StartTask(Fade(true));
}

void AnimatableObject::Hide() {
    if (!gameObject().activeInHierarchy())
        return;
    StopTask(fade_);
    fade_ = StartTask(Fade(false));
}

void AnimatableObject::InitBeforeShow() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.get())
        sprite->color.a = 0.0f;
}

engine::Task AnimatableObject::Fade(bool visible) {
    if (visible)
        EnableRenderers(true);
    const glm::vec3 start = transform().position();
    // With a resting y of 2, a show runs from 1.5 to 2 and a hide from the present y to 2.5.
    // Because a hide starts where the object is, interrupting a show causes no jump.
    glm::vec3 from = visible ? originalPos - glm::vec3(0.0f, kRise, 0.0f) : start;
    glm::vec3 to = visible ? originalPos : originalPos + glm::vec3(0.0f, kRise, 0.0f);
    // Only y is animated. x and z hold the values they had when the fade began, so a sideways move
    // made earlier is kept.
    from.x = to.x = start.x;
    from.z = to.z = start.z;
    glm::vec4 colourFrom = Colour();
    // A sprite fades in from zero even if it was visible; a label starts from the alpha it has
    // now.
    if (visible && spriteRenderer)
        colourFrom.a = 0.0f;
    glm::vec4 colourTo = colourFrom;
    colourTo.a = visible ? originalAlpha : 0.0f;
    float time = 0.0f;
    while (true) {
        time += engine::Time::smoothDeltaTime();
        const engine::Curve& curve = visible ? Style::Asset().showCurve : Style::Asset().hideCurve;
        // An empty curve counts as finished, so the end state is applied in the first pass.
        // Otherwise the loop ends on the curve's value and not on the elapsed time, so a style
        // curve must reach 1 for the task to finish.
        const float v = curve.Empty() ? 1.0f : curve.Evaluate(time / kFadeSeconds);
        const float t = std::clamp(v, 0.0f, 1.0f);
        SetColour(glm::mix(colourFrom, colourTo, t));
        transform().SetPosition(glm::mix(from, to, t));
        if (v >= 1.0f)
            break;
        co_await engine::NextFrame{};
    }
    // Reached only when a hide runs to its end; a Show that interrupts it stops the task before
    // the renderers go off.
    if (!visible)
        EnableRenderers(false);
}

}  // namespace aqueduct
