#pragma once

#include "frontends/gl/TextRasteriser.h"

namespace web {

// Texts drawn by the browser with its own fonts (a Canvas 2D context), so every script the
// device can show, Chinese among them, needs no font of ours.
class CanvasTextRasteriser final : public desktop::TextRasteriser {
  public:
    desktop::RgbaImage Rasterise(const std::string& utf8, int pixelSize, bool bold) override;
    // The browser picks a font for each character, so a line measures alike in any text.
    int LineWidth(const std::string& line, const std::string& whole, int pixelSize,
                  bool bold) override;
};

}  // namespace web
