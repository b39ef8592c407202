// TextWrap: breaks a text into lines no wider than a width.

#include "frontends/gl/TextWrap.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace desktop {
namespace {

// The code point at `i` and the bytes it takes; a malformed byte reads as itself, one byte long.
std::pair<std::uint32_t, std::size_t> CodePointAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The high bits of the lead byte tell how many bytes follow: 0xE3 shifted right by four is
    // 0xE, so two more.
    const std::size_t extra = lead < 0x80           ? 0
                              : (lead >> 5) == 0x6  ? 1
                              : (lead >> 4) == 0xE  ? 2
                              : (lead >> 3) == 0x1E ? 3
                                                    : 0;
    // A sequence cut off by the end of the text falls back to its lead byte, so nothing is read
    // beyond the view.
    if (i + extra >= text.size())
        return {lead, 1};
    // The mask leaves the lead byte's payload bits, and each following byte adds six. E3 81 82
    // gives 3, then 0xC1, then 0x3042.
    std::uint32_t cp = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k)
        cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    return {cp, extra + 1};
}

// Han, kana and the full-width forms: scripts that put no spaces between words.
bool WrittenWithoutSpaces(std::uint32_t cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// Characters that may not start a line: closing marks, but also the long vowel mark and small
// kana, which belong to the character before them.
bool Closing(std::uint32_t cp) {
    static constexpr std::u32string_view kClosing =
        U"、。，．！？）」』】〉》：；ー…・ゃゅょっぁぃぅぇぉャュョッァィゥェォ!?),.:;%";
    return kClosing.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

// Characters that may not end a line, as what they open comes next.
bool Opening(std::uint32_t cp) {
    static constexpr std::u32string_view kOpening = U"（「『【〈《(";
    return kOpening.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

// The pieces a line may end after: each word with the space that follows it, or a single
// character of a script written without spaces.
std::vector<std::string> Pieces(std::string_view paragraph) {
    // No byte is dropped: the pieces joined together give the paragraph back, spaces included.
    std::vector<std::string> pieces;
    std::string current;
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < paragraph.size();) {
        const auto [cp, length] = CodePointAt(paragraph, i);
        // The cut comes after the last of a run of spaces, so the whole run stays with the word
        // before it.
        const bool afterSpace = !current.empty() && current.back() == ' ' && cp != ' ';
        // One such script on either side is enough, so Latin next to Han may break too. "中文。"
        // gives "中" and "文。", because the full stop may not start a piece.
        const bool betweenCharacters =
            !current.empty() && previous != ' ' && cp != ' ' &&
            (WrittenWithoutSpaces(cp) || WrittenWithoutSpaces(previous)) && !Closing(cp) &&
            !Opening(previous);
        if (afterSpace || betweenCharacters) {
            pieces.push_back(current);
            current.clear();
        }
        current.append(paragraph.substr(i, length));
        previous = cp;
        i += length;
    }
    if (!current.empty())
        pieces.push_back(current);
    return pieces;
}

std::string TrimmedEnd(std::string line) {
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// Fills each line greedily. With one unit a character and a width of 5, "aa bb cc" gives "aa bb"
// and "cc": the second line starts when "aa bb cc" measures 8.
std::string WrapParagraph(std::string_view paragraph, int maxWidth,
                          const TextWrap::Measure& measure) {
    std::string out, line;
    for (const std::string& piece : Pieces(paragraph)) {
        const std::string longer = line + piece;
        // The candidate line is measured whole, without its trailing spaces, so a space at the
        // edge never forces a break. The test for an empty line lets a piece that is too wide
        // stand alone instead of putting an empty line before it.
        if (!line.empty() && measure(TrimmedEnd(longer)) > maxWidth) {
            out += TrimmedEnd(line) + "\n";
            line = piece;
        } else {
            line = longer;
        }
    }
    return out + TrimmedEnd(line);
}

}  // namespace

std::string TextWrap::Lines(const std::string& text, int maxWidth, const Measure& measure) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
        // A paragraph that fits is copied untouched, trailing spaces included; just the wrapped
        // ones are trimmed.
        out += measure(std::string(paragraph)) <= maxWidth
                   ? std::string(paragraph)
                   : WrapParagraph(paragraph, maxWidth, measure);
        if (end == std::string::npos)
            return out;
        // A break at the very end leaves start at the text's size, which gives one last empty
        // paragraph, so "a\n" comes back as "a\n".
        out += "\n";
        start = end + 1;
    }
}

}  // namespace desktop
