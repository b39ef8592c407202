#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_ttf.h>

namespace desktop {

// The game's fonts, found through fontconfig: DejaVu Sans (regular and bold) for Latin text
// and WenQuanYi Micro Hei for text DejaVu has no glyphs for (Chinese, Japanese, Korean).
// Each face is opened once and set to the pixel size each text asks for.
class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font that shows every character of `utf8`, or nullptr when no font can be opened.
    TTF_Font* FontFor(std::string_view utf8, int pixelSize, bool bold);
    bool ready() const { return ttfReady_; }
    // The characters of `utf8` that the font FontFor picks has no glyph for (a drawn text shows
    // a box for each).
    std::vector<std::uint32_t> MissingGlyphs(std::string_view utf8, int pixelSize, bool bold);

  private:
    enum class Face { Latin, LatinBold, Cjk };
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    TTF_Font* Open(Face face, int pixelSize);
    bool Covers(TTF_Font* font, std::string_view utf8) const;

    bool ttfReady_ = false;
    std::map<Face, std::pair<std::string, int>> files_;  // path and face index
    struct Font {
        std::unique_ptr<TTF_Font, FontCloser> font;
        int pixelSize = 0;  // the size the font is set to now
    };
    std::map<Face, Font> fonts_;
};

}  // namespace desktop
