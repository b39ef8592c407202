// PuzzleCodeStripBuilder: the strip under the game-over dialog with the puzzle's code.

#include "content/scenes/PuzzleCodeStripBuilder.h"

#include "content/scenes/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/editor/PuzzleCodeStrip.h"

namespace aqueduct {

void PuzzleCodeStripBuilder::Build(engine::GameObject& dialogContent) {
    // Under the dialog's 480 reference pixels, a gap of 12 below them.
    constexpr float kTop = -252.0f;
    constexpr glm::vec2 kSize{640.0f, 96.0f};
    engine::GameObject& strip =
        ScreenParts::Card("PuzzleCodeStrip", dialogContent, {0.0f, kTop - 0.5f * kSize.y}, kSize);
    // It stands outside the dialog on purpose; the dialog makes the room for it.
    strip.GetComponent<engine::ScreenRect>()->keepInside = false;
    // The strip's keeper lives on the dialog, which stays switched on while its content is
    // hidden, so that it hears the win.
    auto& component =
        dialogContent.transform().parent()->gameObject().AddComponent<PuzzleCodeStrip>();
    component.strip = &strip;
    component.room = -kTop - 240.0f + kSize.y;
    engine::GameObject& code = ScreenParts::Child("Code", strip);
    ScreenParts::Place(code, {-122.0f, 0.0f}, {360.0f, 80.0f});
    auto& text = code.AddComponent<engine::ScreenText>();
    text.fontSize = 22.0f;
    text.color = ScreenParts::kInk;
    component.codeLine = &text;
    ScreenParts::Button(strip, "CopyCodeButton", {136.0f, 0.0f}, {104.0f, 56.0f}, "Copy")
        .onClick.Add(&component, &PuzzleCodeStrip::OnCopy);
    engine::ScreenButton& share =
        ScreenParts::Button(strip, "ShareResultButton", {256.0f, 0.0f}, {104.0f, 56.0f}, "Share");
    share.onClick.Add(&component, &PuzzleCodeStrip::OnShare);
    component.shareButton = &share.gameObject();
}

}  // namespace aqueduct
