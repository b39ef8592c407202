// LevelScreenLayout: where the level screen keeps its controls.

#include "game/hud/LevelScreenLayout.h"

namespace aqueduct {
namespace {

// Turns each control's area into a place on the top edge (an anchor, an offset to its centre and a
// size in reference pixels), then into screen pixels. RectOf takes the answer of PlacementOf and
// hands it to the engine with the screen's scale; ReservedRects does so for each entry of kAreas.
// Nothing is kept between calls. In reference pixels only the counters' place depends on the
// screen size.
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kTopMiddle{0.5f, 1.0f};

// Steps leftwards from the restart slot: 0 for restart, 112 for undo, 224 for hint. The caption
// shares the hint's step, which keeps it centred under that slot.
float SlotOffset(LevelScreenLayout::Area area) {
    switch (area) {
        case LevelScreenLayout::Area::Undo:
            return LevelScreenLayout::kSlotSpacing;
        case LevelScreenLayout::Area::Hint:
        case LevelScreenLayout::Area::HintCaption:
            return 2.0f * LevelScreenLayout::kSlotSpacing;
        default:
            return 0.0f;
    }
}

// Reference pixels from a top corner to the outer edge of the area below the top row.
constexpr float kTopRowDepth =
    LevelScreenLayout::kButtonInset + 0.5f * LevelScreenLayout::kButtonSize;

}  // namespace

// In reference pixels a corner takes 224 + 118 = 342, so the width needed is 2 * (342 + 12 + 120)
// = 948; at a scale of 0.5 the counters fit from 474 pixels up.
bool LevelScreenLayout::CountersInTopRow(int screenWidth, int screenHeight) {
    const float scale = engine::ScreenRect::ScaleFor(screenWidth, screenHeight);
    // Centred between the corners, so the wider corner (the tool slots) decides.
    const float corner = 2.0f * kSlotSpacing + kTopRowDepth;
    const float needed = 2.0f * (corner + kGap + 0.5f * kCountersSize.x);
    return needed * scale <= static_cast<float>(screenWidth);
}

LevelScreenLayout::Placement LevelScreenLayout::PlacementOf(Area area, int screenWidth,
                                                            int screenHeight) {
    const glm::vec2 button{kButtonSize};
    switch (area) {
        case Area::Back:
            return {kTopLeft, {kButtonInset, -kButtonInset}, button};
        case Area::Restart:
        case Area::Undo:
        case Area::Hint:
            return {kTopRight, {-kButtonInset - SlotOffset(area), -kButtonInset}, button};
        case Area::HintCaption:
            return {kTopRight,
                    {-kButtonInset - SlotOffset(area), -kTopRowDepth - 0.5f * kHintCaptionSize.y},
                    kHintCaptionSize};
        case Area::Counters:
            break;
    }
    // The centre's depth is 70 in the top row, or 118 + 34 + 12 + 40 = 204 under the caption. In
    // the top row the counters end at 70 + 40 = 110, above the caption's upper edge at 118.
    const float below = CountersInTopRow(screenWidth, screenHeight)
                            ? kButtonInset
                            : kTopRowDepth + kHintCaptionSize.y + kGap + 0.5f * kCountersSize.y;
    return {kTopMiddle, {0.0f, -below}, kCountersSize};
}

engine::ScreenRect::Rect LevelScreenLayout::RectOf(Area area, int screenWidth, int screenHeight) {
    const Placement placement = PlacementOf(area, screenWidth, screenHeight);
    engine::ScreenRect::Rect screen;
    screen.max = {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    return engine::ScreenRect::Place(placement.anchor, placement.anchor, placement.offset,
                                     placement.size, glm::vec2(0.5f), screen,
                                     engine::ScreenRect::ScaleFor(screenWidth, screenHeight));
}

std::vector<engine::ScreenRect::Rect> LevelScreenLayout::ReservedRects(int screenWidth,
                                                                       int screenHeight) {
    std::vector<engine::ScreenRect::Rect> rects;
    for (const Area area : kAreas)
        rects.push_back(RectOf(area, screenWidth, screenHeight));
    return rects;
}

}  // namespace aqueduct
