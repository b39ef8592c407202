// ExtraStepsPanelBuilder: the extra-steps offer of a turn-limited level.

#include "content/scenes/ExtraStepsPanelBuilder.h"

#include <algorithm>
#include <vector>

#include "content/scenes/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenText.h"
#include "game/localization/TextRoom.h"
#include "game/rules/ExtraStepsPanel.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

using P = ScreenParts;

// The offer's lines and its choices have room for their longest texts, in any language; the
// choices stand one above the other where the text size leaves no room side by side.
engine::GameObject& ExtraStepsPanelBuilder::Build(engine::GameObject& screen,
                                                  GameModeManager& referee) {
    engine::GameObject& panel = P::Child("VideoPanel", screen);
    P::Stretch(panel);
    panel.AddComponent<engine::Image>().color = {0.1f, 0.14f, 0.2f, 0.45f};

    constexpr float kWidth = 600.0f;
    const float inner = kWidth - 40.0f;
    const glm::vec2 button{
        std::max(240.0f * P::TextScale(),
                 TextRoom::LongestWidth({"Yes", "Keep playing"}, 28.0f, true) + 40.0f),
        80.0f * P::TextScale()};
    const P::Pair pair = P::ButtonPair(button, 40.0f, inner);
    const char* rule = "A level won with extra turns earns one star at most";
    const std::vector<float> rows{TextRoom::Height({"Five more turns?"}, 48.0f, true, inner),
                                  TextRoom::Height({rule}, 24.0f, false, inner),
                                  pair.height + 16.0f};
    const P::Stack stack = P::StackRows(rows, 20.0f, 8.0f);
    engine::GameObject& card = P::Card("Card", panel, {0.0f, 0.0f}, {kWidth, stack.height});
    // What the offer gives and what taking it costs.
    engine::GameObject& offer = P::Child("Offer", card);
    P::Place(offer, {0.0f, stack.centres[0]}, {inner, rows[0]});
    P::Line(offer, "Five more turns?", 48.0f).bold = true;
    engine::GameObject& ruleLine = P::Child("Rule", card);
    P::Place(ruleLine, {0.0f, stack.centres[1]}, {inner, rows[1]});
    P::Line(ruleLine, rule, 24.0f);

    auto& guard = panel.AddComponent<ExtraStepsPanel>();
    guard.referee = &referee;
    const glm::vec2 middle{0.0f, stack.centres[2]};
    // The ring round the focused choice, behind the buttons.
    engine::GameObject& ring = P::Child("FocusRing", card);
    P::Place(ring, middle + pair.second, button + glm::vec2(16.0f));
    auto& ringImage = ring.AddComponent<engine::Image>();
    ringImage.color = {0.98f, 0.78f, 0.25f, 1.0f};
    ringImage.cornerRadius = 28.0f;
    ringImage.touchTarget = false;
    guard.focusRing = &ring;
    engine::ScreenButton& take =
        P::Button(card, "VideoGetStepsButton", middle + pair.first, button, "Yes", P::kGrey);
    take.onClick.Add(&referee, &GameModeManager::VideoGetSteps);
    // Playing on is the choice at hand: the bright button, framed when the offer comes.
    engine::ScreenButton& decline =
        P::Button(card, "NoPlayVideoButton", middle + pair.second, button, "Keep playing");
    decline.onClick.Add(&referee, &GameModeManager::NoPlayVideo);
    guard.choices = {&take, &decline};
    panel.SetActive(false);
    return panel;
}

}  // namespace aqueduct
