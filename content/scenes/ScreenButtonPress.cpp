// The press feel of the screen buttons: the ButtonUI and the pressed picture it fades to.
#include "content/scenes/ScreenButtonPress.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "game/menu/ButtonUI.h"

namespace aqueduct {

// Gives a button its ButtonUI and a "Pressed" child stretched over it, which starts invisible and
// takes the caller's colour, corner radius and optional sprite.
void ScreenButtonPress::Add(engine::GameObject& button, const glm::vec4& pressedColour,
                            float cornerRadius, std::shared_ptr<engine::Sprite> pressedSprite) {
    button.AddComponent<ButtonUI>();
    engine::GameObject& pressed =
        engine::World::Current().CreateObject("Pressed", &button.transform());
    auto& rect = pressed.AddComponent<engine::ScreenRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    auto& image = pressed.AddComponent<engine::Image>();
    image.sprite = std::move(pressedSprite);
    // Only the red, green and blue of the colour are used; alpha starts at 0 so that the fade
    // begins from nothing.
    image.color = {pressedColour.r, pressedColour.g, pressedColour.b, 0.0f};
    image.cornerRadius = cornerRadius;
    // The picture covers the whole button, so it must not take the touches meant for it.
    image.touchTarget = false;
    image.SetEnabled(false);
}

}  // namespace aqueduct
