#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace aqueduct {

// Where the menu keeps its parts on a screen of a given shape, in view units: world units across
// the menu's resting view from the middle of the screen (x right, y up). A landscape screen shows
// the chapter island wide, its numerals in one row under it; a portrait one (narrower than high)
// shows it in rows of three, framed to the screen's width, with the corner buttons at the top,
// the chapter arrows at the island's sides and the numerals in two rows above the settings
// button. The screen layer's own corners are kept free: the daily puzzle and quick play at the
// top left, making a puzzle and entering a code at the top right (under the corner buttons), the
// settings button at the bottom right.
class MenuLayout {
  public:
    // The portrait view is this wide either side of its middle, and at least this high.
    static constexpr float kPortraitHalfWidth = 5.0f;
    static constexpr float kPortraitLeastHalfHeight = 9.6f;
    // The screen layer's corners, in reference pixels: from the top edge to the bottom of the
    // touch targets of the buttons in the top corners (the lower of the two columns, the one at
    // the top right, with a phone's fingertip about its last button), and from the bottom edge
    // (and the right) to the settings button's far side.
    static constexpr float kPuzzleEntriesDepth = 314.0f;
    static constexpr float kPuzzleEntriesWidth = 340.0f;
    static constexpr float kSettingsInset = 64.0f;
    static constexpr float kSettingsSize = 88.0f;
    // The chapter numerals: the widest and narrowest spacing of a row, the gap between rows.
    static constexpr float kIndicatorSpacing = 1.4f;
    static constexpr float kLeastIndicatorSpacing = 1.3f;
    static constexpr float kIndicatorRowGap = 1.4f;
    // The squares the 3D buttons take touches over, wider than they are drawn: a level button up
    // to the next one's along a row and just short of the next row's; the icon buttons; the
    // numerals (across and up). Where the platform asks for a larger touch target than these
    // make on its screen, they grow to it.
    static constexpr float kLevelTouch = 1.7f;
    static constexpr float kIconTouch = 1.5f;
    static constexpr glm::vec2 kNumeralTouch{1.35f, 1.4f};
    // The corner buttons (music, rate, cloud) stand this far apart, right to left, the first
    // this far in from the view's top right corner.
    static constexpr float kCornerSpacing = 1.6f;
    static constexpr glm::vec2 kCornerInset{0.85f, 0.82f};

    struct Plan {
        bool portrait = false;
        glm::vec2 half{0.0f};      // the view's half extent
        float unitsPerRef = 0.0f;  // view units one reference pixel of the screen layer takes
        float touch = 0.0f;        // the platform's least touch target, in view units
        glm::vec2 corner{0.0f};    // the first corner button
        std::vector<glm::vec2> indicators;
        // Portrait only: the chapter arrows' distance from the middle, and the band the island
        // and its title are centred in.
        float arrowsX = 0.0f;
        float bandTop = 0.0f;
        float bandBottom = 0.0f;
    };

    static bool Portrait(int screenWidth, int screenHeight) { return screenWidth < screenHeight; }
    // The resting view's orthographic size (half its height) on a portrait screen.
    static float PortraitViewSize(int screenWidth, int screenHeight);
    // `viewHalfHeight`: the resting view's orthographic size; `landscapeIndicatorsY`: where the
    // numerals stand on a landscape screen; `leastTouch`: the platform's least touch target in
    // screen pixels (0 where it asks for none), which the numerals' spacing keeps to.
    static Plan For(int screenWidth, int screenHeight, float viewHalfHeight, int chapters,
                    float landscapeIndicatorsY, float leastTouch = 0.0f);

  private:
    static std::vector<glm::vec2> Rows(int count, int perRow, glm::vec2 spacing, float topY);
};

}  // namespace aqueduct
