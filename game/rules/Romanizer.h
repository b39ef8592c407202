#pragma once

#include <cstdint>
#include <string>

namespace aqueduct {

// Roman numerals for the chapter line of the game-over dialog.
class Romanizer {
  public:
    // The numeral of (zeroBasedChapter + 1) in subtractive notation; empty below one.
    static std::string Romanize(std::int32_t zeroBasedChapter);
};

}  // namespace aqueduct
