// Tests of FontLibrary: the game's fonts, found through fontconfig.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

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

// Every text of every table, and every language's own name, drawn with the shipped fonts: no
// character shows as a missing-glyph box.
TEST(FontLibraryTablesTest, EveryTextOfTheTablesHasAGlyphForEachCharacter) {
    FontLibrary fonts;
    if (!fonts.ready())
        GTEST_SKIP() << "SDL_ttf cannot start here";
    const std::filesystem::path folder =
        std::filesystem::path(AQ_SOURCE_DIR) / "content/Localization";
    std::vector<std::string> texts;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const auto json = nlohmann::json::parse(std::ifstream(file.path()));
        if (file.path().stem() == "Languages") {
            for (const auto& language : json["languages"])
                texts.push_back(language["name"]);
            continue;
        }
        for (const auto& [key, text] : json.items())
            texts.push_back(text);
    }
    ASSERT_GT(texts.size(), 40u);
    for (const std::string& text : texts)
        for (bool bold : {false, true})
            EXPECT_EQ(fonts.MissingGlyphs(text, 32, bold), std::vector<std::uint32_t>{}) << text;
}

// The water drop the water-limit sign once showed as a text has no glyph in the shipped fonts:
// the check above would have caught it.
TEST(FontLibraryTablesTest, AWaterDropIsNoTextTheFontsCanShow) {
    FontLibrary fonts;
    if (!fonts.ready())
        GTEST_SKIP() << "SDL_ttf cannot start here";
    EXPECT_EQ(fonts.MissingGlyphs("💧", 32, false), std::vector<std::uint32_t>{0x1F4A7});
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
