#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace aqueduct {

// How much room a screen text needs, estimated from its characters without the fonts: the
// screens are laid out for the longest of the texts an element may show, in any of the game's
// languages, at the player's text size. The estimate errs on the wide side (a Latin letter is
// taken as 0.61 of the font's size, bold 0.69, a Cyrillic one as 0.68 and 0.77, a Chinese,
// Japanese or Korean character as a whole one), so that the texts drawn with the real fonts fit
// the room it gives.
class TextRoom {
  public:
    // The estimated width of one line of `text` at `fontSize` reference pixels, at the player's
    // text size; a place to fill ("{n}") counts as a number, a named one ("{day}") as a word.
    static float Width(std::string_view text, float fontSize, bool bold);
    // The lines the longest text of these keys, in any language, takes in a box `boxWidth` wide
    // (at least one).
    static int Lines(std::initializer_list<const char*> keys, float fontSize, bool bold,
                     float boxWidth);
    // The lines a text of this estimated width takes in a box `boxWidth` wide.
    static int LinesOf(float width, float boxWidth);
    // The height those lines take.
    static float Height(std::initializer_list<const char*> keys, float fontSize, bool bold,
                        float boxWidth);
    // The lines and the height of one text, as shown (its own line breaks kept).
    static int LinesIn(std::string_view text, float fontSize, bool bold, float boxWidth);
    static float HeightOf(std::string_view text, float fontSize, bool bold, float boxWidth);
    // The height `lines` lines of a text of `fontSize` take at the player's text size.
    static float HeightOfLines(float fontSize, int lines);
    // The player's text size against the authored one (1, 1.25 or 1.5).
    static float TextScale();
    // The width the longest text of these keys takes on one line, in any language.
    static float LongestWidth(std::initializer_list<const char*> keys, float fontSize, bool bold);
};

}  // namespace aqueduct
