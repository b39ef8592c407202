// MenuLayout: where the menu keeps its parts on a screen of a given shape.

#include "game/menu/MenuLayout.h"

#include <algorithm>

#include "engine/ui/ScreenRect.h"

namespace aqueduct {
namespace {

// Half the selected numeral's width (the widest, "XII") and a little room beside it.
constexpr float kNumeralRoom = 0.65f;
constexpr float kTouchMargin = 1.1f;
// From the settings button's top (or side) to the nearest row of numerals' middle.
constexpr float kAboveSettings = 0.65f;

}  // namespace

float MenuLayout::PortraitViewSize(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0)
        return kPortraitLeastHalfHeight;
    const float tall = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    return std::max(kPortraitHalfWidth * tall, kPortraitLeastHalfHeight);
}

// `spacing`: across a row and from one row to the next.
std::vector<glm::vec2> MenuLayout::Rows(int count, int perRow, glm::vec2 spacing, float topY) {
    std::vector<glm::vec2> spots;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        const float across = static_cast<float>(i % perRow) - 0.5f * static_cast<float>(inRow - 1);
        spots.emplace_back(across * spacing.x, topY - static_cast<float>(row) * spacing.y);
    }
    return spots;
}

MenuLayout::Plan MenuLayout::For(int screenWidth, int screenHeight, float viewHalfHeight,
                                 int chapters, float landscapeIndicatorsY, float leastTouch) {
    Plan plan;
    const float width = static_cast<float>(std::max(screenWidth, 1));
    const float height = static_cast<float>(std::max(screenHeight, 1));
    plan.portrait = Portrait(screenWidth, screenHeight);
    plan.half = {viewHalfHeight * width / height, viewHalfHeight};
    plan.unitsPerRef =
        engine::ScreenRect::ScaleFor(screenWidth, screenHeight) * 2.0f * viewHalfHeight / height;
    plan.corner = plan.half - kCornerInset;
    // A little more than the least, so that neighbours meeting at the edge both keep it whole.
    plan.touch = kTouchMargin * leastTouch * 2.0f * viewHalfHeight / height;
    const float settings = (kSettingsInset + 0.5f * kSettingsSize) * plan.unitsPerRef;
    const int count = std::max(chapters, 0);
    // The numerals stand a touch target apart at the least, where the platform asks for one.
    const float widest = std::max(kIndicatorSpacing, plan.touch);
    const float least = std::max(kLeastIndicatorSpacing, plan.touch);
    const float gap = std::max(kIndicatorRowGap, plan.touch);
    const auto spacingFor = [widest](float room, int perRow) {
        return perRow > 1 ? std::min(widest, 2.0f * room / static_cast<float>(perRow - 1)) : widest;
    };
    if (!plan.portrait) {
        // Beside the settings button at the bottom right, in one row if it fits.
        const float room = plan.half.x - settings - kNumeralRoom;
        const float spacing = spacingFor(room, count);
        if (spacing >= least) {
            plan.indicators = Rows(count, std::max(count, 1), {spacing, gap}, landscapeIndicatorsY);
        } else {
            const int perRow = (count + 1) / 2;
            plan.indicators = Rows(count, perRow, {spacingFor(room, perRow), gap},
                                   landscapeIndicatorsY + 0.5f * gap);
        }
        return plan;
    }
    // Two rows above the settings button, the island between them and the top left buttons.
    const int perRow = (count + 1) / 2;
    const float lowest = -plan.half.y + settings + kAboveSettings;
    const float topRow = lowest + (count > perRow ? gap : 0.0f);
    plan.indicators = Rows(count, std::max(perRow, 1),
                           {spacingFor(plan.half.x - kNumeralRoom, perRow), gap}, topRow);
    plan.arrowsX = plan.half.x - 0.8f;
    plan.bandTop = plan.half.y - kPuzzleEntriesDepth * plan.unitsPerRef;
    plan.bandBottom = topRow + 0.6f;
    return plan;
}

}  // namespace aqueduct
