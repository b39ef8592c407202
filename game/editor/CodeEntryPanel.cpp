// CodeEntryPanel: the menu's "Enter a code" panel.

#include "game/editor/CodeEntryPanel.h"

#include <cctype>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/codes/CodeText.h"
#include "game/codes/PuzzleCode.h"
#include "game/flow/LevelLoader.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {

// Collects a puzzle code from the keyboard or the panel's keys and starts the board it holds.
// OnFrame passes input to Type, Erase and OpenCode while the panel is open; they change the typed
// code or the problem text, and Show redraws both lines. The panel starts hidden, and closing it
// keeps the typed code for the next Open. Once a board has started, started_ stays set and the
// panel no longer opens.
void CodeEntryPanel::OnFirstFrame() {
    Close();
}

bool CodeEntryPanel::IsOpen() const {
    const engine::GameObject* shown = content.get();
    return shown && shown->activeSelf();
}

void CodeEntryPanel::Open() {
    if (started_)
        return;
    if (engine::GameObject* shown = content.get())
        shown->SetActive(true);
    problem_.clear();
    Show();
}

void CodeEntryPanel::Close() {
    if (engine::GameObject* shown = content.get())
        shown->SetActive(false);
}

// Letters, digits and dashes are taken (a pasted code may bring blanks and line ends too).
void CodeEntryPanel::Type(const std::string& text) {
    // The limit is checked for each character, so a long paste is cut at 480 and skipped
    // characters take no room: "ab 1" becomes "AB1". The casts matter because isalnum and toupper
    // are undefined for negative values.
    for (const char c : text)
        if ((std::isalnum(static_cast<unsigned char>(c)) || c == '-') &&
            typed_.size() < kLongestCode)
            typed_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    problem_.clear();
    Show();
}

void CodeEntryPanel::Erase() {
    if (!typed_.empty())
        typed_.pop_back();
    problem_.clear();
    Show();
}

void CodeEntryPanel::Show() {
    // The underscore marks the typing place on screen only; it never enters typed_.
    if (engine::ScreenText* line = codeLine.get())
        line->text = typed_ + "_";
    if (engine::ScreenText* line = problemLine.get())
        line->text = problem_;
}

// The reason stays in English, as the command line gives it; the line before it is the
// player's language.
void CodeEntryPanel::OpenCode() {
    LevelLoader* loader = LevelLoader::Instance.get();
    if (started_ || !loader || loader->SwitchUnderWay())
        return;
    std::string error;
    const auto opened = PuzzleCode::Open(typed_, error);
    if (!opened) {
        problem_ =
            LanguageManager::Instance().GetTextValue("This code cannot be opened") + ": " + error;
        Show();
        return;
    }
    // Set before the loader is called, so another Enter or key press cannot start the puzzle
    // twice.
    started_ = true;
    loader->StartMadePuzzle(opened->level, LevelLoader::PlayKind::Code, CodeText::Tidy(typed_));
    Close();
}

void CodeEntryPanel::OnFrame() {
    if (!IsOpen())
        return;
    const engine::Input& input = engine::World::Current().input();
    // Text comes before Enter, so a code pasted in the same frame is complete when it is opened.
    if (!input.typedText().empty())
        Type(input.typedText());
    if (input.GetKeyUp(engine::Key::Backspace))
        Erase();
    if (input.GetKeyUp(engine::Key::Enter))
        OpenCode();
}

}  // namespace aqueduct
