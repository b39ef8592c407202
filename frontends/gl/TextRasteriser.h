#pragma once

#include <string>

#include "frontends/gl/RgbaImage.h"

namespace desktop {

// Draws one text in white, for the renderer to tint: the front end brings the fonts (SDL2_ttf
// in the window, the browser's own fonts in the page). Lines of a text with line breaks are
// centred.
class TextRasteriser {
  public:
    virtual ~TextRasteriser() = default;
    // Empty when the text is empty or no font can draw it.
    virtual RgbaImage Rasterise(const std::string& utf8, int pixelSize, bool bold) = 0;
    // The width in pixels of `line`, one line of the text `whole`, as Rasterise draws `whole`
    // (with the fonts it picks for the whole text).
    virtual int LineWidth(const std::string& line, const std::string& whole, int pixelSize,
                          bool bold) = 0;

    // `utf8` broken into lines no wider than `maxWidth` pixels, as the screen layer draws it.
    std::string Fitted(const std::string& utf8, int pixelSize, bool bold, int maxWidth);
};

}  // namespace desktop
