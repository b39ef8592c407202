// TextRoom: how much room a screen text needs, estimated from its characters.

#include "game/localization/TextRoom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {
namespace {

// The widths of the characters in font sizes, measured on the game's own texts: a little over
// the widest long texts of DejaVu Sans and its bold (Cyrillic letters stand wider than Latin
// ones), and the full-width characters of WenQuanYi Micro Hei (and the browser's fonts).
constexpr float kLetter = 0.61f, kBoldLetter = 0.69f, kCyrillic = 0.68f, kBoldCyrillic = 0.77f;
constexpr float kSpace = 0.33f, kWide = 1.0f;
// A word as a place ("{day}") stands for; a number ("{n}") is two digits.
constexpr float kPlaceWord = 11.0f, kPlaceNumber = 2.0f;

bool IsWide(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFF60) || cp == 0x2605;
}

}  // namespace

float TextRoom::Width(std::string_view text, float fontSize, bool bold) {
    const float letter = bold ? kBoldLetter : kLetter;
    const float cyrillic = bold ? kBoldCyrillic : kCyrillic;
    float longest = 0.0f, line = 0.0f;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead == '{') {
            const std::size_t close = text.find('}', i);
            const std::size_t name = close == std::string_view::npos ? 0 : close - i - 1;
            line += letter * (name <= 1 ? kPlaceNumber : kPlaceWord);
            i = close == std::string_view::npos ? text.size() : close + 1;
            continue;
        }
        if (lead == '\n') {
            longest = std::max(longest, line);
            line = 0.0f;
            ++i;
            continue;
        }
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t cp = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        line += cp == ' '                      ? kSpace
                : IsWide(cp)                   ? kWide
                : cp >= 0x0400 && cp <= 0x04FF ? cyrillic
                                               : letter;
        i += length;
    }
    return std::max(longest, line) * fontSize * TextScale();
}

float TextRoom::LongestWidth(std::initializer_list<const char*> keys, float fontSize, bool bold) {
    LanguageManager& texts = LanguageManager::Instance();
    float widest = 0.0f;
    for (const char* key : keys)
        for (const std::string& text : texts.TextsInEveryLanguage(key))
            widest = std::max(widest, Width(text, fontSize, bold));
    return widest;
}

// A line broken between words loses up to a word's width at its end: the box is taken as a
// fifth narrower than it is.
int TextRoom::LinesOf(float width, float boxWidth) {
    return width <= boxWidth ? 1 : static_cast<int>(std::ceil(width / (boxWidth * 0.8f)));
}

int TextRoom::Lines(std::initializer_list<const char*> keys, float fontSize, bool bold,
                    float boxWidth) {
    LanguageManager& texts = LanguageManager::Instance();
    int lines = 1;
    for (const char* key : keys)
        for (const std::string& text : texts.TextsInEveryLanguage(key))
            lines = std::max(lines, LinesIn(text, fontSize, bold, boxWidth));
    return lines;
}

float TextRoom::Height(std::initializer_list<const char*> keys, float fontSize, bool bold,
                       float boxWidth) {
    return HeightOfLines(fontSize, Lines(keys, fontSize, bold, boxWidth));
}

float TextRoom::TextScale() {
    return engine::World::Current().app().display.textScale;
}

// A line of the shipped fonts stands about 1.2 font sizes high; a little room to spare.
float TextRoom::HeightOfLines(float fontSize, int lines) {
    return fontSize * TextScale() * 1.25f * static_cast<float>(lines) + 6.0f;
}

int TextRoom::LinesIn(std::string_view text, float fontSize, bool bold, float boxWidth) {
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view part =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        lines += LinesOf(Width(part, fontSize, bold), boxWidth);
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

float TextRoom::HeightOf(std::string_view text, float fontSize, bool bold, float boxWidth) {
    return HeightOfLines(fontSize, LinesIn(text, fontSize, bold, boxWidth));
}

}  // namespace aqueduct
