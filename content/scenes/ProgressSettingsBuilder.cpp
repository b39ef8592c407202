// ProgressSettingsBuilder: the menu's settings, with the progress carried as a file.

#include "content/scenes/ProgressSettingsBuilder.h"

#include <string>

#include "content/scenes/ScreenButtonPress.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/menu/ProgressSettings.h"
#include "game/progress/ProgressTransfer.h"

namespace aqueduct {
namespace {

constexpr glm::vec4 kInk{0.1f, 0.3f, 0.5f, 1.0f};
constexpr glm::vec4 kCard{0.97f, 0.96f, 0.92f, 1.0f};
constexpr glm::vec4 kChoice{0.36f, 0.62f, 0.86f, 1.0f};

engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
    return engine::World::Current().CreateObject(name, &parent.transform());
}

engine::ScreenRect& Place(engine::GameObject& object, glm::vec2 offset, glm::vec2 size) {
    auto& rect = object.AddComponent<engine::ScreenRect>();
    rect.offset = offset;
    rect.size = size;
    return rect;
}

void Stretch(engine::GameObject& object) {
    auto& rect = object.AddComponent<engine::ScreenRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
}

engine::ScreenText& Caption(engine::GameObject& button, const std::string& text, float fontSize,
                            glm::vec4 colour) {
    engine::GameObject& caption = Child("Caption", button);
    Stretch(caption);
    auto& label = caption.AddComponent<engine::ScreenText>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = colour;
    return label;
}

// A rounded button with its press feel; its caption is made by the caller.
engine::ScreenButton& Button(engine::GameObject& parent, const std::string& name, glm::vec2 offset,
                             glm::vec2 size, glm::vec4 colour) {
    engine::GameObject& object = Child(name, parent);
    Place(object, offset, size);
    auto& image = object.AddComponent<engine::Image>();
    image.color = colour;
    image.cornerRadius = size.y * 0.5f;
    ScreenButtonPress::Add(object, glm::vec4(glm::vec3(colour) * 0.75f, 1.0f), image.cornerRadius);
    return object.AddComponent<engine::ScreenButton>();
}

void AddChoice(engine::GameObject& card, ProgressSettings& settings, const char* key, float y,
               void (ProgressSettings::*action)()) {
    engine::ScreenButton& button =
        Button(card, std::string("Setting_") + key, {0.0f, y}, {280.0f, 64.0f}, kChoice);
    button.onClick.Add(&settings, action);
    settings.captions.emplace_back(&Caption(button.gameObject(), key, 26.0f, glm::vec4(1.0f)), key);
}

engine::GameObject& AddPanel(engine::GameObject& screen, ProgressSettings& settings) {
    engine::GameObject& panel = Child("SettingsPanel", screen);
    Stretch(panel);
    panel.AddComponent<engine::Image>().color = {0.1f, 0.14f, 0.2f, 0.45f};
    engine::GameObject& card = Child("Card", panel);
    Place(card, {0.0f, 0.0f}, {340.0f, 320.0f});
    auto& background = card.AddComponent<engine::Image>();
    background.color = kCard;
    background.cornerRadius = 28.0f;

    AddChoice(card, settings, "Export progress", 60.0f, &ProgressSettings::ExportProgress);
    AddChoice(card, settings, "Import progress", -20.0f, &ProgressSettings::ImportProgress);
    engine::GameObject& line = Child("SettingsMessage", card);
    Place(line, {0.0f, -95.0f}, {320.0f, 40.0f});
    auto& message = line.AddComponent<engine::ScreenText>();
    message.fontSize = 17.0f;
    message.color = kInk;
    settings.message = &message;

    engine::ScreenButton& close = Button(card, "SettingsCloseButton", {130.0f, 120.0f},
                                         {48.0f, 48.0f}, {0.62f, 0.64f, 0.68f, 1.0f});
    close.onClick.Add(&settings, &ProgressSettings::Close);
    Caption(close.gameObject(), "✕", 26.0f, glm::vec4(1.0f));
    panel.SetActive(false);
    return panel;
}

}  // namespace

// The transfer sits on the settings' own object, which stays on while the panel comes and
// goes: a file the player picks after closing the panel is still taken.
void ProgressSettingsBuilder::Build(engine::GameObject& screen) {
    engine::GameObject& holder = Child("Settings", screen);
    Stretch(holder);
    auto& settings = holder.AddComponent<ProgressSettings>();
    settings.transfer = &holder.AddComponent<ProgressTransfer>();

    engine::ScreenButton& open =
        Button(holder, "SettingsButton", {0.0f, 0.0f}, {64.0f, 48.0f}, {1.0f, 1.0f, 1.0f, 0.75f});
    auto& rect = *open.gameObject().GetComponent<engine::ScreenRect>();
    rect.anchorMin = rect.anchorMax = {1.0f, 0.0f};
    rect.offset = {-56.0f, 44.0f};
    open.onClick.Add(&settings, &ProgressSettings::Open);
    Caption(open.gameObject(), "⚙", 30.0f, kInk);
    settings.panel = &AddPanel(holder, settings);
}

}  // namespace aqueduct
