// MenuFocusBuilder: the menu's keyboard focus and its frame.

#include "content/scenes/MenuFocusBuilder.h"

#include <string>

#include "content/scenes/ScreenParts.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "game/menu/ChapterSelector.h"
#include "game/menu/MenuFocus.h"

namespace aqueduct {
namespace {

using P = ScreenParts;

const glm::vec4 kRingColour{1.0f, 0.82f, 0.25f, 1.0f};

// Four edges the focus lays round its control; they take no touches.
engine::GameObject& AddRing(engine::GameObject& screen) {
    engine::GameObject& ring = P::Child("FocusRing", screen);
    P::Stretch(ring);
    for (const char* edge : {"Top", "Bottom", "Left", "Right"}) {
        engine::GameObject& bar = P::Child(edge, ring);
        P::Place(bar, glm::vec2(0.0f), glm::vec2(0.0f));
        auto& image = bar.AddComponent<engine::Image>();
        image.color = kRingColour;
        image.touchTarget = false;
        image.cornerRadius = 0.5f * MenuFocus::kRingThickness;
    }
    ring.SetActive(false);
    return ring;
}

engine::GameObject* Named(engine::GameObject& screen, const char* path) {
    engine::Transform* found = screen.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

// The settings panel's first row: its first button.
engine::GameObject* FirstSetting(engine::GameObject& screen) {
    engine::Transform* card = screen.transform().Find("SettingsPanel/Card");
    if (!card)
        return nullptr;
    for (engine::Transform* child : card->children())
        if (child->gameObject().name.rfind("Setting_", 0) == 0)
            return &child->gameObject();
    return nullptr;
}

}  // namespace

// The ring comes last on the screen layer, so it is drawn over the panels.
void MenuFocusBuilder::Build(engine::Scene& scene, engine::GameObject& screen,
                             ChapterSelector& selector) {
    auto& focus =
        engine::World::Current().CreateObjectIn("MenuFocus", scene).AddComponent<MenuFocus>();
    focus.ring = &AddRing(screen);
    focus.selector = &selector;
    for (engine::GameObject* choice :
         {Named(screen, "QuitPanel/Card/QuitYesButton"),
          Named(screen, "QuickPlayPanel/Content/Card/QuickPlayStartButton"), FirstSetting(screen)})
        if (choice)
            focus.preferred.emplace_back(choice);
}

}  // namespace aqueduct
