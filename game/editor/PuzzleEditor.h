#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenText.h"
#include "game/editor/EditorBoard.h"

namespace aqueduct {

class EditorTile;
class MyPuzzlesPanel;

// The puzzle editor's screen: the board drawn flat (EditorTile), the tools a tap on a cell uses
// (place: the next kind of piece, turn: a quarter turn, remove; source and exit: a cell of the
// ring), the size, the mode, and the verdict of the solver with the allowance it sets. "Test"
// plays the board in the level scene, which comes back here; "Shuffle" turns the pieces at
// random; "Save" keeps it under My puzzles; "Share" hands on its code. The keys do what taps do:
// the arrows move a cursor over the cells, Space or Enter taps the cell under it, Backspace
// empties it, and the letters P, T, X, S and E choose the tools.
class PuzzleEditor : public engine::Component {
  public:
    enum class Tool { Place = 0, Turn = 1, Remove = 2, Source = 3, Exit = 4 };
    static constexpr int kTools = 5;
    // The board area on the screen, in reference pixels, and the largest cell in it.
    static constexpr float kBoardArea = 560.0f;
    static constexpr float kLargestCell = 72.0f;

    engine::Ref<engine::GameObject> boardHolder;  // the tiles are made under it
    engine::Ref<engine::ScreenText> status;
    engine::Ref<engine::ScreenText> sizeLine;
    engine::Ref<engine::ScreenText> codeLine;
    std::vector<engine::Ref<engine::Image>> toolImages;
    std::vector<engine::Ref<engine::Image>> modeImages;
    engine::Ref<MyPuzzlesPanel> puzzles;

    // Told after every change of the board: its layout (as the level scene's event line gives
    // it), the fewest turns that win it (-1: none), its mode and its limit.
    engine::Event<std::string, int, GameModesEnum, int> PuzzleEditedEvent{
        "PuzzleEditedEvent", {"layout", "turns", "mode", "allowance"}};
    // Told when the board is kept under My puzzles, with its place there and its code.
    engine::Event<int, std::string> PuzzleKeptEvent{"PuzzleKeptEvent", {"slot", "code"}};

    const EditorBoard& board() const { return board_; }
    Tool tool() const { return tool_; }
    int slot() const { return slot_; }

    void TapCell(glm::ivec2 cell);
    void ChooseTool(int tool);
    void ChooseMode(int mode);
    void Resize(int moreCols, int moreRows);
    void Test();
    void Shuffle();
    void Clear();
    void Save();
    void Share();
    void OpenPuzzles();
    void Back();
    // Opens a kept puzzle for editing (from My puzzles); false when its code does not read.
    bool Edit(int slot);

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void BuildTiles();
    void Edited();
    void Refresh();
    void Say(const std::string& text);
    void Keys();
    std::string VerdictText() const;

    EditorBoard board_;
    Tool tool_ = Tool::Place;
    glm::ivec2 cursor_{0, 0};
    int slot_ = -1;
    int shuffles_ = 0;
    std::vector<engine::Ref<EditorTile>> tiles_;
    glm::ivec2 builtSize_{0};
};

}  // namespace aqueduct
