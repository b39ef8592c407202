// MenuArrangement: lays the menu out for the screen's shape.

#include "game/menu/MenuArrangement.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/flow/CameraMan.h"
#include "game/menu/Button3D.h"
#include "game/menu/ChapterSelector.h"
#include "game/menu/MenuLevelButton.h"

namespace aqueduct {

// Positions the menu's parts by converting between points on the camera's view plane and points in
// the world. OnCreate records where the arrows and the first numeral stand before anything is
// moved, and Arrange works from those homes, so it can run again after each change of screen size.
// Each run takes the resting view, asks MenuLayout for a plan in view coordinates, places the
// parts and finally sizes their touch areas. OnFrame starts a new run only when the width or
// height differs from the last one arranged.
void MenuArrangement::OnCreate() {
    if (prevArrow)
        prevHome_ = prevArrow->position();
    if (nextArrow)
        nextHome_ = nextArrow->position();
    if (!indicators.empty() && indicators.front())
        indicatorsHome_ = indicators.front()->position();
}

void MenuArrangement::OnFrame() {
    const engine::Application& app = engine::World::Current().app();
    if (app.screenWidth != arrangedWidth_ || app.screenHeight != arrangedHeight_)
        Arrange();
}

MenuArrangement::View MenuArrangement::RestingView() {
    View view;
    engine::Camera* camera = engine::Camera::main();
    const CameraMan* director = camera ? camera->GetComponent<CameraMan>() : nullptr;
    // Without a camera or its director the default view is used: at the origin, looking along z,
    // with a half height and rate of 1.
    if (!camera || !director)
        return view;
    const glm::quat rotation = camera->transform().rotation();
    // The eye is the director's start position and not the camera's present one, so a camera that
    // has moved in the meantime doesn't shift the layout.
    view.eye = director->startCameraPos;
    view.right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    view.up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    view.forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    view.halfHeight = director->MenuViewSize();
    // PlaceIslands divides by this rate, so a zero or negative one counts as 1.
    view.rate = director->cameraRate() > 0.0f ? director->cameraRate() : 1.0f;
    return view;
}

glm::vec3 MenuArrangement::WorldAt(const View& view, glm::vec2 point, float height) {
    const glm::vec3 onScreen = view.eye + view.right * point.x + view.up * point.y;
    // Starts on the view plane and follows the view direction until the wanted height is reached.
    // With the start at y 10, forward.y -0.5 and height 0, along is (0 - 10) / -0.5 = 20, and 10 -
    // 0.5 * 20 = 0. A view parallel to the ground never reaches another height, so the point then
    // stays on the plane.
    const float along = view.forward.y != 0.0f ? (height - onScreen.y) / view.forward.y : 0.0f;
    return onScreen + view.forward * along;
}

glm::vec2 MenuArrangement::ViewPointOf(const View& view, const glm::vec3& world) {
    const glm::vec3 d = world - view.eye;
    // Depth along the view direction is dropped, which makes this the reverse of WorldAt for a
    // point at the same height.
    return {glm::dot(d, view.right), glm::dot(d, view.up)};
}

void MenuArrangement::PlaceObject(engine::Transform& target, const glm::vec3& world) {
    auto* button = target.gameObject().GetComponent<Button3D>();
    const engine::Transform* parent = target.parent();
    // PlaceAt is given a point in the parent's space, while SetPosition takes the world point as
    // it is.
    if (button)
        button->PlaceAt(parent ? parent->InverseTransformPoint(world) : world);
    else
        target.SetPosition(world);
}

void MenuArrangement::Arrange() {
    const engine::Application& app = engine::World::Current().app();
    // Recorded before the work starts, so that OnFrame sees this size as done.
    arrangedWidth_ = app.screenWidth;
    arrangedHeight_ = app.screenHeight;
    const View view = RestingView();
    const float indicatorsY = ViewPointOf(view, indicatorsHome_).y;
    const MenuLayout::Plan plan =
        MenuLayout::For(app.screenWidth, app.screenHeight, view.halfHeight,
                        static_cast<int>(indicators.size()), indicatorsY, app.minTouchTarget);
    portrait_ = plan.portrait;
    PlaceIslands(view, plan);
    PlaceArrows(view, plan);
    PlaceIndicators(view, plan);
    PlaceCorner(view, plan);
    // Comes last because the touch sizes depend on the buttons' world scale, which PlaceIslands
    // changes for the level buttons.
    SizeTouches(plan.touch);
}

// Every 3D button takes touches over its own square, or over the platform's least touch target
// where that is larger on this screen (the square is in the button's own, scaled space).
void MenuArrangement::SizeTouches(float least) {
    const auto size = [least](engine::GameObject& button, glm::vec2 own) {
        auto* collider = button.GetComponent<engine::Collider>();
        const float scale = button.transform().lossyScale().x;
        // The wanted size is divided by the world scale because the collider is scaled with its
        // button: a least size of 2 on a button of scale 0.5 gives 4, which covers 2 in the world.
        // Width and height are compared separately and the depth is kept. A scale of zero or less
        // is skipped, as it can't be divided by.
        if (collider && scale > 0.0f)
            collider->size = glm::vec3(glm::max(own, glm::vec2(least)) / scale, collider->size.z);
    };
    for (const auto& island : islands)
        if (island)
            for (MenuLevelButton* button :
                 island->gameObject().GetComponentsInChildren<MenuLevelButton>())
                size(button->gameObject(), glm::vec2(MenuLayout::kLevelTouch));
    for (const auto& arrow : {prevArrow, nextArrow})
        if (arrow)
            size(arrow->gameObject(), glm::vec2(MenuLayout::kIconTouch));
    if (engine::Transform* holder = cornerButtons.get())
        for (Button3D* button : holder->gameObject().GetComponentsInChildren<Button3D>())
            size(button->gameObject(), glm::vec2(MenuLayout::kIconTouch));
    for (const auto& indicator : indicators)
        if (indicator)
            size(indicator->gameObject(), MenuLayout::kNumeralTouch);
}

// The strip is shrunk by the screen factor the selector took when the menu started. A landscape
// island shows as a fresh start on the screen as it is now would show it (shrunk by the present
// factor); a portrait one at its full size, centred in the band between the top buttons and the
// numerals.
void MenuArrangement::PlaceIslands(const View& view, const MenuLayout::Plan& plan) {
    const ChapterSelector* selector = GetComponent<ChapterSelector>();
    const float strip = selector && selector->cameraRate > 0.0f ? selector->cameraRate : view.rate;
    for (const auto& ref : islands) {
        OrientedPoses* island = ref.get();
        if (!island)
            continue;
        island->Apply(plan.portrait);
        engine::Transform& placed = island->transform();
        if (!plan.portrait) {
            placed.localPosition.z = 0.0f;
            // With a strip factor of 1.5 and a present rate of 1.2 this gives 1.25, and in the
            // strip shrunk by 1.5 the island shows at 1.25 / 1.5, which is 1 / 1.2.
            placed.localScale = glm::vec3(strip / view.rate);
            continue;
        }
        placed.localScale = glm::vec3(strip);
        // The island's own middle is taken off because its content needn't be centred on its
        // origin: a band from 4 to -2 has its middle at 1, and an island reaching from 3 to -1
        // also has its middle at 1, so the origin goes to 0.
        const float middle = 0.5f * (plan.bandTop + plan.bandBottom) -
                             0.5f * (island->portraitTop + island->portraitBottom);
        const glm::vec3 ground{placed.position().x, 0.0f, 0.0f};
        const float shown = ViewPointOf(view, ground).y;
        // One unit of world z moves a point up the view by up.z, and the strip's shrinking makes
        // the local distance longer by its factor. With middle 2, shown 0.5, up.z 0.5 and strip
        // 1.5, the island needs 3 units in the world, so 4.5 locally. If up.z is 0, moving along z
        // can't change the height on screen and the island stays at 0.
        placed.localPosition.z = view.up.z != 0.0f ? (middle - shown) / view.up.z * strip : 0.0f;
    }
}

void MenuArrangement::PlaceArrows(const View& view, const MenuLayout::Plan& plan) {
    const float middle = 0.5f * (plan.bandTop + plan.bandBottom);
    const struct {
        engine::Ref<engine::Transform> arrow;
        glm::vec3 home;
        float side;
    } arrows[] = {{prevArrow, prevHome_, -1.0f}, {nextArrow, nextHome_, 1.0f}};
    for (const auto& entry : arrows) {
        engine::Transform* arrow = entry.arrow.get();
        if (!arrow)
            continue;
        // In portrait the side mirrors the same distance to the left or right at the band's
        // middle, and the arrow keeps its original world height. In landscape it returns to its
        // recorded home, which undoes an earlier portrait layout.
        PlaceObject(*arrow, plan.portrait
                                ? WorldAt(view, {entry.side * plan.arrowsX, middle}, entry.home.y)
                                : entry.home);
    }
}

void MenuArrangement::PlaceIndicators(const View& view, const MenuLayout::Plan& plan) {
    // Both lengths are tested, so a plan with fewer places leaves the remaining numerals where
    // they are. All numerals are put at the first one's original height.
    for (std::size_t i = 0; i < indicators.size() && i < plan.indicators.size(); ++i)
        if (engine::Transform* indicator = indicators[i].get())
            PlaceObject(*indicator, WorldAt(view, plan.indicators[i], indicatorsHome_.y));
}

void MenuArrangement::PlaceCorner(const View& view, const MenuLayout::Plan& plan) {
    engine::Transform* holder = cornerButtons.get();
    const engine::Transform* first = firstCornerButton.get();
    if (!holder || !first)
        return;
    const glm::vec3 target = WorldAt(view, plan.corner, first->position().y);
    // The holder moves by the gap between the first button and its target, so the other buttons
    // keep their spacing. Once the first button is in place the gap is zero, and a repeated run
    // changes nothing.
    holder->Translate(target - first->position());
}

}  // namespace aqueduct
