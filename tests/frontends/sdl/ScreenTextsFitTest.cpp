// Every screen's texts drawn with the shipped fonts at the size and on the lines the window draws
// them: each fits inside its element, on every screen of the menu and of a level, in every
// language, at every text size and at window shapes from a phone held upright to a wide monitor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "frontends/sdl/TtfTextRasteriser.h"
#include "support/ScreenMoments.h"

namespace desktop::testing {
namespace {

using aqueduct::testing_support::ScreenMoment;

// The painted part of a rasterised text: columns and rows holding a pixel that is not clear.
glm::ivec2 PaintedSize(const RgbaImage& image) {
    glm::ivec2 lo(image.width, image.height), hi(-1, -1);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[static_cast<std::size_t>((y * image.width + x) * 4 + 3)] > 0) {
                lo = glm::min(lo, glm::ivec2(x, y));
                hi = glm::max(hi, glm::ivec2(x, y));
            }
    return hi.x < 0 ? glm::ivec2(0) : hi - lo + 1;
}

// Every text shown on the screen layers now that is wider or taller than its element, broken
// into lines at the element's width as the screen layer breaks it.
std::vector<std::string> TextsThatDoNotFit(engine::World& world, TtfTextRasteriser& fonts) {
    std::vector<std::string> overflowing;
    for (engine::GameObject* object : world.AllObjects()) {
        auto* text = object->GetComponent<engine::ScreenText>();
        auto* rect = object->GetComponent<engine::ScreenRect>();
        if (!object->activeInHierarchy() || !text || !text->enabled() || !rect ||
            text->text.empty())
            continue;
        const auto box = rect->ScreenRectangle();
        const glm::vec2 room = box.max - box.min;
        const std::string lines =
            fonts.Fitted(text->text, text->PixelSize(), text->bold, static_cast<int>(room.x));
        const glm::ivec2 painted =
            PaintedSize(fonts.Rasterise(lines, text->PixelSize(), text->bold));
        if (painted.x > room.x + 1.0f || painted.y > room.y + 1.0f)
            overflowing.push_back(
                object->name + " \"" + text->text + "\": " + std::to_string(painted.x) + " x " +
                std::to_string(painted.y) + " in " + std::to_string(static_cast<int>(room.x)) +
                " x " + std::to_string(static_cast<int>(room.y)));
    }
    return overflowing;
}

struct LanguageAndSize {
    std::string language;
    int textPercent;
};

void PrintTo(const LanguageAndSize& c, std::ostream* os) {
    *os << c.language << " at " << c.textPercent << " %";
}

class ScreenTextsFit : public ::testing::TestWithParam<LanguageAndSize> {};

TEST_P(ScreenTextsFit, EveryTextFitsItsElementOnEveryScreenAtEveryWindowShape) {
    TtfTextRasteriser fonts;
    if (fonts.Rasterise("Level", 20, false).empty())
        GTEST_SKIP() << "SDL_ttf cannot draw here";
    for (const ScreenMoment& moment : ScreenMoment::All())
        for (const glm::ivec2 shape : ScreenMoment::WindowShapes()) {
            SCOPED_TRACE(std::string(moment.name) + " at " + std::to_string(shape.x) + " x " +
                         std::to_string(shape.y));
            const auto run = moment.Start({GetParam().language, GetParam().textPercent, shape});
            ASSERT_NE(run, nullptr) << "the moment is reached";
            EXPECT_EQ(TextsThatDoNotFit(run->world(), fonts), std::vector<std::string>{});
        }
}

std::vector<LanguageAndSize> EveryLanguageAtEverySize() {
    std::vector<LanguageAndSize> cases;
    for (const std::string& language : ScreenMoment::Languages())
        for (const int percent : ScreenMoment::TextPercents())
            cases.push_back({language, percent});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsFit, ::testing::ValuesIn(EveryLanguageAtEverySize()),
                         [](const auto& info) {
                             std::string name = info.param.language;
                             std::erase(name, '-');
                             return name + "_" + std::to_string(info.param.textPercent);
                         });

}  // namespace
}  // namespace desktop::testing
