// Input: touches and keys.

#include "engine/input/Input.h"

#include <algorithm>
#include <limits>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"

namespace engine {
namespace {

// One group with blocksTouches off, on the element or any ancestor, is enough; a group further in
// cannot turn touches back on.
bool TouchesPassThrough(const GameObject& element) {
    for (const Transform* t = &element.transform(); t; t = t->parent())
        if (auto* group = t->gameObject().GetComponent<CanvasGroup>();
            group && !group->blocksTouches)
            return true;
    return false;
}

// A button or pointer handler is a target even without an image; otherwise an enabled Image with
// touchTarget set is needed.
bool IsTouchTarget(const GameObject& o) {
    if (o.GetComponent<ScreenButton>())
        return true;
    for (auto& c : o.components())
        if (dynamic_cast<PointerHandler*>(c.get()))
            return true;
    auto* image = o.GetComponent<Image>();
    return image && image->enabled() && image->touchTarget;
}

// The hits of a point in drawing order: each element visited counts one, so a later count is
// drawn above an earlier one.
struct Hit {
    GameObject* element = nullptr;
    // Stays at -1 when nothing is hit. CollectNearHits then considers all buttons, because its
    // counts start at 1.
    int order = -1;
};

// Visits parents before children and overwrites top, so the hit drawn last wins: for a panel
// counted 1 with a button counted 2 under the same point, the button is kept.
void CollectHits(GameObject& o, glm::vec2 p, Hit& top, int& order) {
    if (!o.activeInHierarchy())
        return;
    // Counts active elements whether or not they are hit. CollectNearHits must count in the same
    // way, since it compares its numbers with the order found here.
    ++order;
    if (auto* rect = o.GetComponent<ScreenRect>())
        if (IsTouchTarget(o) && rect->ScreenRectangle().Contains(p) && !TouchesPassThrough(o))
            top = {&o, order};
    for (Transform* child : o.transform().children())
        CollectHits(child->gameObject(), p, top, order);
}

// A touch that hits no button exactly goes to the button drawn smaller than a finger whose
// widened target holds it, the nearest one if several do, of the buttons drawn above the
// element it hit (a panel's card, not a cover that hides the button).
void CollectNearHits(GameObject& o, glm::vec2 p, int above, Hit& nearest, float& distance,
                     int& order) {
    if (!o.activeInHierarchy())
        return;
    ++order;
    if (auto* rect = o.GetComponent<ScreenRect>();
        rect && order > above && o.GetComponent<ScreenButton>() && !TouchesPassThrough(o)) {
        const ScreenRect::Rect target = Input::TouchRectOf(*rect);
        const float away = glm::distance(target.Center(), p);
        // The comparison is strict, so of two buttons equally far away the one visited first is
        // kept.
        if (target.Contains(p) && away < distance) {
            nearest = {&o, order};
            distance = away;
        }
    }
    for (Transform* child : o.transform().children())
        CollectNearHits(child->gameObject(), p, above, nearest, distance, order);
}

// Climbs from the element to the nearest object that can react, so a touch on a label inside a
// button goes to the button. Null in gives null out.
GameObject* HandlerOf(GameObject* element) {
    for (Transform* t = element ? &element->transform() : nullptr; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (o.GetComponent<ScreenButton>())
            return &o;
        for (auto& c : o.components())
            if (dynamic_cast<PointerHandler*>(c.get()))
                return &o;
    }
    return nullptr;
}

template <class F>
void ForEachPointerHandler(GameObject& o, F&& f) {
    // Goes by index and reads the size each time, because a handler may add components to the
    // object while it runs.
    for (std::size_t i = 0; i < o.components().size(); ++i)
        if (auto* h = dynamic_cast<PointerHandler*>(o.components()[i].get()))
            f(*h);
}

// A single group with interactable off, here or further up, blocks the click.
bool GroupsInteractable(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (auto* g = t->gameObject().GetComponent<CanvasGroup>(); g && !g->interactable)
            return false;
    return true;
}

}  // namespace

// The pointer and key calls merely queue events. ApplyRaw takes them at the start of a frame, so
// touches do not change in the middle of one.
void Input::PointerDown(int id, glm::vec2 position) {
    raw_.push_back({RawEvent::Kind::Down, id, position});
}
void Input::PointerMove(int id, glm::vec2 position) {
    raw_.push_back({RawEvent::Kind::Move, id, position});
}
void Input::PointerUp(int id, glm::vec2 position) {
    raw_.push_back({RawEvent::Kind::Up, id, position});
}
void Input::PointerCancel(int id) {
    raw_.push_back({RawEvent::Kind::Cancel, id, {}});
}
void Input::KeyUp(Key key, bool control) {
    raw_.push_back({RawEvent::Kind::KeyUp, 0, {}, key, control});
}

void Input::TypeText(const std::string& text) {
    rawTyped_ += text;
}

bool Input::GetKeyUp(Key key) const {
    return std::any_of(keysUp_.begin(), keysUp_.end(),
                       [key](const KeyRelease& k) { return k.key == key; });
}

bool Input::GetKeyUpWithControl(Key key) const {
    return std::any_of(keysUp_.begin(), keysUp_.end(),
                       [key](const KeyRelease& k) { return k.key == key && k.control; });
}

// Ages last frame's touches, then applies queued events in order. An event that has to wait stops
// the loop and stays at the front with all that follow it, so the order holds across frames.
void Input::ApplyRaw() {
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    typed_ = std::move(rawTyped_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    rawTyped_.clear();
    while (!raw_.empty()) {
        const RawEvent e = raw_.front();
        auto touch = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& t) { return t.fingerId == e.id; });
        if (e.kind == RawEvent::Kind::KeyUp) {
            keysUp_.push_back({e.key, e.control});

        } else if (e.kind == RawEvent::Kind::Down) {
            // After an Up and a new Down with the same id in one frame, the Down waits here until
            // the next frame has removed the ended touch.
            if (touch != touches_.end())
                break;  // the earlier touch with this id ends first
            touches_.push_back({e.id, e.position, glm::vec2(0.0f), TouchPhase::Began});
        } else if (touch == touches_.end()) {
            // A move or release of a finger that never came down: nothing to do.
        } else if (e.kind == RawEvent::Kind::Move) {
            // Several moves in one frame add up: from x 10 to 14 and then 20, the delta is 4 + 6 =
            // 10.
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            // A new touch keeps Began even if it moves at once, because DeliverPrimary starts a
            // press on that phase alone.
            if (touch->phase != TouchPhase::Began)
                touch->phase = TouchPhase::Moved;
        } else {
            // When Down and Up arrive together, the touch is Began in this frame and Ended in the
            // next.
            if (touch->phase == TouchPhase::Began)
                break;  // a touch lasts at least one frame
            if (e.kind == RawEvent::Kind::Cancel) {
                // A cancel carries no position, so the touch keeps its last one; ReleaseAt reads
                // the flag to withhold the click or tap.
                touch->canceled = true;
            } else {
                touch->deltaPosition += e.position - touch->position;
                touch->position = e.position;
            }
            touch->phase = TouchPhase::Ended;
        }
        raw_.pop_front();
    }
}

GameObject* Input::ScreenElementAt(World& world, glm::vec2 position) const {
    std::vector<std::pair<int, GameObject*>> canvases;
    for (GameObject* o : world.AllObjects())
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && o->activeInHierarchy())
            canvases.emplace_back(canvas->sortingOrder, o);
    // The sort is stable, so canvases with equal sortingOrder keep the order of AllObjects.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Hit top;
    // Runs on from one canvas to the next, so whatever lies on a later canvas counts as drawn
    // above the earlier ones.
    int order = 0;
    for (auto& [sorting, canvas] : canvases)
        CollectHits(*canvas, position, top, order);
    // An exact hit that leads to a handler settles it. The wider search is for the other cases,
    // and a minTouchTarget of zero or less turns it off.
    if ((top.element && HandlerOf(top.element)) || world.app().minTouchTarget <= 0.0f)
        return top.element;
    Hit near;
    float distance = std::numeric_limits<float>::max();
    // Starts over so that the second walk gives each element the same number as the first, which
    // the comparison with top.order depends on.
    order = 0;
    for (auto& [sorting, canvas] : canvases)
        CollectNearHits(*canvas, position, top.order, near, distance, order);
    return near.element ? near.element : top.element;
}

// Widens the drawn rectangle about its centre and does not shrink it: with a minTouchTarget of 40,
// a 20 by 60 button becomes 40 by 60.
ScreenRect::Rect Input::TouchRectOf(const ScreenRect& rect) {
    ScreenRect::Rect target = rect.ScreenRectangle();
    const float least = World::Current().app().minTouchTarget;
    const glm::vec2 centre = target.Center();
    const glm::vec2 half = glm::max((target.max - target.min) * 0.5f, glm::vec2(least * 0.5f));
    target.min = centre - half;
    target.max = centre + half;
    return target;
}

Collider* Input::ColliderAt(World& world, glm::vec2 position) const {
    // Any screen element that is hit hides the colliders behind it, even one without a handler.
    if (ScreenElementAt(world, position))
        return nullptr;
    Camera* camera = Camera::main();
    if (!camera)
        return nullptr;
    auto hit = world.physics().Raycast(camera->ScreenPointToRay(position));
    return hit ? hit->collider : nullptr;
}

// Finds what a press here would go to, without sending any call-backs. An element without a
// handler gives null and does not fall through to a collider.
GameObject* Input::PressTargetAt(World& world, glm::vec2 position) const {
    if (GameObject* element = ScreenElementAt(world, position))
        return HandlerOf(element);
    Collider* collider = ColliderAt(world, position);
    return collider ? &collider->gameObject() : nullptr;
}

void Input::PressAt(World& world, const Touch& touch) {
    if (GameObject* element = ScreenElementAt(world, touch.position)) {
        GameObject* handler = HandlerOf(element);
        // May be null: the touch is then used up by the element, and its release does nothing.
        pressedElement_ = handler;
        pressedElementInside_ = true;
        if (handler) {
            ForEachPointerHandler(*handler, [](PointerHandler& h) { h.OnPointerEnter(); });
            ForEachPointerHandler(*handler, [](PointerHandler& h) { h.OnPointerDown(); });
        }
        return;
    }
    Collider* collider = ColliderAt(world, touch.position);
    // Remembered so that ReleaseAt can require the finger to leave from the same collider for a
    // tap.
    pressedCollider_ = collider;
    if (!collider)
        return;
    GameObject& o = collider->gameObject();
    for (std::size_t i = 0; i < o.components().size(); ++i)
        o.components()[i]->OnPress();
}

void Input::ReleaseAt(World& world, const Touch& touch) {
    // Reads null if the pressed object was destroyed during the touch; nothing is delivered then.
    if (GameObject* handler = pressedElement_.get()) {
        ForEachPointerHandler(*handler, [](PointerHandler& h) { h.OnPointerUp(); });
        // OnPointerUp has gone out even for a cancelled touch. The click also needs a release over
        // the same handler, with its groups and the button itself interactable.
        if (!touch.canceled && HandlerOf(ScreenElementAt(world, touch.position)) == handler &&
            GroupsInteractable(*handler))
            if (auto* button = handler->GetComponent<ScreenButton>();
                button && button->interactable)
                button->onClick.Invoke();
    }
    pressedElement_.reset();
    if (Collider* collider = pressedCollider_.get()) {
        Ref<Collider> pressed = collider;
        GameObject& o = collider->gameObject();
        for (std::size_t i = 0; i < o.components().size(); ++i)
            o.components()[i]->OnRelease();
        // OnRelease may have destroyed the collider; the Ref then reads null and OnTap is not
        // sent.
        if (pressed && !touch.canceled && ColliderAt(world, touch.position) == pressed.get())
            for (std::size_t i = 0; i < o.components().size(); ++i)
                o.components()[i]->OnTap();
    }
    pressedCollider_.reset();
}

// Follows one finger at a time, from its Began to its Ended. If finger 2 comes down while finger 1
// is held, it is ignored, and lifting finger 1 does not promote it; the next new touch becomes
// primary.
void Input::DeliverPrimary(World& world) {
    for (const Touch& touch : touches_) {
        if (touch.phase == TouchPhase::Began && !primary_) {
            primary_ = touch.fingerId;
            PressAt(world, touch);
            continue;
        }
        if (!primary_ || touch.fingerId != *primary_)
            continue;
        if (touch.phase == TouchPhase::Moved)
            if (GameObject* handler = pressedElement_.get())
                if (auto* rect = handler->GetComponent<ScreenRect>()) {
                    // Uses the widened rectangle, so a finger just outside a small button still
                    // counts as inside. Enter and Exit go out when this changes, not on each move.
                    const bool inside = TouchRectOf(*rect).Contains(touch.position);
                    if (inside != pressedElementInside_)
                        ForEachPointerHandler(*handler, [inside](PointerHandler& h) {
                            inside ? h.OnPointerEnter() : h.OnPointerExit();
                        });
                    pressedElementInside_ = inside;
                }
        if (touch.phase == TouchPhase::Ended) {
            ReleaseAt(world, touch);
            primary_.reset();
        }
    }
}

void Input::BeginFrame(World& world) {
    // Has to run first, since DeliverPrimary acts on the phases it sets.
    ApplyRaw();
    DeliverPrimary(world);
}

// Key releases and typed text last a single frame. Touches are not cleared here; the next ApplyRaw
// ages or removes them.
void Input::EndFrame() {
    keysUp_.clear();
    typed_.clear();
}

}  // namespace engine
