// MenuPanelsBuilder: the menu's settings button and panel, and the question before quitting.

#include "content/scenes/MenuPanelsBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/ProgressSettingsBuilder.h"
#include "content/scenes/ScreenButtonPress.h"
#include "content/scenes/ScreenParts.h"
#include "content/templates/menu/MenuSprites.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizedAccessibleName.h"
#include "game/localization/LocalizedScreenText.h"
#include "game/localization/TextRoom.h"
#include "game/menu/QuitConfirm.h"
#include "game/menu/SettingsEntries.h"
#include "game/menu/SettingsPanel.h"
#include "game/progress/ProgressTransfer.h"

namespace aqueduct {
namespace {

using menu::MenuSprites;
using P = ScreenParts;

// The settings' texts are a little smaller than the other panels', so that every row stands on
// one line of a landscape screen at the largest text size.
constexpr float kLabelFont = 24.0f;
constexpr float kValueFont = 22.0f;

// A panel over the whole menu: a dimmed cover that takes the taps meant for what lies below.
engine::GameObject& Cover(const std::string& name, engine::GameObject& screen) {
    engine::GameObject& cover = P::Child(name, screen);
    P::Stretch(cover);
    cover.AddComponent<engine::Image>().color = {0.1f, 0.14f, 0.2f, 0.45f};
    return cover;
}

// In the lower right corner: the top right holds the menu's own buttons.
engine::ScreenButton& SettingsButton(engine::GameObject& screen) {
    engine::GameObject& object = P::Child("SettingsButton", screen);
    auto& rect = object.AddComponent<engine::ScreenRect>();
    rect.anchorMin = rect.anchorMax = {1.0f, 0.0f};
    rect.offset = {-64.0f, 64.0f};
    rect.size = {88.0f, 88.0f};
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = MenuSprites::IconPicture(MenuSprites::Icon::Settings, false);
    ScreenButtonPress::Add(object, glm::vec4(1.0f), 0.0f,
                           MenuSprites::IconPicture(MenuSprites::Icon::Settings, true));
    object.AddComponent<LocalizedAccessibleName>().localizedKey = "Settings";
    return object.AddComponent<engine::ScreenButton>();
}

// The widest value a row's button shows: on or off, a language's own name, a text size.
float WidestValue() {
    float widest = TextRoom::LongestWidth({"On", "Off", "percent"}, kValueFont, true);
    for (const Language& language : LanguageManager::Instance().GetSupportedLanguages())
        widest = std::max(widest, TextRoom::Width(language.name, kValueFont, true));
    return widest;
}

// How the rows are laid out on a card `width` wide: the value buttons' size and the labels',
// each label beside its button, or above it where the card is too narrow for both.
struct RowLayout {
    glm::vec2 button{0.0f};
    float labelWidth = 0.0f;
    float labelHeight = 0.0f;
    float height = 0.0f;
    bool stacked = false;
};

RowLayout RowsFor(const SettingsPanel& panel, float width) {
    constexpr float kNarrowestLabel = 240.0f;
    RowLayout rows;
    rows.button = {std::max(240.0f * P::TextScale(), WidestValue() + 40.0f),
                   std::max(56.0f, P::TextHeight(kValueFont) + 8.0f)};
    rows.labelWidth = width - 60.0f - rows.button.x;
    rows.stacked = rows.labelWidth < kNarrowestLabel;
    if (rows.stacked)
        rows.labelWidth = width - 40.0f;
    for (const SettingsPanel::Entry& entry : panel.entries)
        rows.labelHeight = std::max(
            rows.labelHeight,
            TextRoom::Height({entry.labelKey.c_str()}, kLabelFont, false, rows.labelWidth));
    rows.height = rows.stacked ? rows.labelHeight + 4.0f + rows.button.y
                               : std::max(rows.labelHeight, rows.button.y);
    return rows;
}

// One row: the entry's label on the left, its value on a button on the right (or below it).
void AddRow(engine::GameObject& card, SettingsPanel& panel, std::size_t index, float y, float width,
            const RowLayout& rows) {
    const SettingsPanel::Entry& entry = panel.entries[index];
    const float top = y + 0.5f * rows.height;
    const glm::vec2 labelAt = rows.stacked
                                  ? glm::vec2(0.0f, top - 0.5f * rows.labelHeight)
                                  : glm::vec2(-0.5f * width + 20.0f + 0.5f * rows.labelWidth, y);
    const glm::vec2 buttonAt =
        rows.stacked ? glm::vec2(0.0f, top - rows.labelHeight - 4.0f - 0.5f * rows.button.y)
                     : glm::vec2(0.5f * width - 20.0f - 0.5f * rows.button.x, y);
    engine::GameObject& label = P::Child("Label_" + entry.labelKey, card);
    P::Place(label, labelAt, {rows.labelWidth, rows.labelHeight});
    P::Line(label, entry.labelKey, kLabelFont).align =
        rows.stacked ? engine::TextAlign::Center : engine::TextAlign::Left;
    // The value is the entry's to say, not a key: the panel sets the button's caption.
    engine::ScreenButton& button =
        P::Button(card, "Setting_" + entry.labelKey, buttonAt, rows.button, P::kNoCaption);
    engine::GameObject& caption = button.transform().GetChild(1)->gameObject();
    caption.GetComponent<engine::ScreenText>()->fontSize = kValueFont;
    button.onClick.Add(
        &panel, [&panel, index] { panel.Press(index); }, panel.Life());
    panel.rows.push_back(
        {label.GetComponent<LocalizedScreenText>(), caption.GetComponent<engine::ScreenText>()});
}

// Laid out for the longest label and value in any language at the player's text size: wide on a
// landscape screen, the rows as tall as their labels need on a narrow one. Where the platform
// hands files to the player, the progress rows follow the entries.
engine::GameObject& AddSettingsPanel(engine::GameObject& screen, engine::ScreenButton& open) {
    engine::GameObject& cover = Cover("SettingsPanel", screen);
    auto& panel = cover.AddComponent<SettingsPanel>();
    panel.entries = SettingsEntries::Standard();
    const float width =
        std::min(std::max(620.0f, 760.0f * P::TextScale()), P::ReferenceScreen().x - 40.0f);
    const RowLayout rows = RowsFor(panel, width);
    const bool files = ProgressTransfer::Offered();
    const glm::vec2 close{std::max(220.0f, TextRoom::LongestWidth({"Close"}, 28.0f, true) + 40.0f),
                          std::max(64.0f, P::TextHeight(28.0f) + 8.0f)};
    std::vector<float> heights{TextRoom::Height({"Settings"}, 40.0f, true, width - 60.0f)};
    heights.insert(heights.end(), panel.entries.size(), rows.height);
    if (files)
        heights.push_back(ProgressSettingsBuilder::Height(width - 140.0f));
    heights.push_back(close.y);
    const P::Stack stack = P::StackRows(heights, 22.0f, 8.0f);
    engine::GameObject& card = P::Card("Card", cover, {0.0f, 0.0f}, {width, stack.height});
    engine::GameObject& title = P::Child("Title", card);
    P::Place(title, {0.0f, stack.centres[0]}, {width - 60.0f, heights[0]});
    P::Line(title, "Settings", 40.0f).bold = true;
    for (std::size_t i = 0; i < panel.entries.size(); ++i)
        AddRow(card, panel, i, stack.centres[i + 1], width, rows);
    if (files) {
        const std::size_t at = panel.entries.size() + 1;
        ProgressSettingsBuilder::Build(screen, card, {0.0f, stack.centres[at] + 0.5f * heights[at]},
                                       width - 140.0f, open);
    }
    P::Button(card, "SettingsCloseButton", {0.0f, stack.centres.back()}, close, "Close")
        .onClick.Add(&panel, &SettingsPanel::Close);
    cover.SetActive(SettingsPanel::TakeOpenAtStart());
    return cover;
}

engine::GameObject& AddQuitPanel(engine::GameObject& screen, QuitConfirm& question) {
    engine::GameObject& cover = Cover("QuitPanel", screen);
    const float width = P::CardWidth(560.0f);
    const glm::vec2 button{std::max(210.0f * P::TextScale(),
                                    TextRoom::LongestWidth({"Yes", "No"}, 28.0f, true) + 40.0f),
                           70.0f * P::TextScale()};
    const P::Pair pair = P::ButtonPair(button, 40.0f, width - 40.0f);
    const std::vector<float> rows{TextRoom::Height({"Quit the game?"}, 38.0f, true, width - 40.0f),
                                  pair.height};
    const P::Stack stack = P::StackRows(rows, 30.0f, 24.0f);
    engine::GameObject& card = P::Card("Card", cover, {0.0f, 0.0f}, {width, stack.height});
    engine::GameObject& line = P::Child("Question", card);
    P::Place(line, {0.0f, stack.centres[0]}, {width - 40.0f, rows[0]});
    P::Line(line, "Quit the game?", 38.0f).bold = true;
    const glm::vec2 middle{0.0f, stack.centres[1]};
    P::Button(card, "QuitYesButton", middle + pair.first, button, "Yes")
        .onClick.Add(&question, &QuitConfirm::OnClickYes);
    P::Button(card, "QuitNoButton", middle + pair.second, button, "No", P::kGrey)
        .onClick.Add(&question, &QuitConfirm::OnClickNo);
    cover.SetActive(false);
    return cover;
}

}  // namespace

// The panels come after the button, so that they cover it.
void MenuPanelsBuilder::Build(engine::Scene& scene, engine::GameObject& screen) {
    engine::ScreenButton& open = SettingsButton(screen);
    engine::GameObject& settings = AddSettingsPanel(screen, open);
    open.onClick.Add(settings.GetComponent<SettingsPanel>(), &SettingsPanel::Open);
    auto& question =
        engine::World::Current().CreateObjectIn("QuitConfirm", scene).AddComponent<QuitConfirm>();
    question.panel = &AddQuitPanel(screen, question);
    question.closeFirst = {&settings};
}

}  // namespace aqueduct
