// PuzzleEntriesBuilder: the menu's daily puzzle and quick play buttons and the quick play panel.

#include "content/scenes/PuzzleEntriesBuilder.h"

#include <string>

#include "content/scenes/ScreenButtonPress.h"
#include "content/scenes/ScreenParts.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/localization/LocalizedScreenText.h"
#include "game/menu/DailyPuzzleButton.h"
#include "game/menu/QuickChoiceButton.h"
#include "game/menu/QuickPlayPanel.h"
#include "game/puzzles/QuickPlay.h"

namespace aqueduct {
namespace {

// Builds the menu's two corner buttons and the quick play panel out of a few local helpers. Text
// makes the captions; Pill makes the button shape, which CornerPill anchors to a corner and
// PanelButton recolours. The game components are handed references to the parts they work on, and
// their methods are hooked to the buttons' onClick. Build comes first and returns the quick play
// button, which BuildPanel then connects to the panel's Open.
const glm::vec4 kInk{0.1f, 0.3f, 0.5f, 1.0f};
const glm::vec4 kPill{1.0f, 1.0f, 1.0f, 0.82f};

// A line of text in the given part of its parent, shown in the player's language.
engine::ScreenText& Text(engine::GameObject& parent, const std::string& name, const char* key,
                         glm::vec2 offset, glm::vec2 size, float fontSize) {
    engine::GameObject& object = ScreenParts::Child(name, parent);
    ScreenParts::Place(object, offset, size);
    auto& text = object.AddComponent<engine::ScreenText>();
    text.fontSize = fontSize;
    text.color = kInk;
    text.text = key ? key : "";
    // Without a key the text gets no LocalizedScreenText and starts empty, so that code can write
    // it later, as PanelButton does with its caption.
    if (key)
        object.AddComponent<LocalizedScreenText>().localizedKey = key;
    return text;
}

// A rounded button with the press feel.
engine::ScreenButton& Pill(engine::GameObject& parent, const std::string& name,
                           engine::ScreenRect*& rect, glm::vec2 offset, glm::vec2 size) {
    engine::GameObject& button = ScreenParts::Child(name, parent);
    rect = &ScreenParts::Place(button, offset, size);
    auto& image = button.AddComponent<engine::Image>();
    image.color = kPill;
    image.cornerRadius = 24.0f;
    // Added before any caption, since the pressed picture has to be the button's first child;
    // callers put their texts on the returned button.
    ScreenButtonPress::Add(button, {0.75f, 0.87f, 1.0f, 1.0f}, image.cornerRadius);
    return button.AddComponent<engine::ScreenButton>();
}

engine::ScreenButton& CornerPill(engine::GameObject& screen, const std::string& name,
                                 glm::vec2 offset, glm::vec2 size) {
    engine::ScreenRect* rect = nullptr;
    engine::ScreenButton& button = Pill(screen, name, rect, offset, size);
    // Offsets now count from the upper left corner to the button's centre: the daily button, at
    // 176 and 312 wide, starts 176 - 156 = 20 from the left edge.
    rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
    return button;
}

// Compact, so that quick play fits under it a fingertip apart in the corner the menu keeps free.
void AddDailyButton(engine::GameObject& screen) {
    // Reaches from 16 to 140 below the top edge (78 ± 62). Quick play, 56 high around 196, starts
    // at 168, so a taller button here eats into the gap of 28.
    engine::ScreenButton& button =
        CornerPill(screen, "DailyPuzzleButton", {176.0f, -78.0f}, {312.0f, 124.0f});
    engine::GameObject& object = button.gameObject();
    Text(object, "Title", "Daily puzzle", {0.0f, 41.0f}, {300.0f, 36.0f}, 30.0f).bold = true;
    auto& daily = object.AddComponent<DailyPuzzleButton>();
    daily.dateAndMode =
        &Text(object, "DateAndMode", nullptr, {0.0f, 12.0f}, {300.0f, 22.0f}, 18.0f);
    daily.dayAndDifficulty =
        &Text(object, "DayAndDifficulty", nullptr, {0.0f, -10.0f}, {300.0f, 22.0f}, 18.0f);
    // Two lines: today's stars and the streak.
    daily.status = &Text(object, "Status", nullptr, {0.0f, -40.0f}, {300.0f, 42.0f}, 16.0f);
    button.onClick.Add(&daily, &DailyPuzzleButton::OnClick);
}

void AddChoices(engine::GameObject& card, QuickPlayPanel& panel, QuickPlayPanel::Group group,
                float y) {
    const bool size = group == QuickPlayPanel::kSize;
    for (int i = 0; i < 3; ++i) {
        const std::string name = (size ? "Size_" : "Difficulty_") + std::to_string(i);
        engine::GameObject& option = ScreenParts::Child(name, card);
        // The middle option sits at 0 and the others at -170 and 170; at 156 wide they stand 14
        // apart.
        ScreenParts::Place(option, {(static_cast<float>(i) - 1.0f) * 170.0f, y}, {156.0f, 68.0f});
        auto& image = option.AddComponent<engine::Image>();
        image.cornerRadius = 18.0f;
        ScreenButtonPress::Add(option, {0.24f, 0.45f, 0.68f, 1.0f}, image.cornerRadius);
        // The loop index is cast straight to the enum, so the order of QuickSize and
        // QuickDifficulty decides which option stands where.
        const char* key = size ? QuickPlay::SizeKey(static_cast<QuickSize>(i))
                               : QuickPlay::DifficultyKey(static_cast<QuickDifficulty>(i));
        Text(option, "Label", key, {0.0f, 0.0f}, {150.0f, 60.0f}, 28.0f).color = glm::vec4(1.0f);
        auto& choice = option.AddComponent<QuickChoiceButton>();
        choice.panel = &panel;
        choice.group = group;
        // The images are appended below in the same order, so with one call per group this index
        // also finds the option's image.
        choice.index = i;
        option.AddComponent<engine::ScreenButton>().onClick.Add(&choice,
                                                                &QuickChoiceButton::OnClick);
        (size ? panel.sizeImages : panel.difficultyImages).emplace_back(&image);
    }
}

engine::ScreenButton& PanelButton(engine::GameObject& card, const std::string& name,
                                  const char* key, const std::string& caption, glm::vec2 offset,
                                  glm::vec2 size) {
    engine::ScreenRect* rect = nullptr;
    engine::ScreenButton& button = Pill(card, name, rect, offset, size);
    // White captions would be lost on Pill's nearly white colour, so both are replaced: the
    // image's here, the text's below.
    button.gameObject().GetComponent<engine::Image>()->color = QuickPlayPanel::kChosen;
    Text(button.gameObject(), "Label", key, {0.0f, 0.0f}, size, 30.0f).color = glm::vec4(1.0f);
    // With a key the caption argument is ignored. Without one it is written straight into the
    // label, where no LocalizedScreenText can replace it.
    if (!key)
        button.gameObject().GetComponentInChildren<engine::ScreenText>()->text = caption;
    return button;
}

QuickPlayPanel& AddQuickPlayPanel(engine::GameObject& screen) {
    engine::GameObject& holder = ScreenParts::Child("QuickPlayPanel", screen);
    ScreenParts::Stretch(holder);
    // The component goes on the holder and the visible parts under Content, so that they can be
    // switched without it.
    auto& panel = holder.AddComponent<QuickPlayPanel>();
    engine::GameObject& content = ScreenParts::Child("Content", holder);
    ScreenParts::Stretch(content);
    // The dimmed cover takes the taps meant for the menu behind it.
    content.AddComponent<engine::Image>().color = {0.1f, 0.14f, 0.2f, 0.45f};
    engine::GameObject& card = ScreenParts::Card("Card", content, {0.0f, 0.0f}, {580.0f, 440.0f});
    auto& background = *card.GetComponent<engine::Image>();
    background.color = {0.97f, 0.96f, 0.92f, 1.0f};
    background.cornerRadius = 32.0f;
    // Rows a fingertip apart on the smallest phone (90 reference pixels make 45 CSS pixels).
    Text(card, "Title", "Quick play", {0.0f, 170.0f}, {440.0f, 56.0f}, 40.0f).bold = true;
    AddChoices(card, panel, QuickPlayPanel::kSize, 70.0f);
    AddChoices(card, panel, QuickPlayPanel::kDifficulty, -20.0f);
    PanelButton(card, "QuickPlayStartButton", "Play", "", {0.0f, -126.0f}, {220.0f, 76.0f})
        .onClick.Add(&panel, &QuickPlayPanel::Play);
    // A sign rather than a word, so it has no key. The button ends 14 in from the card's right and
    // upper edges: 290 - 246 - 30 and 220 - 176 - 30.
    PanelButton(card, "QuickPlayCloseButton", nullptr, "✕", {246.0f, 176.0f}, {60.0f, 60.0f})
        .onClick.Add(&panel, &QuickPlayPanel::Close);
    panel.content = &content;
    return panel;
}

}  // namespace

engine::ScreenButton& PuzzleEntriesBuilder::Build(engine::GameObject& screen) {
    AddDailyButton(screen);
    engine::ScreenButton& quick =
        CornerPill(screen, "QuickPlayButton", {176.0f, -196.0f}, {312.0f, 56.0f});
    Text(quick.gameObject(), "Title", "Quick play", {0.0f, 0.0f}, {300.0f, 44.0f}, 28.0f).bold =
        true;
    return quick;
}

// Each call adds another panel and another Open handler, so call it once for a button.
void PuzzleEntriesBuilder::BuildPanel(engine::GameObject& screen, engine::ScreenButton& quick) {
    QuickPlayPanel& panel = AddQuickPlayPanel(screen);
    quick.onClick.Add(&panel, &QuickPlayPanel::Open);
}

}  // namespace aqueduct
