#pragma once

#include <array>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenText.h"
#include "game/board/LevelAsset.h"

namespace aqueduct {

class PuzzleEditor;

// One cell of the editor's board, drawn flat on the screen layer: a square, and the piece seen
// from above as a hub with an arm towards each open end (wood for the pieces that turn, stone
// for the fixed ones, blue for the source, green for the exit), with a letter for the watermill,
// the screw and the geyser. A tap on it is the editor's tap on that cell.
class EditorTile : public engine::Component {
  public:
    engine::Ref<PuzzleEditor> editor;
    glm::ivec2 cell{0};
    engine::Ref<engine::Image> square;
    engine::Ref<engine::Image> hub;
    std::array<engine::Ref<engine::Image>, 4> arms;
    engine::Ref<engine::ScreenText> mark;

    // Shows the entry (none: an empty cell of the ring), marked when the cursor is on it.
    void Show(const LevelGridEntry* entry, bool ring, bool cursor);
    void OnClick();

    static std::string_view MarkOf(ShapeTypeEnum kind);
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
