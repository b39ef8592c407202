// ExtraStepsPanelBuilder: the extra-steps offer of a turn-limited level.

#include "content/scenes/ExtraStepsPanelBuilder.h"

#include "content/scenes/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenText.h"
#include "game/rules/ExtraStepsPanel.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

using P = ScreenParts;

engine::GameObject& ExtraStepsPanelBuilder::Build(engine::GameObject& screen,
                                                  GameModeManager& referee) {
    engine::GameObject& panel = P::Child("VideoPanel", screen);
    P::Stretch(panel);
    panel.AddComponent<engine::Image>().color = {0.1f, 0.14f, 0.2f, 0.45f};

    engine::GameObject& card = P::Card("Card", panel, {0.0f, 0.0f}, {680.0f, 320.0f});
    // What the offer gives and what taking it costs.
    engine::GameObject& offer = P::Child("Offer", card);
    P::Place(offer, {0.0f, 95.0f}, {640.0f, 60.0f});
    P::Line(offer, "Five more turns?", 48.0f).bold = true;
    engine::GameObject& rule = P::Child("Rule", card);
    P::Place(rule, {0.0f, 30.0f}, {640.0f, 40.0f});
    P::Line(rule, "A level won with extra turns earns one star at most", 22.0f);

    auto& guard = panel.AddComponent<ExtraStepsPanel>();
    guard.referee = &referee;
    // The ring round the focused choice, behind the buttons.
    engine::GameObject& ring = P::Child("FocusRing", card);
    P::Place(ring, {140.0f, -80.0f}, {256.0f, 96.0f});
    auto& ringImage = ring.AddComponent<engine::Image>();
    ringImage.color = {0.98f, 0.78f, 0.25f, 1.0f};
    ringImage.cornerRadius = 28.0f;
    ringImage.touchTarget = false;
    guard.focusRing = &ring;
    engine::ScreenButton& take =
        P::Button(card, "VideoGetStepsButton", {-140.0f, -80.0f}, {240.0f, 80.0f}, "Yes", P::kGrey);
    take.onClick.Add(&referee, &GameModeManager::VideoGetSteps);
    // Playing on is the choice at hand: the bright button, framed when the offer comes.
    engine::ScreenButton& decline =
        P::Button(card, "NoPlayVideoButton", {140.0f, -80.0f}, {240.0f, 80.0f}, "Keep playing");
    decline.onClick.Add(&referee, &GameModeManager::NoPlayVideo);
    guard.choices = {&take, &decline};
    panel.SetActive(false);
    return panel;
}

}  // namespace aqueduct
