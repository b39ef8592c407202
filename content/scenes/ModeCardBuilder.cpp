// ModeCardBuilder: the card that introduces a mode, on the level screen.

#include "content/scenes/ModeCardBuilder.h"

#include <algorithm>
#include <vector>

#include "content/scenes/ScreenParts.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/flow/GameManager.h"
#include "game/hud/DailyPuzzleLine.h"
#include "game/hud/ModeCard.h"
#include "game/localization/TextRoom.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {
namespace {

using P = ScreenParts;

constexpr float kAuthoredWidth = ModeCard::kWidth;

engine::ScreenText& Line(engine::GameObject& card, const char* name, float y, float height,
                         float fontSize, bool bold) {
    engine::GameObject& object = P::Child(name, card);
    P::Place(object, {0.0f, y}, {P::CardWidth(kAuthoredWidth) - 40.0f, height});
    auto& text = object.AddComponent<engine::ScreenText>();
    text.fontSize = fontSize;
    text.color = P::kInk;
    text.bold = bold;
    return text;
}

// A card low in the middle of the screen, as tall as its rows.
engine::GameObject& Card(const char* name, engine::GameObject& screen, float height,
                         const glm::vec4& colour, float radius) {
    engine::GameObject& card = P::Child(name, screen);
    auto& rect = P::Place(card, {0.0f, ModeCard::kBottomMargin + 0.5f * height},
                          {P::CardWidth(kAuthoredWidth), height});
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    auto& background = card.AddComponent<engine::Image>();
    background.color = colour;
    background.cornerRadius = radius;
    background.touchTarget = false;
    return card;
}

}  // namespace

// Laid out as ModeCard::LayoutFor says: each line has room for the longest of the texts it
// shows, in any language.
void ModeCardBuilder::Build(engine::GameObject& screen, GameManager& game,
                            GameModeManager& referee) {
    const engine::Application& app = engine::World::Current().app();
    const ModeCard::Layout layout = ModeCard::LayoutFor(app.screenWidth, app.screenHeight);
    const std::vector<float>& rows = layout.rows;
    const P::Stack stack = P::StackRows(rows, ModeCard::kPadding, ModeCard::kRowGap);
    engine::GameObject& card = Card("ModeCard", screen, stack.height, P::kCard, 28.0f);
    auto& mode = screen.AddComponent<ModeCard>();
    mode.referee = &referee;
    mode.gameManager = &game;
    mode.card = &card;
    mode.title = &Line(card, "Title", stack.centres[0], rows[0], ModeCard::kTitleFont, true);
    mode.limit = &Line(card, "Limit", stack.centres[1], rows[1], ModeCard::kLineFont, false);
    mode.stars = &Line(card, "Stars", stack.centres[2], rows[2], ModeCard::kLineFont, false);
    P::Button(card, "ModeCardButton", {0.0f, stack.centres[3]}, layout.button, "Got it")
        .onClick.Add(&mode, &ModeCard::Close);
    card.SetActive(false);
    AddDailyPuzzleLine(screen, mode);
}

// In the mode card's place, slimmer, while no mode card is shown.
void ModeCardBuilder::AddDailyPuzzleLine(engine::GameObject& screen, ModeCard& modeCard) {
    const std::vector<float> rows{P::TextHeight(22.0f, 2), P::TextHeight(20.0f, 2)};
    // Made of texts and a date: room for two lines each.
    const P::Stack stack = P::StackRows(rows, 4.0f, 0.0f);
    engine::GameObject& card =
        Card("DailyPuzzleLine", screen, stack.height, {0.97f, 0.96f, 0.92f, 0.88f}, 24.0f);
    auto& line = screen.AddComponent<DailyPuzzleLine>();
    line.card = &card;
    line.modeCard = &modeCard;
    line.first = &Line(card, "DateAndMode", stack.centres[0], rows[0], 22.0f, true);
    line.second = &Line(card, "DayAndDifficulty", stack.centres[1], rows[1], 20.0f, false);
    card.SetActive(false);
}

}  // namespace aqueduct
