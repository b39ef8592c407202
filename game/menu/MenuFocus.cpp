// MenuFocus: keyboard play of the menu, a visible focus over the controls a finger could press.

#include "game/menu/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenButton.h"
#include "game/menu/Button3D.h"
#include "game/menu/ChangeChapterButton.h"
#include "game/menu/ChapterIndicatorClick.h"
#include "game/menu/ChapterSelector.h"
#include "game/menu/MenuLevelButton.h"

namespace aqueduct {
namespace {

bool GroupsInteractable(const engine::GameObject& control) {
    for (const engine::Transform* t = &control.transform(); t; t = t->parent())
        if (auto* group = t->gameObject().GetComponent<engine::CanvasGroup>();
            group && !group->interactable)
            return false;
    return true;
}

// A control that takes a press now: an interactable screen button, a clickable 3D button, a
// chapter numeral.
bool TakesPresses(const engine::GameObject& object) {
    if (auto* button = object.GetComponent<engine::ScreenButton>())
        return button->interactable && object.GetComponent<engine::ScreenRect>() &&
               GroupsInteractable(object);
    if (!object.GetComponent<engine::Collider>())
        return false;
    if (auto* button = object.GetComponent<Button3D>())
        return button->clickable;
    return object.GetComponent<ChapterIndicatorClick>() != nullptr;
}

bool OnScreen(glm::vec2 point) {
    const engine::Application& app = engine::World::Current().app();
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(app.screenWidth) &&
           point.y <= static_cast<float>(app.screenHeight);
}

// Reading order: top to bottom, then left to right.
bool ReadsBefore(const engine::GameObject* a, const engine::GameObject* b) {
    const glm::vec2 pa = MenuFocus::RectOf(*a).Center(), pb = MenuFocus::RectOf(*b).Center();
    if (std::abs(pa.y - pb.y) > 1.0f)
        return pa.y > pb.y;
    return pa.x < pb.x;
}

}  // namespace

// A 3D control is framed by its picture (or, for a numeral, its collider) as the camera shows it.
engine::ScreenRect::Rect MenuFocus::RectOf(const engine::GameObject& control) {
    if (control.GetComponent<engine::ScreenButton>())
        if (auto* rect = control.GetComponent<engine::ScreenRect>())
            return rect->ScreenRectangle();
    engine::ScreenRect::Rect r{glm::vec2(std::numeric_limits<float>::max()),
                               glm::vec2(std::numeric_limits<float>::lowest())};
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return {};
    glm::vec2 half{0.5f};
    glm::vec3 centre{0.0f};
    auto* picture = control.GetComponent<engine::SpriteRenderer>();
    if (picture && picture->sprite) {
        half = 0.5f * picture->sprite->WorldSize();
    } else if (auto* collider = control.GetComponent<engine::Collider>()) {
        half = 0.5f * glm::vec2(collider->size);
        centre = collider->center;
    }
    for (const glm::vec2 corner :
         {glm::vec2(-1.0f), glm::vec2(1.0f), glm::vec2(-1.0f, 1.0f), glm::vec2(1.0f, -1.0f)}) {
        const glm::vec3 world =
            control.transform().TransformPoint(centre + glm::vec3(corner * half, 0.0f));
        const glm::vec2 p(camera->WorldToScreenPoint(world));
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

std::vector<engine::GameObject*> MenuFocus::Targets() {
    engine::World& world = engine::World::Current();
    std::vector<engine::GameObject*> targets;
    for (engine::GameObject* object : world.AllObjects()) {
        if (!object->activeInHierarchy() || !TakesPresses(*object))
            continue;
        const glm::vec2 centre = RectOf(*object).Center();
        if (OnScreen(centre) && world.input().PressTargetAt(world, centre) == object)
            targets.push_back(object);
    }
    std::sort(targets.begin(), targets.end(), ReadsBefore);
    return targets;
}

// A finger put down on the control's middle would press it (no panel covers it).
bool MenuFocus::Reachable(engine::GameObject* control) const {
    if (!control || !control->activeInHierarchy() || !TakesPresses(*control))
        return false;
    engine::World& world = engine::World::Current();
    const glm::vec2 centre = RectOf(*control).Center();
    return OnScreen(centre) && world.input().PressTargetAt(world, centre) == control;
}

void MenuFocus::FocusOn(engine::GameObject* control) {
    if (focus_.get() == control)
        return;
    focus_ = control;
    if (shown_ && control)
        engine::EventLog::Emit("MenuFocus", {{"object", control->name}});
}

// A panel's main choice, else the level to play next (the last one won where none is open), else
// the chapter's numeral, else the first control in reading order.
engine::GameObject* MenuFocus::DefaultTarget(
    const std::vector<engine::GameObject*>& targets) const {
    for (const auto& ref : preferred)
        if (std::find(targets.begin(), targets.end(), ref.get()) != targets.end())
            return ref.get();
    engine::GameObject* level = nullptr;
    for (engine::GameObject* target : targets)
        if (auto* button = target->GetComponent<MenuLevelButton>()) {
            if (button->buttonState == LevelStateEnum::Open)
                return target;
            if (!level || button->levelNumber > level->GetComponent<MenuLevelButton>()->levelNumber)
                level = target;
        }
    if (level)
        return level;
    const ChapterSelector* chapters = selector.get();
    for (engine::GameObject* target : targets)
        if (auto* numeral = target->GetComponent<ChapterIndicatorClick>();
            numeral && chapters && numeral->chapterNumber == chapters->chapter)
            return target;
    return targets.empty() ? nullptr : targets.front();
}

// A panel that opens takes the focus to its main choice; when it closes, the focus comes back.
void MenuFocus::KeepValid() {
    if (awaitChapter_) {
        const ChapterSelector* chapters = selector.get();
        if (chapters && chapters->transition.Running())
            return;
        awaitChapter_ = false;
        focus_.reset();
        back_.reset();
    }
    engine::GameObject* old = focus_.get();
    if (Reachable(old))
        return;
    if (Reachable(back_.get())) {
        FocusOn(back_.get());
        back_.reset();
        return;
    }
    engine::GameObject* next = DefaultTarget(Targets());
    const bool toPanel = std::any_of(preferred.begin(), preferred.end(),
                                     [next](const auto& ref) { return ref.get() == next; });
    if (toPanel && old && old->activeInHierarchy())
        back_ = old;
    FocusOn(next);
}

// Of the controls ahead in that direction (within a cone about it, so that "up" goes up rather
// than aside), the nearest, a step aside counting three times a step ahead; the focus stays where
// there is none.
void MenuFocus::Move(glm::vec2 direction) {
    KeepValid();
    engine::GameObject* from = focus_.get();
    if (!from)
        return;
    const glm::vec2 start = RectOf(*from).Center();
    const glm::vec2 ahead = glm::normalize(direction);
    const glm::vec2 aside{-ahead.y, ahead.x};
    engine::GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (engine::GameObject* target : Targets()) {
        const glm::vec2 d = RectOf(*target).Center() - start;
        const float along = glm::dot(d, ahead), across = std::abs(glm::dot(d, aside));
        const float score = along + 3.0f * across;
        if (target != from && along > 1.0f && along >= 0.5f * across && score < bestScore) {
            bestScore = score;
            best = target;
        }
    }
    if (best)
        FocusOn(best);
}

// As a tap on it would: a screen button's click, or a 3D button pressed, released and tapped.
void MenuFocus::Press() {
    KeepValid();
    engine::GameObject* control = focus_.get();
    if (!control)
        return;
    if (auto* button = control->GetComponent<engine::ScreenButton>()) {
        button->onClick.Invoke();
        return;
    }
    const engine::Ref<engine::GameObject> alive = control;
    for (std::size_t i = 0; alive && i < control->components().size(); ++i)
        control->components()[i]->OnPress();
    for (std::size_t i = 0; alive && i < control->components().size(); ++i)
        control->components()[i]->OnRelease();
    for (std::size_t i = 0; alive && i < control->components().size(); ++i)
        control->components()[i]->OnTap();
}

// Only where the chapter arrows take presses: no panel is open.
void MenuFocus::ChangeChapter(int step) {
    ChapterSelector* chapters = selector.get();
    engine::GameObject* arrow =
        chapters && chapters->nextButton ? &chapters->nextButton->gameObject() : nullptr;
    engine::World& world = engine::World::Current();
    if (!arrow || !arrow->activeInHierarchy() ||
        world.input().PressTargetAt(world, RectOf(*arrow).Center()) != arrow)
        return;
    const std::int32_t before = chapters->chapter;
    if (step < 0)
        chapters->PrevChapter();
    else
        chapters->NextChapter();
    if (chapters->chapter != before) {
        awaitChapter_ = true;
        focus_.reset();
    }
}

void MenuFocus::TakeKeys() {
    const engine::Input& input = engine::World::Current().input();
    for (const engine::Touch& touch : input.touches())
        if (touch.phase == engine::TouchPhase::Began)
            shown_ = false;
    const struct {
        engine::Key key;
        glm::vec2 direction;
    } arrows[] = {{engine::Key::Left, {-1.0f, 0.0f}},
                  {engine::Key::Right, {1.0f, 0.0f}},
                  {engine::Key::Up, {0.0f, 1.0f}},
                  {engine::Key::Down, {0.0f, -1.0f}}};
    for (const auto& arrow : arrows) {
        if (!input.GetKeyUp(arrow.key))
            continue;
        // The first key shows where the focus stands; the next ones move it.
        if (!shown_) {
            KeepValid();
            shown_ = true;
            if (engine::GameObject* at = focus_.get())
                engine::EventLog::Emit("MenuFocus", {{"object", at->name}});
        } else {
            Move(arrow.direction);
        }
    }
    if (input.GetKeyUp(engine::Key::PageUp))
        ChangeChapter(-1);
    if (input.GetKeyUp(engine::Key::PageDown))
        ChangeChapter(1);
    if (input.GetKeyUp(engine::Key::Enter))
        Press();
}

// The focus is kept valid frame by frame only while it is shown: finding it asks every control
// whether a finger on its middle would press it, a walk over the whole scene for each, which a
// player with a mouse or a finger would pay for in every frame. The key that shows it finds it.
void MenuFocus::OnFrame() {
    if (shown_)
        KeepValid();
    TakeKeys();
    PlaceRing();
}

// The ring's four edges, laid round the focused control in screen pixels.
void MenuFocus::PlaceRing() {
    engine::GameObject* frame = ring.get();
    if (!frame)
        return;
    engine::GameObject* control = focus_.get();
    const bool visible = shown_ && Reachable(control);
    if (frame->activeSelf() != visible)
        frame->SetActive(visible);
    if (!visible || frame->transform().childCount() < 4)
        return;
    const float scale = engine::ScreenRect::Scale();
    const float pad = kRingPadding * scale, thick = kRingThickness * scale;
    engine::ScreenRect::Rect r = RectOf(*control);
    r.min -= glm::vec2(pad);
    r.max += glm::vec2(pad);
    const glm::vec2 size = r.max - r.min;
    const struct {
        glm::vec2 at, size;
    } edges[] = {{{r.min.x, r.max.y - thick}, {size.x, thick}},
                 {r.min, {size.x, thick}},
                 {r.min, {thick, size.y}},
                 {{r.max.x - thick, r.min.y}, {thick, size.y}}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* edge =
            frame->transform().GetChild(i)->gameObject().GetComponent<engine::ScreenRect>();
        if (!edge)
            continue;
        edge->anchorMin = edge->anchorMax = edge->pivot = glm::vec2(0.0f);
        edge->offset = edges[i].at / scale;
        edge->size = edges[i].size / scale;
    }
}

}  // namespace aqueduct
