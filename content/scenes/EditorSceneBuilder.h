#pragma once

namespace engine {
class Scene;
}

namespace aqueduct {

// "PuzzleEditor", the scene where players make boards of their own: the board drawn flat on the
// left ("EditorTile_<x>_<z>", the ring's cells at -1 and at the size), and on the right the size
// ("EditorColsLess", "EditorColsMore", "EditorRowsLess", "EditorRowsMore"), the tools
// ("EditorTool_<n>": place, turn, remove, source, exit), the modes ("EditorMode_<n>"), the
// solver's verdict, and "EditorTestButton", "EditorShuffleButton", "EditorClearButton",
// "EditorSaveButton", "EditorShareButton", "EditorPuzzlesButton" and "EditorBackButton". The
// list of kept puzzles ("MyPuzzlesPanel": rows "PuzzleRow_<n>" with "PuzzleEdit_<n>",
// "PuzzleShare_<n>", "PuzzleRename_<n>", "PuzzleDelete_<n>") covers it while it is open.
class EditorSceneBuilder {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace aqueduct
