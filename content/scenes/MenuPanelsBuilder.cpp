// MenuPanelsBuilder: the menu's settings button and panel, and the question before quitting.

#include "content/scenes/MenuPanelsBuilder.h"

#include <string>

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
#include "game/localization/LocalizedScreenText.h"
#include "game/menu/MenuLayout.h"
#include "game/menu/QuitConfirm.h"
#include "game/menu/SettingsEntries.h"
#include "game/menu/SettingsPanel.h"
#include "game/progress/ProgressTransfer.h"

namespace aqueduct {
namespace {

using menu::MenuSprites;
using P = ScreenParts;

// Rows a fingertip apart on the smallest phone (90 reference pixels make 45 CSS pixels there).
constexpr float kRowHeight = 90.0f;
constexpr float kCardWidth = 620.0f;
// With the progress rows the card takes 704 reference pixels: it fits a landscape screen (720)
// whole, so its rows stay a fingertip apart.
constexpr float kTitleBand = 80.0f;
constexpr float kBottomPadding = 12.0f;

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
    rect.offset = {-MenuLayout::kSettingsInset, MenuLayout::kSettingsInset};
    rect.size = glm::vec2(MenuLayout::kSettingsSize);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = MenuSprites::IconPicture(MenuSprites::Icon::Settings, false);
    ScreenButtonPress::Add(object, glm::vec4(1.0f), 0.0f,
                           MenuSprites::IconPicture(MenuSprites::Icon::Settings, true));
    return object.AddComponent<engine::ScreenButton>();
}

// One row: the entry's label on the left, its value on a button on the right.
void AddRow(engine::GameObject& card, SettingsPanel& panel, std::size_t index, float y) {
    const SettingsPanel::Entry& entry = panel.entries[index];
    engine::GameObject& label = P::Child("Label_" + entry.labelKey, card);
    P::Place(label, {-120.0f, y}, {300.0f, 56.0f});
    P::Line(label, entry.labelKey, 30.0f).align = engine::TextAlign::Left;
    // The value is the entry's to say, not a key: the panel sets the button's caption.
    engine::ScreenButton& button =
        P::Button(card, "Setting_" + entry.labelKey, {160.0f, y}, {240.0f, 64.0f}, P::kNoCaption);
    engine::GameObject& caption = button.transform().GetChild(1)->gameObject();
    button.onClick.Add(
        &panel, [&panel, index] { panel.Press(index); }, panel.Life());
    panel.rows.push_back(
        {label.GetComponent<LocalizedScreenText>(), caption.GetComponent<engine::ScreenText>()});
}

// Where the platform hands files to the player, the progress rows follow the entries. The card
// closes with the cross in its top right corner (and the back key), so that with the progress
// rows it still fits a landscape phone's height.
engine::GameObject& AddSettingsPanel(engine::GameObject& screen, engine::ScreenButton& open) {
    engine::GameObject& cover = Cover("SettingsPanel", screen);
    auto& panel = cover.AddComponent<SettingsPanel>();
    panel.entries = SettingsEntries::Standard();
    const float rows = static_cast<float>(panel.entries.size());
    const bool files = ProgressTransfer::Offered();
    const float height = kTitleBand + rows * kRowHeight +
                         (files ? ProgressSettingsBuilder::kHeight : 0.0f) + kBottomPadding;
    const float top = height * 0.5f;
    engine::GameObject& card = P::Card("Card", cover, {0.0f, 0.0f}, {kCardWidth, height});
    engine::GameObject& title = P::Child("Title", card);
    P::Place(title, {0.0f, top - 42.0f}, {440.0f, 56.0f});
    P::Line(title, "Settings", 40.0f).bold = true;
    for (std::size_t i = 0; i < panel.entries.size(); ++i)
        AddRow(card, panel, i,
               top - kTitleBand - 0.5f * kRowHeight - kRowHeight * static_cast<float>(i));
    if (files)
        ProgressSettingsBuilder::Build(screen, card, top - kTitleBand - kRowHeight * rows, open);
    engine::ScreenButton& close =
        P::Button(card, "SettingsCloseButton", {0.5f * kCardWidth - 50.0f, top - 45.0f},
                  {60.0f, 60.0f}, P::kNoCaption);
    close.transform().GetChild(1)->gameObject().GetComponent<engine::ScreenText>()->text = "✕";
    close.onClick.Add(&panel, &SettingsPanel::Close);
    cover.SetActive(false);
    return cover;
}

engine::GameObject& AddQuitPanel(engine::GameObject& screen, QuitConfirm& question) {
    engine::GameObject& cover = Cover("QuitPanel", screen);
    engine::GameObject& card = P::Card("Card", cover, {0.0f, 0.0f}, {560.0f, 240.0f});
    engine::GameObject& line = P::Child("Question", card);
    P::Place(line, {0.0f, 50.0f}, {520.0f, 56.0f});
    P::Line(line, "Quit the game?", 38.0f).bold = true;
    P::Button(card, "QuitYesButton", {-125.0f, -50.0f}, {210.0f, 70.0f}, "Yes")
        .onClick.Add(&question, &QuitConfirm::OnClickYes);
    P::Button(card, "QuitNoButton", {125.0f, -50.0f}, {210.0f, 70.0f}, "No", P::kGrey)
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
    if (engine::Transform* quick = screen.transform().Find("QuickPlayPanel/Content"))
        question.closeFirst.emplace_back(&quick->gameObject());
}

}  // namespace aqueduct
