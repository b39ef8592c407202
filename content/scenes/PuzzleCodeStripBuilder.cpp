// PuzzleCodeStripBuilder: the strip under the game-over dialog with the puzzle's code.

#include "content/scenes/PuzzleCodeStripBuilder.h"

#include <algorithm>

#include "content/scenes/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/editor/PuzzleCodeStrip.h"
#include "game/localization/TextRoom.h"

namespace aqueduct {

// As wide as the dialog, its buttons as wide as their longest caption in any language needs at
// the player's text size, the code in the room left of them.
void PuzzleCodeStripBuilder::Build(engine::GameObject& dialogContent, glm::vec2 dialogSize) {
    const float scale = ScreenParts::TextScale();
    const glm::vec2 button{
        std::max(104.0f * scale, TextRoom::LongestWidth({"Copy", "Share"}, 28.0f, true) + 24.0f),
        56.0f * scale};
    const float codeWidth = dialogSize.x - 2.0f * button.x - 3.0f * 16.0f - 16.0f;
    const float codeHeight = std::max(80.0f * scale, TextRoom::HeightOfLines(22.0f, 2));
    const glm::vec2 size{dialogSize.x, std::max(96.0f * scale, codeHeight + 16.0f)};
    // Under the dialog, a gap of 12 below it.
    const float top = -0.5f * dialogSize.y - 12.0f;
    engine::GameObject& strip =
        ScreenParts::Card("PuzzleCodeStrip", dialogContent, {0.0f, top - 0.5f * size.y}, size);
    // It stands outside the dialog on purpose; the dialog makes the room for it.
    strip.GetComponent<engine::ScreenRect>()->keepInside = false;
    // The strip's keeper lives on the dialog, which stays switched on while its content is
    // hidden, so that it hears the win.
    auto& component =
        dialogContent.transform().parent()->gameObject().AddComponent<PuzzleCodeStrip>();
    component.strip = &strip;
    component.room = 12.0f + size.y;
    const float left = -0.5f * size.x + 16.0f;
    engine::GameObject& code = ScreenParts::Child("Code", strip);
    ScreenParts::Place(code, {left + 0.5f * codeWidth, 0.0f}, {codeWidth, codeHeight});
    auto& text = code.AddComponent<engine::ScreenText>();
    text.fontSize = 22.0f;
    text.color = ScreenParts::kInk;
    component.codeLine = &text;
    const float shareX = 0.5f * size.x - 16.0f - 0.5f * button.x;
    ScreenParts::Button(strip, "CopyCodeButton", {shareX - button.x - 16.0f, 0.0f}, button, "Copy")
        .onClick.Add(&component, &PuzzleCodeStrip::OnCopy);
    engine::ScreenButton& share =
        ScreenParts::Button(strip, "ShareResultButton", {shareX, 0.0f}, button, "Share");
    share.onClick.Add(&component, &PuzzleCodeStrip::OnShare);
    component.shareButton = &share.gameObject();
}

}  // namespace aqueduct
