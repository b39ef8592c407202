#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL_ttf.h>

namespace desktop {

// The game's fonts, found through fontconfig: DejaVu Sans (regular and bold) for Latin text
// and WenQuanYi Micro Hei for text DejaVu has no glyphs for (Chinese, Japanese, Korean).
// Fonts are opened once per pixel size.
class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font that shows every character of `utf8`, or nullptr when no font can be opened.
    TTF_Font* FontFor(std::string_view utf8, int pixelSize, bool bold);
    bool ready() const { return ttfReady_; }

  private:
    enum class Face { Latin, LatinBold, Cjk };
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    TTF_Font* Open(Face face, int pixelSize);
    bool Covers(TTF_Font* font, std::string_view utf8) const;

    bool ttfReady_ = false;
    std::map<Face, std::pair<std::string, int>> files_;  // path and face index
    std::map<std::tuple<Face, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
};

}  // namespace desktop
