// AccessibleControls: the controls a player can press now, as a screen reader offers them.

#include "engine/ui/AccessibleControls.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/AccessibleName.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenText.h"

namespace engine {
namespace {

// Below this opacity of its groups a button reads as greyed out.
constexpr float kGreyedOut = 0.6f;

// Walks from the element up through its parents, so a hit on a caption or picture below the
// control counts as a hit on the control itself. A null element gives false.
bool Within(const GameObject* element, const GameObject& control) {
    for (const GameObject* o = element; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (o == &control)
            return true;
    return false;
}

// The accessible name wins unless it comes out empty; then the first enabled, non-empty caption on
// the object or below it is used. With neither, the empty result makes Collect leave the control
// out.
std::string NameOf(const GameObject& object) {
    if (const auto* name = object.GetComponent<AccessibleName>())
        if (std::string text = name->Text(); !text.empty())
            return text;
    for (const auto* text : object.GetComponentsInChildren<ScreenText>(true))
        if (text->enabled() && !text->text.empty())
            return text->text;
    return {};
}

float Opacity(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (const auto* group = o->GetComponent<CanvasGroup>())
            alpha *= group->alpha;
    return alpha;
}

// The screen box of a collider: its eight corners as the main camera sees them.
ScreenRect::Rect ScreenBoxOf(const Collider& collider, const Camera& camera) {
    // The box starts inside out, so the first corner replaces both limits.
    ScreenRect::Rect box{glm::vec2(std::numeric_limits<float>::max()),
                         glm::vec2(std::numeric_limits<float>::lowest())};
    const glm::mat4 toWorld = collider.transform().localToWorldMatrix();
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the corner number pick the side on each axis: corner 5 (binary
        // 101) gives (0.5, -0.5, 0.5).
        const glm::vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                             (corner & 4) ? 0.5f : -0.5f);
        const glm::vec3 local = collider.center + collider.size * sign;
        const glm::vec3 p = camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(local, 1.0f)));
        box.min = glm::min(box.min, glm::vec2(p));
        box.max = glm::max(box.max, glm::vec2(p));
    }
    return box;
}

}  // namespace

std::vector<AccessibleControls::Control> AccessibleControls::Collect(World& world) {
    std::vector<Control> controls;
    // Without a main camera the screen buttons are still collected; only the objects of the world
    // are skipped.
    const Camera* camera = Camera::main();
    for (GameObject* object : world.AllObjects()) {
        if (!object->activeInHierarchy())
            continue;
        const auto* button = object->GetComponent<ScreenButton>();
        const auto* rect = object->GetComponent<ScreenRect>();
        // An enabled button with a rectangle is settled in this branch: even when it has no name
        // or is covered, it is not tried again as an object of the world.
        if (button && button->enabled() && rect) {
            const ScreenRect::Rect box = rect->ScreenRectangle();
            const std::string name = NameOf(*object);
            if (!name.empty() &&
                Within(world.input().ScreenElementAt(world, box.Center()), *object))
                controls.push_back(
                    {object, name, box, button->interactable && Opacity(*object) >= kGreyedOut});
            continue;
        }
        const auto* collider = object->GetComponentInChildren<Collider>();
        if (!camera || !collider || !object->GetComponent<AccessibleName>())
            continue;
        const ScreenRect::Rect box = ScreenBoxOf(*collider, *camera);
        const std::string name = NameOf(*object);
        // The tap must reach the very collider the box was measured from, so another collider in
        // front of it leaves the object out.
        if (!name.empty() && world.input().ColliderAt(world, box.Center()) == collider)
            controls.push_back({object, name, box, true});
    }
    return controls;
}

}  // namespace engine
