#pragma once

// Where the touches meant for a control land: the controls a player can press on the screen as
// it stands (the screen layer's buttons and the world's 3D buttons), and how large a square about
// each one's middle takes touches for it alone, as the input finds them (the screen layer first,
// then the main camera's ray).

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "game/menu/Button3D.h"
#include "game/menu/ChapterIndicatorClick.h"

namespace testing_support {

struct Control {
    engine::GameObject* object = nullptr;
    glm::vec2 centre{0.0f};  // screen pixels from the bottom left
};

// Whether touches pass through the element (a group of its own or above it lets them).
inline bool PassesTouches(const engine::GameObject& element) {
    for (const engine::Transform* t = &element.transform(); t; t = t->parent())
        if (auto* group = t->gameObject().GetComponent<engine::CanvasGroup>();
            group && !group->blocksTouches)
            return true;
    return false;
}

// The open panel: the topmost screen element over the whole screen that takes touches for no
// control of its own (a panel's dimmed cover), in drawing order; none while no panel is open.
inline engine::GameObject* OpenPanel(engine::World& world) {
    const engine::Application& app = world.app();
    std::vector<std::pair<int, engine::GameObject*>> canvases;
    for (engine::GameObject* o : world.AllObjects())
        if (auto* canvas = o->GetComponent<engine::Canvas>(); canvas && o->activeInHierarchy())
            canvases.emplace_back(canvas->sortingOrder, o);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    engine::GameObject* top = nullptr;
    const std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
        if (!o.activeInHierarchy())
            return;
        auto* image = o.GetComponent<engine::Image>();
        auto* rect = o.GetComponent<engine::ScreenRect>();
        if (image && image->enabled() && image->touchTarget && rect &&
            !o.GetComponent<engine::ScreenButton>() && !PassesTouches(o)) {
            const engine::ScreenRect::Rect r = rect->ScreenRectangle();
            if (r.min.x <= 0.0f && r.min.y <= 0.0f && r.max.x >= app.screenWidth &&
                r.max.y >= app.screenHeight)
                top = &o;
        }
        for (engine::Transform* child : o.transform().children())
            visit(child->gameObject());
    };
    for (auto& [order, canvas] : canvases)
        visit(*canvas);
    return top;
}

inline bool IsInside(const engine::GameObject& object, const engine::GameObject& holder) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &holder)
            return true;
    return false;
}

// Every control shown now that a player could mean to press: active screen buttons and the
// colliders of active 3D buttons and chapter indicators whose middle lies on the screen; while
// a panel is open, only the panel's own buttons.
inline std::vector<Control> PressableControls(engine::World& world) {
    std::vector<Control> controls;
    const engine::Application& app = world.app();
    const glm::vec2 screen(static_cast<float>(app.screenWidth),
                           static_cast<float>(app.screenHeight));
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject* panel = OpenPanel(world);
    for (engine::GameObject* object : world.AllObjects()) {
        if (!object->activeInHierarchy() || (panel && !IsInside(*object, *panel)))
            continue;
        if (object->GetComponent<engine::ScreenButton>()) {
            if (auto* rect = object->GetComponent<engine::ScreenRect>())
                controls.push_back({object, rect->ScreenRectangle().Center()});
            continue;
        }
        auto* collider = object->GetComponent<engine::Collider>();
        const bool button = object->GetComponent<aqueduct::Button3D>() ||
                            object->GetComponent<aqueduct::ChapterIndicatorClick>();
        if (!collider || !button || !camera)
            continue;
        const glm::vec3 p = camera->WorldToScreenPoint(collider->WorldCenter());
        if (p.x >= 0.0f && p.y >= 0.0f && p.x <= screen.x && p.y <= screen.y)
            controls.push_back({object, {p.x, p.y}});
    }
    return controls;
}

// Whether every point of the square of that side about `centre` (the edge every 2 pixels, the
// inside every 4) lies on the screen and sends a touch to `object`.
inline bool SquareLandsOn(engine::World& world, const Control& control, float side) {
    const engine::Application& app = world.app();
    const float half = side * 0.5f;
    const glm::vec2 lo = control.centre - half, hi = control.centre + half;
    if (lo.x < 0.0f || lo.y < 0.0f || hi.x > static_cast<float>(app.screenWidth) ||
        hi.y > static_cast<float>(app.screenHeight))
        return false;
    const auto lands = [&](float x, float y) {
        return world.input().PressTargetAt(world, {x, y}) == control.object;
    };
    for (float t = 0.0f; t <= side; t += 2.0f)
        if (!lands(lo.x + t, lo.y) || !lands(lo.x + t, hi.y) || !lands(lo.x, lo.y + t) ||
            !lands(hi.x, lo.y + t))
            return false;
    for (float y = lo.y + 4.0f; y < hi.y; y += 4.0f)
        for (float x = lo.x + 4.0f; x < hi.x; x += 4.0f)
            if (!lands(x, y))
                return false;
    return true;
}

// The side of the largest square about the control's middle, in steps of 2 pixels up to
// `enough`, whose touches all land on it.
inline float ReachOf(engine::World& world, const Control& control, float enough) {
    if (SquareLandsOn(world, control, enough))
        return enough;
    float side = 0.0f;
    while (side + 2.0f < enough && SquareLandsOn(world, control, side + 2.0f))
        side += 2.0f;
    return side;
}

}  // namespace testing_support
