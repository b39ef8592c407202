// DigitFont: a tiny 5 x 7 dot font for the level numbers.

#include "content/templates/menu/DigitFont.h"

#include <array>
#include <cmath>
#include <vector>

namespace aqueduct::menu {
namespace {

// Rows top to bottom, five bits each, the highest bit the leftmost column.
constexpr std::array<std::array<unsigned char, DigitFont::kRows>, 10> kGlyphs{{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // 9
}};

}  // namespace

// Anything outside the grid, or any character that isn't a digit, counts as unlit. Draw relies on
// this when it looks at neighbours past the right, left and bottom edges without checking the
// bounds itself.
bool DigitFont::Lit(char digit, int column, int row) {
    if (digit < '0' || digit > '9' || column < 0 || column >= kColumns || row < 0 || row >= kRows)
        return false;
    const unsigned char bits =
        kGlyphs[static_cast<std::size_t>(digit - '0')][static_cast<std::size_t>(row)];
    // Column 0 shifts by 4 to reach the highest of the five bits, column 4 by 0 to reach the
    // lowest.
    return (bits >> (kColumns - 1 - column)) & 1u;
}

void DigitFont::Draw(SpritePainter& painter, std::string_view text, const glm::vec2& centre,
                     float height, const glm::vec4& colour) {
    // The height is split into seven square cells. A character advances by six, five columns and a
    // blank one, and the blank after the last character is taken off again so that the text
    // centres properly: two digits are 2 * 6 - 1 = 11 cells wide. Empty text gives a negative
    // width, which does no harm as the loop doesn't run.
    const float cell = height / kRows;
    const float advance = cell * (kColumns + 1);
    const float width = advance * static_cast<float>(text.size()) - cell;
    // The centre of the top left dot, not the corner of the text. Here y grows upwards, so dot()
    // subtracts the rows: with a height of 70 around y = 0, the rows run from 30 down to -30.
    const glm::vec2 origin{centre.x - width * 0.5f + cell * 0.5f,
                           centre.y + height * 0.5f - cell * 0.5f};
    // Slightly thicker than a cell, so that strokes in neighbouring rows or columns overlap and
    // leave no thin gaps.
    const float thickness = cell * 1.15f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char digit = text[i];
        auto dot = [&](int column, int row) {
            return origin + glm::vec2(advance * static_cast<float>(i) + column * cell, -row * cell);
        };
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                // A skipped character still takes up its width, because positions follow the index
                // in the text.
                if (!Lit(digit, column, row))
                    continue;
                // A stroke of no length leaves a single dot, so a lit dot without lit neighbours
                // still shows. Joins go only right and downwards, because the dot on the left or
                // above has already drawn the others.
                painter.Stroke(dot(column, row), dot(column, row), thickness, colour);
                // Join to the right, below and the two lower diagonals when the dot there is lit
                // (diagonals only where no straight path joins them already).
                if (Lit(digit, column + 1, row))
                    painter.Stroke(dot(column, row), dot(column + 1, row), thickness, colour);
                if (Lit(digit, column, row + 1))
                    painter.Stroke(dot(column, row), dot(column, row + 1), thickness, colour);
                for (int side : {-1, 1})
                    if (Lit(digit, column + side, row + 1) && !Lit(digit, column + side, row) &&
                        !Lit(digit, column, row + 1))
                        painter.Stroke(dot(column, row), dot(column + side, row + 1), thickness,
                                       colour);
            }
    }
}

}  // namespace aqueduct::menu
