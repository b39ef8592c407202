// KeyPadBuilder: a pad of keys on the screen layer for typing without a keyboard.

#include "content/scenes/KeyPadBuilder.h"

#include "content/scenes/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenText.h"

namespace aqueduct {
namespace {

constexpr float kKey = 54.0f;
constexpr float kPitch = 60.0f;
const char* const kRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

engine::ScreenButton& Key(engine::GameObject& pad, const std::string& name,
                          const std::string& caption, glm::vec2 at, float width) {
    engine::ScreenButton& button =
        ScreenParts::Button(pad, name, at, {width, kKey}, ScreenParts::kNoCaption);
    button.gameObject()
        .transform()
        .GetChild(1)
        ->gameObject()
        .GetComponent<engine::ScreenText>()
        ->text = caption;
    return button;
}

}  // namespace

engine::GameObject& KeyPadBuilder::Build(engine::GameObject& parent, glm::vec2 offset,
                                         const void* owner, const Actions& actions) {
    engine::GameObject& pad = ScreenParts::Child("KeyPad", parent);
    ScreenParts::Place(pad, offset, {10.0f * kPitch, 4.0f * kPitch});
    for (int row = 0; row < 4; ++row) {
        const std::string keys = kRows[row];
        const float left = -0.5f * kPitch * static_cast<float>(keys.size() - 1) -
                           (row == 3 ? 1.5f * kPitch : 0.0f);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string c(1, keys[i]);
            const glm::vec2 at{left + kPitch * static_cast<float>(i), 1.5f * kPitch - kPitch * row};
            auto type = actions.type;
            Key(pad, "Key_" + c, c, at, kKey).onClick.Add(owner, [type, c] { type(c); });
        }
    }
    const float y = -1.5f * kPitch;
    auto type = actions.type;
    Key(pad, "Key_Space", "␣", {2.5f * kPitch, y}, kKey).onClick.Add(owner, [type] { type(" "); });
    Key(pad, "Key_Erase", "⌫", {3.5f * kPitch, y}, kKey).onClick.Add(owner, actions.erase);
    Key(pad, "Key_OK", "OK", {4.6f * kPitch, y}, 1.2f * kKey).onClick.Add(owner, actions.confirm);
    return pad;
}

}  // namespace aqueduct
