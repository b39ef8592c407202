// PuzzleEntriesBuilder: the menu's daily puzzle and quick play buttons and the quick play panel.

#include "content/scenes/PuzzleEntriesBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/ScreenButtonPress.h"
#include "content/scenes/ScreenParts.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/localization/LocalizedAccessibleName.h"
#include "game/localization/LocalizedScreenText.h"
#include "game/localization/TextRoom.h"
#include "game/menu/DailyPuzzleButton.h"
#include "game/menu/QuickChoiceButton.h"
#include "game/menu/QuickPlayPanel.h"
#include "game/puzzles/QuickPlay.h"

namespace aqueduct {
namespace {

const glm::vec4 kInk{0.1f, 0.3f, 0.5f, 1.0f};

// A line of text in the given part of its parent, shown in the player's language.
engine::ScreenText& Text(engine::GameObject& parent, const std::string& name, const char* key,
                         glm::vec2 offset, glm::vec2 size, float fontSize) {
    engine::GameObject& object = ScreenParts::Child(name, parent);
    ScreenParts::Place(object, offset, size);
    auto& text = object.AddComponent<engine::ScreenText>();
    text.fontSize = fontSize;
    text.color = kInk;
    text.text = key ? key : "";
    if (key)
        object.AddComponent<LocalizedScreenText>().localizedKey = key;
    return text;
}

engine::ScreenButton& CornerPill(engine::GameObject& screen, const std::string& name,
                                 glm::vec2 offset, glm::vec2 size) {
    return ScreenParts::Pill(screen, name, offset, size, {0.0f, 1.0f});
}

// The pills stand in the top left corner, the daily one over quick play's. At the authored text
// size they keep the corner the menu keeps free for them (MenuLayout), compact, so that quick
// play fits under the daily one a fingertip apart. At a larger text size the daily one grows
// wider (into the band the menu's camera leaves above the island, which it frames smaller then)
// so as to keep its lines few, and quick play moves to the lower left corner.
constexpr float kCornerMargin = 20.0f;

bool LargerText() {
    return ScreenParts::TextScale() > 1.0f;
}

float PillWidth() {
    return std::min(312.0f * 1.15f * ScreenParts::TextScale(),
                    ScreenParts::ReferenceScreen().x * 0.46f);
}

// The rows of the daily button at a larger text size: the title, the date and mode, the day and
// difficulty, today's stars over the streak.
std::vector<float> LargerDailyRows(float inner) {
    const float dateAndMode =
        TextRoom::Width("2027-03-13 · ", 18.0f, false) +
        TextRoom::LongestWidth({"No limits", "Limited turns", "Limited water"}, 18.0f, false);
    return {TextRoom::Height({"Daily puzzle"}, 30.0f, true, inner),
            ScreenParts::TextHeight(18.0f, TextRoom::LinesOf(dateAndMode, inner)),
            TextRoom::Height({"{day}: difficulty {d} of {n}"}, 18.0f, false, inner),
            ScreenParts::TextHeight(16.0f) +
                TextRoom::Height({"Solved today", "days in a row", "day in a row"}, 16.0f, false,
                                 inner)};
}

struct DailyPlace {
    glm::vec2 offset, size;
    std::vector<float> rows, centres;
    float inner = 300.0f;
};

DailyPlace DailyButtonPlace() {
    if (!LargerText())
        return {{176.0f, -78.0f},
                {312.0f, 124.0f},
                {36.0f, 22.0f, 22.0f, 42.0f},
                {41.0f, 12.0f, -10.0f, -40.0f},
                300.0f};
    const float width = PillWidth(), inner = width - 12.0f;
    const std::vector<float> rows = LargerDailyRows(inner);
    const ScreenParts::Stack stack = ScreenParts::StackRows(rows, 6.0f, 0.0f);
    return {{kCornerMargin + 0.5f * width, -kCornerMargin + 4.0f - 0.5f * stack.height},
            {width, stack.height},
            rows,
            stack.centres,
            inner};
}

void AddDailyButton(engine::GameObject& screen) {
    const DailyPlace place = DailyButtonPlace();
    engine::ScreenButton& button =
        CornerPill(screen, "DailyPuzzleButton", place.offset, place.size);
    engine::GameObject& object = button.gameObject();
    const auto row = [&](const char* name, const char* key, int i, float fontSize) -> auto& {
        return Text(object, name, key, {0.0f, place.centres[i]}, {place.inner, place.rows[i]},
                    fontSize);
    };
    row("Title", "Daily puzzle", 0, 30.0f).bold = true;
    auto& daily = object.AddComponent<DailyPuzzleButton>();
    daily.dateAndMode = &row("DateAndMode", nullptr, 1, 18.0f);
    daily.dayAndDifficulty = &row("DayAndDifficulty", nullptr, 2, 18.0f);
    // Two lines: today's stars and the streak.
    daily.status = &row("Status", nullptr, 3, 16.0f);
    button.onClick.Add(&daily, &DailyPuzzleButton::OnClick);
}

// Three choices in a row, each as wide as the longest of them needs in any language.
glm::vec2 ChoiceSize() {
    const float widest = TextRoom::LongestWidth(
        {"Small", "Medium", "Large", "Easy", "Normal", "Hard"}, 28.0f, false);
    return {std::max(156.0f * ScreenParts::TextScale(), widest + 24.0f),
            68.0f * ScreenParts::TextScale()};
}

void AddChoices(engine::GameObject& card, QuickPlayPanel& panel, QuickPlayPanel::Group group,
                float y) {
    const bool size = group == QuickPlayPanel::kSize;
    const glm::vec2 choice = ChoiceSize();
    for (int i = 0; i < 3; ++i) {
        const std::string name = (size ? "Size_" : "Difficulty_") + std::to_string(i);
        engine::GameObject& option = ScreenParts::Child(name, card);
        ScreenParts::Place(option, {(static_cast<float>(i) - 1.0f) * (choice.x + 14.0f), y},
                           choice);
        auto& image = option.AddComponent<engine::Image>();
        image.cornerRadius = 18.0f;
        ScreenButtonPress::Add(option, {0.24f, 0.45f, 0.68f, 1.0f}, image.cornerRadius);
        const char* key = size ? QuickPlay::SizeKey(static_cast<QuickSize>(i))
                               : QuickPlay::DifficultyKey(static_cast<QuickDifficulty>(i));
        Text(option, "Label", key, {0.0f, 0.0f}, choice - 6.0f, 28.0f).color = glm::vec4(1.0f);
        auto& choice = option.AddComponent<QuickChoiceButton>();
        choice.panel = &panel;
        choice.group = group;
        choice.index = i;
        option.AddComponent<engine::ScreenButton>().onClick.Add(&choice,
                                                                &QuickChoiceButton::OnClick);
        (size ? panel.sizeImages : panel.difficultyImages).emplace_back(&image);
    }
}

engine::ScreenButton& PanelButton(engine::GameObject& card, const std::string& name,
                                  const char* key, const std::string& caption, glm::vec2 offset,
                                  glm::vec2 size) {
    engine::ScreenButton& button = ScreenParts::Pill(card, name, offset, size);
    button.gameObject().GetComponent<engine::Image>()->color = QuickPlayPanel::kChosen;
    Text(button.gameObject(), "Label", key, {0.0f, 0.0f}, size, 30.0f).color = glm::vec4(1.0f);
    if (!key)
        button.gameObject().GetComponentInChildren<engine::ScreenText>()->text = caption;
    return button;
}

QuickPlayPanel& AddQuickPlayPanel(engine::GameObject& screen) {
    engine::GameObject& holder = ScreenParts::Child("QuickPlayPanel", screen);
    ScreenParts::Stretch(holder);
    auto& panel = holder.AddComponent<QuickPlayPanel>();
    engine::GameObject& content = ScreenParts::Child("Content", holder);
    ScreenParts::Stretch(content);
    // The dimmed cover takes the taps meant for the menu behind it.
    content.AddComponent<engine::Image>().color = {0.1f, 0.14f, 0.2f, 0.45f};
    const glm::vec2 choice = ChoiceSize();
    const float width = std::max(580.0f, 3.0f * choice.x + 2.0f * 14.0f + 60.0f);
    const glm::vec2 play{std::max(220.0f * ScreenParts::TextScale(),
                                  TextRoom::LongestWidth({"Play"}, 30.0f, false) + 40.0f),
                         76.0f * ScreenParts::TextScale()};
    const std::vector<float> rows{TextRoom::Height({"Quick play"}, 40.0f, true, width - 140.0f),
                                  choice.y, choice.y, play.y};
    // Rows a fingertip apart on the smallest phone (90 reference pixels make 45 CSS pixels).
    const ScreenParts::Stack stack = ScreenParts::StackRows(rows, 24.0f, 24.0f);
    engine::GameObject& card =
        ScreenParts::Card("Card", content, {0.0f, 0.0f}, {width, stack.height});
    auto& background = *card.GetComponent<engine::Image>();
    background.color = {0.97f, 0.96f, 0.92f, 1.0f};
    background.cornerRadius = 32.0f;
    Text(card, "Title", "Quick play", {0.0f, stack.centres[0]}, {width - 140.0f, rows[0]}, 40.0f)
        .bold = true;
    AddChoices(card, panel, QuickPlayPanel::kSize, stack.centres[1]);
    AddChoices(card, panel, QuickPlayPanel::kDifficulty, stack.centres[2]);
    PanelButton(card, "QuickPlayStartButton", "Play", "", {0.0f, stack.centres[3]}, play)
        .onClick.Add(&panel, &QuickPlayPanel::Play);
    const float close = 60.0f * ScreenParts::TextScale();
    engine::ScreenButton& cross = PanelButton(
        card, "QuickPlayCloseButton", nullptr, "✕",
        {0.5f * width - 14.0f - 0.5f * close, 0.5f * stack.height - 14.0f - 0.5f * close},
        {close, close});
    cross.onClick.Add(&panel, &QuickPlayPanel::Close);
    cross.gameObject().AddComponent<LocalizedAccessibleName>().localizedKey = "Close";
    panel.content = &content;
    return panel;
}

}  // namespace

engine::ScreenButton& PuzzleEntriesBuilder::Build(engine::GameObject& screen) {
    AddDailyButton(screen);
    if (!LargerText()) {
        engine::ScreenButton& quick =
            CornerPill(screen, "QuickPlayButton", {176.0f, -196.0f}, {312.0f, 56.0f});
        Text(quick.gameObject(), "Title", "Quick play", {0.0f, 0.0f}, {300.0f, 44.0f}, 28.0f).bold =
            true;
        return quick;
    }
    const float width = 312.0f * ScreenParts::TextScale();
    const float height = TextRoom::Height({"Quick play"}, 28.0f, true, width - 12.0f) + 10.0f;
    engine::ScreenButton& quick =
        CornerPill(screen, "QuickPlayButton",
                   {kCornerMargin + 0.5f * width, kCornerMargin + 0.5f * height}, {width, height});
    auto* rect = quick.gameObject().GetComponent<engine::ScreenRect>();
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    Text(quick.gameObject(), "Title", "Quick play", {0.0f, 0.0f}, {width - 12.0f, height - 4.0f},
         28.0f)
        .bold = true;
    return quick;
}

void PuzzleEntriesBuilder::BuildPanel(engine::GameObject& screen, engine::ScreenButton& quick) {
    QuickPlayPanel& panel = AddQuickPlayPanel(screen);
    quick.onClick.Add(&panel, &QuickPlayPanel::Open);
}

}  // namespace aqueduct
