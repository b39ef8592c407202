#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"

namespace aqueduct {

// The menu's "Enter a code" panel: the code as it is typed (on the keyboard, pasted, or on the
// panel's own keys), and "Open", which plays the board the code holds or says plainly why it
// cannot (mistyped, from a later game, no way to win ...). Enter opens, Backspace takes the
// last character back.
class CodeEntryPanel : public engine::Component {
  public:
    // A 16 x 16 board of every kind of piece, with its dashes, fits.
    static constexpr std::size_t kLongestCode = 480;

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::ScreenText> codeLine;
    engine::Ref<engine::ScreenText> problemLine;

    const std::string& typed() const { return typed_; }
    bool IsOpen() const;
    void Open();
    void Close();
    void Type(const std::string& text);
    void Erase();
    // Opens the code's board, or tells why it cannot be opened.
    void OpenCode();

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Show();

    std::string typed_;
    std::string problem_;
    bool started_ = false;
};

}  // namespace aqueduct
