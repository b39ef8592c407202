#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/ScreenRect.h"

namespace aqueduct {

// Where the level screen keeps its controls, in one place: the back button in the top left
// corner, a row of three tool slots in the top right corner (restart, undo and hint) with the
// hint's caption under its slot, and the counters' area in the top middle, or under the top row
// and the caption where the screen is too narrow for all three side by side. The scene builder
// places the buttons by these areas; the camera director frames the board clear of all of them,
// slots not yet filled included.
class LevelScreenLayout {
  public:
    enum class Area { Back, Restart, Undo, Hint, HintCaption, Counters };

    // An area as a screen element places it: anchors, offset and size in reference pixels.
    struct Placement {
        glm::vec2 anchor{0.5f};
        glm::vec2 offset{0.0f};
        glm::vec2 size{0.0f};
    };

    static constexpr float kButtonSize = 96.0f;
    static constexpr float kButtonInset = 70.0f;  // from the corner to a button's centre
    static constexpr float kSlotSpacing = 112.0f;
    static constexpr glm::vec2 kCountersSize{240.0f, 80.0f};
    static constexpr glm::vec2 kHintCaptionSize{300.0f, 34.0f};
    static constexpr float kGap = 12.0f;  // between areas, and between the board and an area

    static constexpr Area kAreas[] = {Area::Back, Area::Restart,     Area::Undo,
                                      Area::Hint, Area::HintCaption, Area::Counters};

    static Placement PlacementOf(Area area, int screenWidth, int screenHeight);
    // The area on a screen of that size, in pixels with the origin at the bottom left.
    static engine::ScreenRect::Rect RectOf(Area area, int screenWidth, int screenHeight);
    static std::vector<engine::ScreenRect::Rect> ReservedRects(int screenWidth, int screenHeight);
    // Whether the counters fit between the corner buttons on a screen of that size.
    static bool CountersInTopRow(int screenWidth, int screenHeight);
};

}  // namespace aqueduct
