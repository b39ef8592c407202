// EditorTile: one cell of the editor's board, drawn flat on the screen layer.

#include "game/editor/EditorTile.h"

#include "game/board/PieceFrame.h"
#include "game/editor/PuzzleEditor.h"

namespace aqueduct {
namespace {

// Turns a level grid entry into colours, visible arms and a letter on images that already exist.
// PuzzleEditor builds the tile, sets its refs and cell, and calls Show on each refresh; a click
// goes back to the editor's TapCell with that cell. The tile keeps no copy of the entry, so a
// board change is seen at the next Show.
const glm::vec4 kGround{0.86f, 0.82f, 0.72f, 1.0f};
const glm::vec4 kRing{0.78f, 0.85f, 0.9f, 0.55f};
const glm::vec4 kCursor{1.0f, 0.86f, 0.45f, 1.0f};
const glm::vec4 kWood{0.56f, 0.38f, 0.22f, 1.0f};
const glm::vec4 kStone{0.45f, 0.46f, 0.5f, 1.0f};
const glm::vec4 kSource{0.2f, 0.5f, 0.9f, 1.0f};
const glm::vec4 kExit{0.2f, 0.68f, 0.4f, 1.0f};

glm::vec4 ColourOf(const LevelGridEntry& entry) {
    // The link type is tested before the shape, so a source or exit gets its own colour whether or
    // not its shape can turn.
    if (entry.LinkType == LinkTypeEnum::In)
        return kSource;
    if (entry.LinkType == LinkTypeEnum::Out)
        return kExit;
    return PieceFrame::Turnable(entry.ShapeType) ? kWood : kStone;
}

}  // namespace

std::string_view EditorTile::MarkOf(ShapeTypeEnum kind) {
    switch (kind) {
        case ShapeTypeEnum::Watermill:
            return "W";
        case ShapeTypeEnum::Screw:
            return "S";
        case ShapeTypeEnum::Geyser:
            return "G";
        default:
            return "";
    }
}

void EditorTile::Show(const LevelGridEntry* entry, bool ring, bool cursor) {
    if (engine::Image* back = square.get())
        back->color = cursor ? kCursor : ring ? kRing : kGround;
    // With no entry the ends stay 0, which hides the hub and the four arms below.
    PieceFrame::Ends ends = 0;
    if (entry) {
        int quarters = 0;
        PieceFrame::QuarterTurns(entry->Rotation.y, quarters);
        // The slots are those of the unturned shape; Turned then moves them by the entry's quarter
        // turns, so arm d shows the piece as it lies on the board.
        const PieceFrame::Ends slots = ring ? PieceFrame::BorderSlots(entry->ShapeType)
                                            : PieceFrame::OpenSlots(entry->ShapeType);
        ends = PieceFrame::Turned(slots, quarters);
    }
    const glm::vec4 colour = entry ? ColourOf(*entry) : kWood;
    if (engine::Image* centre = hub.get()) {
        centre->color = colour;
        centre->SetEnabled(ends != 0);
    }
    for (int d = 0; d < 4; ++d)
        if (engine::Image* arm = arms[static_cast<std::size_t>(d)].get()) {
            arm->color = colour;
            arm->SetEnabled(PieceFrame::Has(ends, d));
        }
    if (engine::ScreenText* letter = mark.get())
        letter->text = std::string(entry ? MarkOf(entry->ShapeType) : std::string_view());
}

void EditorTile::OnClick() {
    if (PuzzleEditor* owner = editor.get())
        owner->TapCell(cell);
}

}  // namespace aqueduct
