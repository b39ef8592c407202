// FontLibrary: the game's fonts, found through fontconfig.

#include "frontends/sdl/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include "engine/log/Log.h"

namespace desktop {
namespace {

// The file (and face index in a collection) fontconfig picks for a pattern such as
// "DejaVu Sans:bold"; empty when it finds none.
std::pair<std::string, int> FindFontFile(const char* pattern) {
    std::pair<std::string, int> found{"", 0};
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!query)
        return found;
    // Matching expects both substitutions first: one applies the configured rules, the other fills
    // in defaults.
    FcConfigSubstitute(nullptr, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    // This gives the closest font there is, so the file may belong to another family when the
    // named one is not installed.
    FcPattern* match = FcFontMatch(nullptr, query, &result);
    FcChar8* file = nullptr;
    int index = 0;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // Copied now, because file points into match, which is destroyed below.
        found = {reinterpret_cast<const char*>(file), index};
    }
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(query);
    return found;
}

// Next code point of UTF-8 text; malformed bytes read as U+FFFD.
Uint32 NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The lead byte's high bits tell how many bytes follow: 0xE4 is 1110 0100, so two. A stray
    // continuation byte gives -1.
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    // Steps over one byte only, so reading resumes at the next byte and callers' loops always
    // advance, even when text ends inside a character.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits, 0x0F for two extra bytes. E4 B8 AD goes 4, 0x138,
    // 0x4E2D.
    Uint32 cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
        cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

FontLibrary::FontLibrary() {
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) {
        engine::Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    files_[Face::Latin] = FindFontFile("DejaVu Sans");
    files_[Face::LatinBold] = FindFontFile("DejaVu Sans:bold");
    files_[Face::Cjk] = FindFontFile("WenQuanYi Micro Hei");
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf still runs; left to the member's own destructor, they
    // would go after TTF_Quit.
    fonts_.clear();
    if (ttfReady_)
        TTF_Quit();
}

// One font a face, set to the size asked for: every size opened as a font of its own would keep
// its own face, tables and glyph cache, and a camera zoom asks for many sizes.
TTF_Font* FontLibrary::Open(Face face, int pixelSize) {
    auto found = fonts_.find(face);
    if (found == fonts_.end()) {
        const auto& [path, index] = files_[face];
        TTF_Font* font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), pixelSize, index);
        if (!font && !path.empty())
            engine::Log::Error("cannot open font " + path + ": " + TTF_GetError());
        // A failed open is stored too, as null, so it is tried and logged once and not on every
        // request.
        found = fonts_.emplace(face, Font{std::unique_ptr<TTF_Font, FontCloser>(font), pixelSize})
                    .first;
    }
    Font& entry = found->second;
    // The font is shared between sizes: asking for another size changes the one handed out
    // earlier, so use the result before the next call. If resizing fails, the caller gets null and
    // not a font of the wrong size.
    if (entry.font && entry.pixelSize != pixelSize &&
        TTF_SetFontSize(entry.font.get(), pixelSize) == 0)
        entry.pixelSize = pixelSize;
    return entry.pixelSize == pixelSize ? entry.font.get() : nullptr;
}

// Line breaks need no glyph. Empty text counts as covered.
bool FontLibrary::Covers(TTF_Font* font, std::string_view utf8) const {
    for (std::size_t i = 0; i < utf8.size();) {
        const Uint32 cp = NextCodePoint(utf8, i);
        if (cp != '\n' && !TTF_GlyphIsProvided32(font, cp))
            return false;
    }
    return true;
}

// Checks against the very font FontFor picks for the whole text. Repeated characters are listed
// each time, and without a font everything but line breaks is missing.
std::vector<std::uint32_t> FontLibrary::MissingGlyphs(std::string_view utf8, int pixelSize,
                                                      bool bold) {
    std::vector<std::uint32_t> missing;
    TTF_Font* font = FontFor(utf8, pixelSize, bold);
    for (std::size_t i = 0; i < utf8.size();) {
        const Uint32 cp = NextCodePoint(utf8, i);
        if (cp != '\n' && (!font || !TTF_GlyphIsProvided32(font, cp)))
            missing.push_back(cp);
    }
    return missing;
}

// One font serves the whole string: a single character the Latin face lacks moves all of it to the
// CJK face.
TTF_Font* FontLibrary::FontFor(std::string_view utf8, int pixelSize, bool bold) {
    if (!ttfReady_)
        return nullptr;
    TTF_Font* latin = Open(bold ? Face::LatinBold : Face::Latin, pixelSize);
    if (latin && Covers(latin, utf8))
        return latin;
    TTF_Font* cjk = Open(Face::Cjk, pixelSize);
    if (cjk) {
        // There is one CJK face for both weights, so bold is a style. It is set on each call
        // because the shared font keeps the last one.
        TTF_SetFontStyle(cjk, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        return cjk;
    }
    // Without a CJK font, Latin is returned even with gaps, or null if it failed as well.
    return latin;
}

}  // namespace desktop
