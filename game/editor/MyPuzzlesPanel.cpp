// MyPuzzlesPanel: the editor's list of the player's kept puzzles.

#include "game/editor/MyPuzzlesPanel.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/editor/MyPuzzles.h"
#include "game/editor/PuzzleEditor.h"
#include "game/editor/PuzzleSharing.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {
namespace {

// Shows the kept puzzles a page at a time and carries out the buttons of each row. No list is held
// between calls: each action builds a fresh MyPuzzles from the data folder, so what it sees is
// what the file holds. The panel's own state is the page, the slot being renamed (-1 for none) and
// the text typed so far. Actions change that state or the file and then call Show, which redraws
// the rows from both.
MyPuzzles Kept() {
    return MyPuzzles(engine::World::Current().app().persistentDataPath);
}

}  // namespace

void MyPuzzlesPanel::OnFirstFrame() {
    Close();
}

bool MyPuzzlesPanel::IsOpen() const {
    const engine::GameObject* shown = content.get();
    return shown && shown->activeSelf();
}

void MyPuzzlesPanel::Open() {
    if (engine::GameObject* shown = content.get())
        shown->SetActive(true);
    renaming_ = -1;
    Show();
}

void MyPuzzlesPanel::Close() {
    renaming_ = -1;
    if (engine::GameObject* shown = content.get())
        shown->SetActive(false);
}

void MyPuzzlesPanel::Show() {
    const MyPuzzles kept = Kept();
    const int count = static_cast<int>(kept.entries().size());
    // The last page is (count - 1) / kRows: 5 puzzles give page 1, 4 give page 0, and an empty
    // list stays at 0. Clamping here lets Page step past either end, and brings the view back when
    // a delete empties the last page.
    page_ = std::clamp(page_, 0, std::max(0, (count - 1) / kRows));
    for (int row = 0; row < kRows; ++row) {
        const int slot = SlotOf(row);
        if (engine::GameObject* line = rows[static_cast<std::size_t>(row)].get())
            line->SetActive(slot < count);
        if (engine::ScreenText* name = names[static_cast<std::size_t>(row)].get();
            name && slot < count)
            name->text = slot == renaming_ ? typed_ + "_"
                                           : kept.entries()[static_cast<std::size_t>(slot)].name;
    }
    if (engine::ScreenText* line = pageLine.get())
        line->text = count == 0 ? LanguageManager::Instance().GetTextValue("No puzzles kept yet")
                                : std::to_string(page_ + 1) + " / " +
                                      std::to_string((count + kRows - 1) / kRows);
    if (engine::GameObject* pad = keys.get())
        pad->SetActive(renaming_ >= 0);
}

void MyPuzzlesPanel::Page(int step) {
    page_ += step;
    // Turning the page drops a rename in progress without storing it.
    renaming_ = -1;
    Show();
}

void MyPuzzlesPanel::EditRow(int row) {
    PuzzleEditor* owner = editor.get();
    // Edit refuses a slot past the end or a code that does not read, and then the list stays open.
    if (owner && owner->Edit(SlotOf(row)))
        Close();
}

void MyPuzzlesPanel::ShareRow(int row) {
    const MyPuzzles kept = Kept();
    const int slot = SlotOf(row);
    if (slot >= static_cast<int>(kept.entries().size()))
        return;
    const std::string& code = kept.entries()[static_cast<std::size_t>(slot)].code;
    PuzzleSharing::Share(code + "\n" + PuzzleSharing::PuzzleLink(code));
}

void MyPuzzlesPanel::RenameRow(int row) {
    const MyPuzzles kept = Kept();
    const int slot = SlotOf(row);
    if (slot >= static_cast<int>(kept.entries().size()))
        return;
    renaming_ = slot;
    typed_ = kept.entries()[static_cast<std::size_t>(slot)].name;
    Show();
}

void MyPuzzlesPanel::DeleteRow(int row) {
    MyPuzzles kept = Kept();
    kept.Delete(SlotOf(row));
    // A delete moves later slots down by one, so a rename in progress could point at another
    // puzzle; it is dropped.
    renaming_ = -1;
    Show();
}

void MyPuzzlesPanel::Type(const std::string& text) {
    if (renaming_ < 0)
        return;
    // Control characters are left out. The unsigned cast matters: bytes of non-ASCII characters
    // are 0x80 and up, and as a signed char they would compare below a space.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= ' ' && typed_.size() < MyPuzzles::kMaxNameBytes)
            typed_ += c;
    Show();
}

// A whole character goes, however many bytes it takes.
void MyPuzzlesPanel::Erase() {
    if (renaming_ < 0 || typed_.empty())
        return;
    // Continuation bytes go first, then the lead byte below: a two-byte character loses one byte
    // in the loop and one after it.
    while (!typed_.empty() && (static_cast<unsigned char>(typed_.back()) & 0xC0u) == 0x80u)
        typed_.pop_back();
    if (!typed_.empty())
        typed_.pop_back();
    Show();
}

void MyPuzzlesPanel::ConfirmName() {
    if (renaming_ < 0)
        return;
    MyPuzzles kept = Kept();
    // Rename refuses an empty name, so confirming with nothing typed leaves the old one.
    kept.Rename(renaming_, typed_);
    renaming_ = -1;
    Show();
}

void MyPuzzlesPanel::OnFrame() {
    if (!IsOpen())
        return;
    const engine::Input& input = engine::World::Current().input();
    // Escape closes the panel only while no name is being typed; during a rename it ends just the
    // rename, further down.
    if (renaming_ < 0) {
        if (input.GetKeyUp(engine::Key::Escape))
            Close();
        return;
    }
    if (!input.typedText().empty())
        Type(input.typedText());
    if (input.GetKeyUp(engine::Key::Backspace))
        Erase();
    if (input.GetKeyUp(engine::Key::Enter))
        ConfirmName();
    if (input.GetKeyUp(engine::Key::Escape)) {
        renaming_ = -1;
        Show();
    }
}

}  // namespace aqueduct
