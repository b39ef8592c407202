// CodeText: the characters of a puzzle code, its check character and its groups.

#include "game/codes/CodeText.h"

namespace aqueduct {

// Turns symbols of 0 .. 31 into grouped text and back, with a check symbol at the end. Write
// appends the check and Read strips it after comparing, so callers never handle it. Tidy is a Read
// followed by a Write, which settles case, look-alike letters and grouping in one form.
int CodeText::SymbolOf(char c) {
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'I' || c == 'L')
        return 1;
    if (c == 'O')
        return 0;
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Luhn mod N: from the right, every second symbol is doubled and its two base-32 digits added.
int CodeText::CheckSymbol(const std::vector<int>& symbols) {
    int sum = 0;
    bool doubled = true;
    for (auto it = symbols.rbegin(); it != symbols.rend(); ++it, doubled = !doubled) {
        int value = *it * (doubled ? 2 : 1);
        // Adds the two base-32 digits. For the symbols 1, 20 the 20 doubles to 40, giving 1 + 8 =
        // 9; the 1 stays, the sum is 10 and the check is 22.
        value = value / kBase + value % kBase;
        sum += value;
    }
    // The outer remainder turns 32 into 0 when the sum is already a multiple of 32.
    return (kBase - sum % kBase) % kBase;
}

std::string CodeText::Write(const std::vector<int>& symbols) {
    std::vector<int> all = symbols;
    all.push_back(CheckSymbol(symbols));
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0 && i % kGroup == 0)
            text += '-';
        text += kAlphabet[static_cast<std::size_t>(all[i])];
    }
    return text;
}

std::optional<std::vector<int>> CodeText::Read(std::string_view text, std::string& error) {
    std::vector<int> symbols;
    for (const char c : text) {
        if (c == '-' || c == ' ')
            continue;
        const int symbol = SymbolOf(c);
        if (symbol < 0) {
            error = std::string("a puzzle code has letters and digits only, not \"") + c + "\"";
            return std::nullopt;
        }
        symbols.push_back(symbol);
    }
    // One symbol and its check are the least accepted, so a successful result is never empty and
    // its first symbol can be read directly.
    if (symbols.size() < 2) {
        error = "the code is too short";
        return std::nullopt;
    }
    const int check = symbols.back();
    symbols.pop_back();
    if (CheckSymbol(symbols) != check) {
        error = "the code is mistyped (its check character does not match)";
        return std::nullopt;
    }
    return symbols;
}

std::string CodeText::Tidy(std::string_view text) {
    std::string error;
    const auto symbols = Read(text, error);
    if (!symbols)
        return {};
    return Write(*symbols);
}

}  // namespace aqueduct
