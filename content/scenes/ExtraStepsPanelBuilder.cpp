// ExtraStepsPanelBuilder: the extra-steps offer of a turn-limited level.

#include "content/scenes/ExtraStepsPanelBuilder.h"

#include <string>

#include "content/scenes/ScreenButtonPress.h"
#include "content/scenes/ScreenParts.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {
namespace {

// Returns the new component so that a caller can override the shared look: Choice turns the
// ink-blue text white, and the offer line in Build makes it bold.
engine::ScreenText& Label(engine::GameObject& object, const std::string& text, float fontSize) {
    auto& label = object.AddComponent<engine::ScreenText>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = {0.22f, 0.3f, 0.42f, 1.0f};
    return label;
}

// Builds one button of the card and returns its ScreenButton without a click handler; Build
// attaches the referee's method to the returned reference.
engine::ScreenButton& Choice(engine::GameObject& card, const std::string& name, glm::vec2 offset,
                             const std::string& caption, glm::vec4 colour) {
    engine::GameObject& object = ScreenParts::Child(name, card);
    ScreenParts::Place(object, offset, {240.0f, 80.0f});
    auto& image = object.AddComponent<engine::Image>();
    image.color = colour;
    image.cornerRadius = 20.0f;
    // Three quarters of each colour channel, with alpha set separately so that the scaling cannot
    // make it translucent: the blue 0.36, 0.62, 0.86 becomes 0.27, 0.465, 0.645 at alpha 1.
    ScreenButtonPress::Add(object, glm::vec4(glm::vec3(colour) * 0.75f, 1.0f), image.cornerRadius);
    engine::GameObject& text = ScreenParts::Child("Label", object);
    auto& rect = text.AddComponent<engine::ScreenRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    Label(text, caption, 32.0f).color = glm::vec4(1.0f);
    return object.AddComponent<engine::ScreenButton>();
}

}  // namespace

// Both choices call straight into the referee, so it must outlive the panel's buttons. The
// returned panel is what the level scene stores as the referee's videoPanel, which is how the
// referee can show it later.
engine::GameObject& ExtraStepsPanelBuilder::Build(engine::GameObject& screen,
                                                  GameModeManager& referee) {
    engine::GameObject& panel = ScreenParts::Child("VideoPanel", screen);
    auto& cover = panel.AddComponent<engine::ScreenRect>();
    cover.anchorMin = {0.0f, 0.0f};
    cover.anchorMax = {1.0f, 1.0f};
    // At 0.45 alpha the cover dims the board but leaves it visible.
    panel.AddComponent<engine::Image>().color = {0.1f, 0.14f, 0.2f, 0.45f};

    engine::GameObject& card = ScreenParts::Child("Card", panel);
    ScreenParts::Place(card, {0.0f, 0.0f}, {600.0f, 320.0f});
    auto& background = card.AddComponent<engine::Image>();
    background.color = {0.97f, 0.96f, 0.92f, 1.0f};
    background.cornerRadius = 32.0f;
    engine::GameObject& offer = ScreenParts::Child("Offer", card);
    ScreenParts::Place(offer, {0.0f, 80.0f}, {560.0f, 60.0f});
    // The figure is read from the rules' constant, so this line follows a change to the number of
    // extra turns.
    Label(offer, "+" + std::to_string(GameModeManager::kExtraSteps), 56.0f).bold = true;

    Choice(card, "VideoGetStepsButton", {-140.0f, -80.0f}, "▶ +5", {0.36f, 0.62f, 0.86f, 1.0f})
        .onClick.Add(&referee, &GameModeManager::VideoGetSteps);
    Choice(card, "NoPlayVideoButton", {140.0f, -80.0f}, "✕", {0.62f, 0.64f, 0.68f, 1.0f})
        .onClick.Add(&referee, &GameModeManager::NoPlayVideo);
    // Switching off the root hides the cover, the card and both buttons together, so showing the
    // offer again takes one call on the panel.
    panel.SetActive(false);
    return panel;
}

}  // namespace aqueduct
