#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aqueduct {

// The characters of a puzzle code: 32 letters and digits that are hard to mistake for one
// another (no I, L, O or U), read in either case, with I and L taken as 1 and O as 0; dashes and
// blanks between them are ignored. The last character is a check over the others (Luhn's
// algorithm in base 32), so that every single mistyped character and most swaps of two
// neighbours are caught.
class CodeText {
  public:
    static constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    static constexpr int kBase = 32;
    // Characters between the dashes of a printed code.
    static constexpr std::size_t kGroup = 5;

    // The symbols (0 .. 31) followed by their check character, printed in groups.
    static std::string Write(const std::vector<int>& symbols);
    // The symbols of a typed code without its check character; none when a character is not
    // one of the code's (the reason in `error`) or the check does not match.
    static std::optional<std::vector<int>> Read(std::string_view text, std::string& error);
    // The code as the game prints it: upper case, in groups; empty for a text that is no code.
    static std::string Tidy(std::string_view text);
    static int CheckSymbol(const std::vector<int>& symbols);

  private:
    static int SymbolOf(char c);
};

}  // namespace aqueduct
