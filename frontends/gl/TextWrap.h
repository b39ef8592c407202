#pragma once

#include <functional>
#include <string>

namespace desktop {

// Breaks a text into lines no wider than a width: between words, and in the scripts written
// without spaces (Chinese, Japanese) between characters too, though never before closing
// punctuation nor after opening punctuation. A word wider than the width keeps a line of its
// own; the text's own line breaks stay. The window and the page draw every screen text through
// it, each with its own fonts' measure.
class TextWrap {
  public:
    // The width one line of text takes, in pixels.
    using Measure = std::function<int(const std::string& line)>;

    static std::string Lines(const std::string& text, int maxWidth, const Measure& measure);
};

}  // namespace desktop
