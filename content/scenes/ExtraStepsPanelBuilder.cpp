// ExtraStepsPanelBuilder: the extra-steps offer of a turn-limited level.

#include "content/scenes/ExtraStepsPanelBuilder.h"

#include <string>

#include "content/scenes/ScreenButtonPress.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/localization/LocalizedScreenText.h"
#include "game/rules/ExtraStepsPanel.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {
namespace {

engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
    return engine::World::Current().CreateObject(name, &parent.transform());
}

engine::ScreenRect& Place(engine::GameObject& object, glm::vec2 offset, glm::vec2 size) {
    auto& rect = object.AddComponent<engine::ScreenRect>();
    rect.offset = offset;
    rect.size = size;
    return rect;
}

engine::ScreenText& Label(engine::GameObject& object, const std::string& key, float fontSize) {
    auto& label = object.AddComponent<engine::ScreenText>();
    label.fontSize = fontSize;
    label.color = {0.22f, 0.3f, 0.42f, 1.0f};
    object.AddComponent<LocalizedScreenText>().localizedKey = key;
    return label;
}

engine::ScreenButton& Choice(engine::GameObject& card, const std::string& name, glm::vec2 offset,
                             const std::string& captionKey, glm::vec4 colour) {
    engine::GameObject& object = Child(name, card);
    Place(object, offset, {240.0f, 80.0f});
    auto& image = object.AddComponent<engine::Image>();
    image.color = colour;
    image.cornerRadius = 20.0f;
    ScreenButtonPress::Add(object, glm::vec4(glm::vec3(colour) * 0.75f, 1.0f), image.cornerRadius);
    engine::GameObject& text = Child("Label", object);
    auto& rect = text.AddComponent<engine::ScreenRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    Label(text, captionKey, 30.0f).color = glm::vec4(1.0f);
    return object.AddComponent<engine::ScreenButton>();
}

}  // namespace

engine::GameObject& ExtraStepsPanelBuilder::Build(engine::GameObject& screen,
                                                  GameModeManager& referee) {
    engine::GameObject& panel = Child("VideoPanel", screen);
    auto& cover = panel.AddComponent<engine::ScreenRect>();
    cover.anchorMin = {0.0f, 0.0f};
    cover.anchorMax = {1.0f, 1.0f};
    panel.AddComponent<engine::Image>().color = {0.1f, 0.14f, 0.2f, 0.45f};

    engine::GameObject& card = Child("Card", panel);
    Place(card, {0.0f, 0.0f}, {600.0f, 320.0f});
    auto& background = card.AddComponent<engine::Image>();
    background.color = {0.97f, 0.96f, 0.92f, 1.0f};
    background.cornerRadius = 32.0f;
    // What the offer gives and what taking it costs.
    engine::GameObject& offer = Child("Offer", card);
    Place(offer, {0.0f, 95.0f}, {560.0f, 60.0f});
    Label(offer, "Five more turns?", 48.0f).bold = true;
    engine::GameObject& rule = Child("Rule", card);
    Place(rule, {0.0f, 30.0f}, {560.0f, 40.0f});
    Label(rule, "A level won with extra turns earns one star at most", 24.0f);

    auto& guard = panel.AddComponent<ExtraStepsPanel>();
    guard.referee = &referee;
    engine::ScreenButton& take =
        Choice(card, "VideoGetStepsButton", {-140.0f, -80.0f}, "Yes", {0.36f, 0.62f, 0.86f, 1.0f});
    take.onClick.Add(&referee, &GameModeManager::VideoGetSteps);
    engine::ScreenButton& decline = Choice(card, "NoPlayVideoButton", {140.0f, -80.0f}, "No thanks",
                                           {0.62f, 0.64f, 0.68f, 1.0f});
    decline.onClick.Add(&referee, &GameModeManager::NoPlayVideo);
    guard.choices = {&take, &decline};
    panel.SetActive(false);
    return panel;
}

}  // namespace aqueduct
