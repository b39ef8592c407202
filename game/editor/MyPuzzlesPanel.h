#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"

namespace aqueduct {

class PuzzleEditor;

// The editor's list of the player's kept puzzles (MyPuzzles), a page of rows at a time: each
// row its name and the buttons to edit, share (its code), rename and delete it. Renaming takes
// typed text (or the panel's keys) in place of the row's name until Enter or the OK key; Escape
// or the close button leaves it as it was.
class MyPuzzlesPanel : public engine::Component {
  public:
    static constexpr int kRows = 4;

    engine::Ref<engine::GameObject> content;
    engine::Ref<PuzzleEditor> editor;
    std::vector<engine::Ref<engine::GameObject>> rows;
    std::vector<engine::Ref<engine::ScreenText>> names;
    engine::Ref<engine::ScreenText> pageLine;
    engine::Ref<engine::GameObject> keys;  // the keys shown while a name is typed

    bool IsOpen() const;
    void Open();
    void Close();
    void Page(int step);
    void EditRow(int row);
    void ShareRow(int row);
    void RenameRow(int row);
    void DeleteRow(int row);
    // What typing a name does: a character more, one less, done.
    void Type(const std::string& text);
    void Erase();
    void ConfirmName();

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Show();
    int SlotOf(int row) const { return page_ * kRows + row; }

    int page_ = 0;
    int renaming_ = -1;  // the slot whose name is being typed
    std::string typed_;
};

}  // namespace aqueduct
