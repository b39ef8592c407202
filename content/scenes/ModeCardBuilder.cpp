// ModeCardBuilder: the card that introduces a mode, on the level screen.

#include "content/scenes/ModeCardBuilder.h"

#include "content/scenes/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/flow/GameManager.h"
#include "game/hud/DailyPuzzleLine.h"
#include "game/hud/ModeCard.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {
namespace {

using P = ScreenParts;

// Builds two cards that share one place at the bottom middle of the level screen: the one that
// introduces a mode and a slimmer one for the daily puzzle. The components behind them sit on the
// screen object and hold references to their card and its texts. Build makes the ModeCard first
// and hands it to AddDailyPuzzleLine, whose component needs to refer to it. Both cards are
// switched off once they are built.
constexpr glm::vec2 kCardSize{700.0f, 196.0f};
constexpr glm::vec2 kDailySize{700.0f, 76.0f};
constexpr float kBottomMargin = 16.0f;

// The width leaves 20 on either side of the card: 700 - 40 = 660. It comes from kCardSize for the
// daily line's texts too, which fits only while both cards are equally wide.
engine::ScreenText& Line(engine::GameObject& card, const char* name, float y, float height,
                         float fontSize, bool bold) {
    engine::GameObject& object = P::Child(name, card);
    P::Place(object, {0.0f, y}, {kCardSize.x - 40.0f, height});
    auto& text = object.AddComponent<engine::ScreenText>();
    text.fontSize = fontSize;
    text.color = P::kInk;
    text.bold = bold;
    return text;
}

}  // namespace

void ModeCardBuilder::Build(engine::GameObject& screen, GameManager& game,
                            GameModeManager& referee) {
    engine::GameObject& card = P::Child("ModeCard", screen);
    // The offset goes to the card's centre, so half the height is added to the margin: 16 + 98 =
    // 114 puts the lower edge 16 above the screen's.
    auto& rect = P::Place(card, {0.0f, kBottomMargin + 0.5f * kCardSize.y}, kCardSize);
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    auto& background = card.AddComponent<engine::Image>();
    background.color = P::kCard;
    background.cornerRadius = 28.0f;
    background.touchTarget = false;
    // Added to the screen rather than the card, so that switching the card off does not switch the
    // component off with it.
    auto& mode = screen.AddComponent<ModeCard>();
    mode.referee = &referee;
    mode.gameManager = &game;
    mode.card = &card;
    mode.title = &Line(card, "Title", 64.0f, 44.0f, 34.0f, true);
    mode.limit = &Line(card, "Limit", 20.0f, 36.0f, 24.0f, false);
    mode.stars = &Line(card, "Stars", -18.0f, 36.0f, 24.0f, false);
    P::Button(card, "ModeCardButton", {0.0f, -64.0f}, {200.0f, 50.0f}, "Got it")
        .onClick.Add(&mode, &ModeCard::Close);
    card.SetActive(false);
    AddDailyPuzzleLine(screen, mode);
}

// In the mode card's place, slimmer, while no mode card is shown.
void ModeCardBuilder::AddDailyPuzzleLine(engine::GameObject& screen, ModeCard& modeCard) {
    engine::GameObject& card = P::Child("DailyPuzzleLine", screen);
    auto& rect = P::Place(card, {0.0f, kBottomMargin + 0.5f * kDailySize.y}, kDailySize);
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    auto& background = card.AddComponent<engine::Image>();
    background.color = {0.97f, 0.96f, 0.92f, 0.88f};
    background.cornerRadius = 24.0f;
    background.touchTarget = false;
    auto& line = screen.AddComponent<DailyPuzzleLine>();
    line.card = &card;
    line.modeCard = &modeCard;
    line.first = &Line(card, "DateAndMode", 17.0f, 30.0f, 22.0f, true);
    line.second = &Line(card, "DayAndDifficulty", -17.0f, 30.0f, 20.0f, false);
    card.SetActive(false);
}

}  // namespace aqueduct
