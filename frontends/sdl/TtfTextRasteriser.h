#pragma once

#include "frontends/gl/TextRasteriser.h"
#include "frontends/sdl/FontLibrary.h"

namespace desktop {

// Texts drawn by SDL2_ttf with the fonts fontconfig finds (FontLibrary).
class TtfTextRasteriser final : public TextRasteriser {
  public:
    RgbaImage Rasterise(const std::string& utf8, int pixelSize, bool bold) override;
    int LineWidth(const std::string& line, const std::string& whole, int pixelSize,
                  bool bold) override;

  private:
    FontLibrary fonts_;
};

}  // namespace desktop
