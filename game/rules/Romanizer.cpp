// Romanizer: roman numerals for the chapter line of the game-over dialog.

#include "game/rules/Romanizer.h"

#include <array>
#include <utility>

namespace aqueduct {

std::string Romanizer::Romanize(std::int32_t zeroBasedChapter) {
    // The pairs run from largest to smallest and hold the subtractive forms as entries of their
    // own, so taking the biggest that fits gives IV for chapter 3, not IIII.
    static constexpr std::array<std::pair<std::int64_t, const char*>, 13> kPairs{{
        {1000, "M"},
        {900, "CM"},
        {500, "D"},
        {400, "CD"},
        {100, "C"},
        {90, "XC"},
        {50, "L"},
        {40, "XL"},
        {10, "X"},
        {9, "IX"},
        {5, "V"},
        {4, "IV"},
        {1, "I"},
    }};
    // Widened before adding one, so the largest 32-bit chapter cannot overflow.
    std::int64_t number = static_cast<std::int64_t>(zeroBasedChapter) + 1;
    std::string numeral;
    for (const auto& [value, letters] : kPairs)
        for (; number >= value; number -= value)
            numeral += letters;
    return numeral;
}

}  // namespace aqueduct
