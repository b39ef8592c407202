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
};

}  // namespace desktop
