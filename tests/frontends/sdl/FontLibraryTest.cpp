// Tests of FontLibrary: the game's fonts, found through fontconfig.

#include <gtest/gtest.h>

#include "frontends/sdl/FontLibrary.h"

namespace desktop::testing {
namespace {

// Each text must get a font that has a glyph for every character in it.
struct FontCase {
    const char* text;
    std::vector<Uint32> codePoints;
};

class FontLibraryTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontLibraryTest, PicksAFontThatShowsEveryCharacter) {
    FontLibrary fonts;
    if (!fonts.ready())
        GTEST_SKIP() << "SDL_ttf cannot start here";
    for (bool bold : {false, true}) {
        TTF_Font* font = fonts.FontFor(GetParam().text, 32, bold);
        ASSERT_NE(font, nullptr) << "DejaVu Sans and WenQuanYi Micro Hei are found";
        for (Uint32 cp : GetParam().codePoints)
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << std::hex << cp;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, FontLibraryTest,
                         ::testing::Values(FontCase{"Level 12", {'L', '1'}},
                                           FontCase{"恭喜过关", {0x606D, 0x559C, 0x8FC7, 0x5173}},
                                           FontCase{"Étape 3 – 关卡", {0xC9, 0x2013, 0x5173}}));

// A zooming camera asks for many sizes; each face stays one font, set to the size asked for.
TEST(FontLibrarySizeTest, OneFontAFaceAtTheSizeAskedFor) {
    FontLibrary fonts;
    if (!fonts.ready())
        GTEST_SKIP() << "SDL_ttf cannot start here";
    TTF_Font* small = fonts.FontFor("Level 1", 16, false);
    ASSERT_NE(small, nullptr);
    const int smallHeight = TTF_FontHeight(small);
    TTF_Font* large = fonts.FontFor("Level 1", 48, false);
    EXPECT_EQ(large, small);
    EXPECT_GT(TTF_FontHeight(large), 2 * smallHeight);
    EXPECT_EQ(TTF_FontHeight(fonts.FontFor("Level 1", 16, false)), smallHeight);
    EXPECT_NE(fonts.FontFor("Level 1", 16, true), small) << "bold is a face of its own";
}

TEST(FontLibraryMalformedTest, BrokenUtf8StillGetsAFont) {
    FontLibrary fonts;
    if (!fonts.ready())
        GTEST_SKIP() << "SDL_ttf cannot start here";
    EXPECT_NE(fonts.FontFor("ab\xE6\x81", 20, false), nullptr);
    EXPECT_NE(fonts.FontFor("\xFF\xFE", 20, false), nullptr);
}

}  // namespace
}  // namespace desktop::testing
