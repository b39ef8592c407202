// TouchReach: where the touches meant for a control land.

#include "app/TouchReach.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/app/Application.h"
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

namespace aqueduct {
namespace {

// Whether touches pass through the element (a group of its own or above it lets them).
bool PassesTouches(const engine::GameObject& element) {
    // The walk starts at the element itself and goes up to the root; one group with
    // `blocksTouches` off anywhere on the way is enough.
    for (const engine::Transform* t = &element.transform(); t; t = t->parent())
        if (auto* group = t->gameObject().GetComponent<engine::CanvasGroup>();
            group && !group->blocksTouches)
            return true;
    return false;
}

// A cover is an enabled image that takes touches, has no button of its own and reaches every edge
// of the screen. A full-screen button does not count, nor does an image inside a group that lets
// touches through.
bool CoversTheScreen(const engine::GameObject& o, const engine::Application& app) {
    auto* image = o.GetComponent<engine::Image>();
    auto* rect = o.GetComponent<engine::ScreenRect>();
    if (!image || !image->enabled() || !image->touchTarget || !rect ||
        o.GetComponent<engine::ScreenButton>() || PassesTouches(o))
        return false;
    const engine::ScreenRect::Rect r = rect->ScreenRectangle();
    return r.min.x <= 0.0f && r.min.y <= 0.0f && r.max.x >= static_cast<float>(app.screenWidth) &&
           r.max.y >= static_cast<float>(app.screenHeight);
}

// The holder counts as inside itself.
bool IsInside(const engine::GameObject& object, const engine::GameObject& holder) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &holder)
            return true;
    return false;
}

bool OnScreen(glm::vec2 p, const engine::Application& app) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(app.screenWidth) &&
           p.y <= static_cast<float>(app.screenHeight);
}

}  // namespace

engine::GameObject* TouchReach::OpenPanel(engine::World& world) {
    std::vector<std::pair<int, engine::GameObject*>> canvases;
    for (engine::GameObject* o : world.AllObjects())
        if (auto* canvas = o->GetComponent<engine::Canvas>(); canvas && o->activeInHierarchy())
            canvases.emplace_back(canvas->sortingOrder, o);
    // Lower sorting orders are visited first, and the stable sort keeps canvases of equal order as
    // AllObjects lists them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    engine::GameObject* top = nullptr;
    const std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
        if (!o.activeInHierarchy())
            return;
        // Each later find replaces the earlier one. A parent is tested before its children and
        // children in their order, so the last cover visited is the one that remains.
        if (CoversTheScreen(o, world.app()))
            top = &o;
        for (engine::Transform* child : o.transform().children())
            visit(child->gameObject());
    };
    for (auto& [order, canvas] : canvases)
        visit(*canvas);
    return top;
}

// Active screen buttons, and the colliders of active 3D buttons and chapter numerals whose middle
// lies on the screen.
std::vector<TouchReach::Control> TouchReach::PressableControls(engine::World& world) {
    std::vector<Control> controls;
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject* panel = OpenPanel(world);
    for (engine::GameObject* object : world.AllObjects()) {
        // With a panel open, controls outside its subtree are left out, the world's 3D buttons
        // among them.
        if (!object->activeInHierarchy() || (panel && !IsInside(*object, *panel)))
            continue;
        if (object->GetComponent<engine::ScreenButton>()) {
            if (auto* rect = object->GetComponent<engine::ScreenRect>())
                controls.push_back({object, rect->ScreenRectangle().Center()});
            // An object with a screen button is finished here even when it has no rectangle, so it
            // is not listed a second time through a collider.
            continue;
        }
        auto* collider = object->GetComponent<engine::Collider>();
        const bool button =
            object->GetComponent<Button3D>() || object->GetComponent<ChapterIndicatorClick>();
        // Without a main camera a 3D control has no place on the screen, so only screen buttons
        // are listed.
        if (!collider || !button || !camera)
            continue;
        const glm::vec2 p(camera->WorldToScreenPoint(collider->WorldCenter()));
        if (OnScreen(p, world.app()))
            controls.push_back({object, p});
    }
    return controls;
}

// Tests sample points instead of every pixel: the four edges at each `step`, then a coarser grid
// inside. `step` must be above zero or the loops do not advance. For a side of 44, `half` is 21.5,
// and the samples run 43 pixels from `lo` to `hi`, the middles of the first and last of 44 pixels.
bool TouchReach::SquareLandsOn(engine::World& world, const Control& control, float side,
                               float step) {
    // The pixels of a square of that side: their middles lie half a pixel in from its edge.
    const float half = side * 0.5f - 0.5f;
    const glm::vec2 lo = control.centre - half, hi = control.centre + half;
    // Two opposite corners on the screen put the whole square on it. A square that sticks out
    // fails without any touch being tried.
    if (!OnScreen(lo, world.app()) || !OnScreen(hi, world.app()))
        return false;
    const auto lands = [&](float x, float y) {
        // Asks the input itself which object a press would reach, so another control lying on top
        // makes the point fail.
        return world.input().PressTargetAt(world, {x, y}) == control.object;
    };
    // One call tries a point on each of the four sides, `t` pixels along.
    const auto edge = [&](float t) {
        return lands(lo.x + t, lo.y) && lands(lo.x + t, hi.y) && lands(lo.x, lo.y + t) &&
               lands(hi.x, lo.y + t);
    };
    for (float t = 0.0f; t < 2.0f * half; t += step)
        if (!edge(t))
            return false;
    // The loop can step over the far corners: with 43 pixels and a step of 2 it ends at 42. This
    // call tries 43 itself, which includes the top right corner.
    if (!edge(2.0f * half))
        return false;
    for (float y = lo.y + 2.0f * step; y < hi.y; y += 2.0f * step)
        for (float x = lo.x + 2.0f * step; x < hi.x; x += 2.0f * step)
            if (!lands(x, y))
                return false;
    return true;
}

// Tries the wanted size first, which settles a large enough control with one square. Otherwise the
// square grows from nothing until one fails: with `enough` 44 and a step of 2 it tries 2, 4 and so
// on up to 42. The answer is 0 when even the first square fails.
float TouchReach::ReachOf(engine::World& world, const Control& control, float enough, float step) {
    if (SquareLandsOn(world, control, enough, step))
        return enough;
    float side = 0.0f;
    while (side + step < enough && SquareLandsOn(world, control, side + step, step))
        side += step;
    return side;
}

}  // namespace aqueduct
