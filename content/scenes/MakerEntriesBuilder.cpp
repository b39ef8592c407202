// MakerEntriesBuilder: the menu's "Make a puzzle" and "Enter a code" buttons and the code panel.

#include "content/scenes/MakerEntriesBuilder.h"

#include "content/scenes/KeyPadBuilder.h"
#include "content/scenes/ScreenButtonPress.h"
#include "content/scenes/ScreenParts.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/board/Tags.h"
#include "game/editor/CodeEntryPanel.h"
#include "game/flow/LevelLoader.h"

namespace aqueduct {
namespace {

// Builds two pill buttons for the menu's top right corner and the full-screen panel for typing a
// code. The work is split in two calls: Build makes both pills and returns the "Enter a code" one,
// and BuildPanel later makes the panel and connects that pill to it. The gap lets the caller add
// other buttons before the panel. Inside the panel the key pad and the Open and Close buttons all
// call the same CodeEntryPanel component, which is given the two text lines.
const glm::vec4 kPill{1.0f, 1.0f, 1.0f, 0.82f};

// A white pill in the upper right corner, under the menu's corner buttons; the two stand a
// fingertip apart on the smallest screens (104 reference pixels make 46 CSS pixels on a phone
// held sideways, the page's landscape canvas).
engine::ScreenButton& CornerPill(engine::GameObject& screen, const std::string& name,
                                 const std::string& key, float y) {
    engine::GameObject& object = ScreenParts::Child(name, screen);
    auto& rect = ScreenParts::Place(object, {-122.0f, y}, {224.0f, 56.0f});
    // Both anchors sit on the top right corner, so the size stays fixed and negative offsets lead
    // left and down into the screen. They are set after Place so that these values are the ones
    // that stay.
    rect.anchorMin = rect.anchorMax = {1.0f, 1.0f};
    auto& image = object.AddComponent<engine::Image>();
    image.color = kPill;
    image.cornerRadius = 24.0f;
    ScreenButtonPress::Add(object, {0.75f, 0.87f, 1.0f, 1.0f}, image.cornerRadius);
    engine::GameObject& label = ScreenParts::Child("Title", object);
    ScreenParts::Stretch(label);
    ScreenParts::Line(label, key, 24.0f, {0.1f, 0.3f, 0.5f, 1.0f}).bold = true;
    return object.AddComponent<engine::ScreenButton>();
}

// No text or localisation key is set here: the lines start without words, and the panel receives
// their addresses.
engine::ScreenText& TextLine(engine::GameObject& card, const std::string& name, glm::vec2 at,
                             glm::vec2 size, float fontSize) {
    engine::GameObject& object = ScreenParts::Child(name, card);
    ScreenParts::Place(object, at, size);
    auto& text = object.AddComponent<engine::ScreenText>();
    text.fontSize = fontSize;
    text.color = ScreenParts::kInk;
    return text;
}

CodeEntryPanel& AddCodePanel(engine::GameObject& screen) {
    engine::GameObject& holder = ScreenParts::Child("CodeEntryPanel", screen);
    ScreenParts::Stretch(holder);
    // The component sits on the holder while all that is drawn hangs under Content, so Content can
    // be switched off without switching off the component.
    auto& panel = holder.AddComponent<CodeEntryPanel>();
    engine::GameObject& content = ScreenParts::Child("Content", holder);
    ScreenParts::Stretch(content);
    // The dimmed cover takes the taps meant for the menu behind it.
    content.AddComponent<engine::Image>().color = {0.1f, 0.14f, 0.2f, 0.45f};
    engine::GameObject& card = ScreenParts::Card("Card", content, {0.0f, 0.0f}, {860.0f, 600.0f});
    engine::GameObject& title = ScreenParts::Child("Title", card);
    ScreenParts::Place(title, {0.0f, 250.0f}, {600.0f, 56.0f});
    ScreenParts::Line(title, "Enter a code", 40.0f).bold = true;
    panel.codeLine = &TextLine(card, "Code", {0.0f, 180.0f}, {820.0f, 48.0f}, 30.0f);
    panel.problemLine = &TextLine(card, "Problem", {0.0f, 128.0f}, {820.0f, 40.0f}, 18.0f);
    // Replaces the ink colour that TextLine has just set.
    panel.problemLine->color = {0.7f, 0.2f, 0.15f, 1.0f};
    // These lambdas outlive this function. Capturing by reference works because panel refers to
    // the component itself, not to a local object, so they hold for as long as the component does.
    KeyPadBuilder::Build(card, {0.0f, -40.0f}, &panel,
                         {[&panel](const std::string& c) { panel.Type(c); },
                          [&panel] { panel.Erase(); }, [&panel] { panel.OpenCode(); }});
    ScreenParts::Button(card, "CodeOpenButton", {0.0f, -240.0f}, {220.0f, 64.0f}, "Open")
        .onClick.Add(&panel, &CodeEntryPanel::OpenCode);
    ScreenParts::Button(card, "CodeCloseButton", {386.0f, 256.0f}, {60.0f, 60.0f},
                        ScreenParts::kNoCaption)
        .onClick.Add(&panel, &CodeEntryPanel::Close);
    // The close button was added just above, so it is the card's last child, and its child 1 is
    // the caption. Adding anything to the card between the two statements would put the cross on
    // the wrong object.
    card.transform()
        .GetChild(card.transform().childCount() - 1)
        ->GetChild(1)
        ->gameObject()
        .GetComponent<engine::ScreenText>()
        ->text = "✕";
    panel.content = &content;
    return panel;
}

}  // namespace

engine::ScreenButton& MakerEntriesBuilder::Build(engine::GameObject& screen) {
    engine::ScreenButton& make = CornerPill(screen, "MakePuzzleButton", "Make a puzzle", -158.0f);
    // The loader is looked up at the moment of the tap, not now. With no loader, or with a scene
    // switch already under way, the tap does nothing.
    make.onClick.Add(&make, [] {
        LevelLoader* loader = LevelLoader::Instance.get();
        if (loader && !loader->SwitchUnderWay())
            loader->OpenScene(Tags::SCENE_EDITOR);
    });
    // The pills lie 104 apart (-158 to -262); at 56 high each, that leaves 48 free between them.
    return CornerPill(screen, "EnterCodeButton", "Enter a code", -262.0f);
}

void MakerEntriesBuilder::BuildPanel(engine::GameObject& screen, engine::ScreenButton& enter) {
    CodeEntryPanel& panel = AddCodePanel(screen);
    enter.onClick.Add(&panel, &CodeEntryPanel::Open);
}

}  // namespace aqueduct
