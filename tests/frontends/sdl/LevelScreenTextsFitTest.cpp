// The level screen's texts drawn with the shipped fonts at the size the window draws them: each
// fits inside its element, in every language, at window shapes from a phone held upright to a
// wide monitor, for the mode cards, the offer of extra turns and the dialogs that end a level.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "frontends/sdl/TtfTextRasteriser.h"
#include "game/rules/GameModeManager.h"
#include "support/LevelRun.h"

namespace desktop::testing {
namespace {

using aqueduct::testing_rules::LevelRun;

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

// Every text shown on the screen layers now that is wider or taller than its element.
std::vector<std::string> TextsThatDoNotFit(engine::World& world, TtfTextRasteriser& fonts) {
    std::vector<std::string> overflowing;
    for (engine::GameObject* object : world.AllObjects()) {
        auto* text = object->GetComponent<engine::ScreenText>();
        auto* rect = object->GetComponent<engine::ScreenRect>();
        if (!object->activeInHierarchy() || !text || !rect || text->text.empty())
            continue;
        const int pixels = static_cast<int>(std::lround(text->fontSize * rect->Scale()));
        const glm::ivec2 painted = PaintedSize(fonts.Rasterise(text->text, pixels, text->bold));
        const auto box = rect->ScreenRectangle();
        const glm::vec2 room = box.max - box.min;
        if (painted.x > room.x + 1.0f || painted.y > room.y + 1.0f)
            overflowing.push_back(
                object->name + " \"" + text->text + "\": " + std::to_string(painted.x) + " x " +
                std::to_string(painted.y) + " in " + std::to_string(static_cast<int>(room.x)) +
                " x " + std::to_string(static_cast<int>(room.y)));
    }
    return overflowing;
}

struct Moment {
    const char* name;
    const char* mode;
    int steps, water;
    // Brings the level to the moment; false when it could not.
    std::function<bool(LevelRun&)> reach;
};

bool Offered(LevelRun& run) {
    run.TurnAndWait(2);
    return run.game().RunUntil([&] { return run.referee().videoPanel->activeSelf(); }, 2.0);
}

bool Lost(LevelRun& run) {
    for (int turn = 0; turn < run.referee().stepsCounterMax; ++turn) {
        run.TurnAndWait(2);
        if (run.referee().videoPanel->activeSelf() && !run.TapOfferChoice("NoPlayVideoButton")) {
            return false;
        }
    }
    return run.game().RunUntilEvent("GameLooseEvent", {}, 20.0) && run.AwaitDialogButtons();
}

bool Won(LevelRun& run) {
    run.TurnAndWait(1);
    if (run.referee().videoPanel->activeSelf() && !run.TapOfferChoice("NoPlayVideoButton")) {
        return false;
    }
    run.TurnAndWait(3);
    return run.AwaitDialogButtons();
}

const Moment kMoments[] = {
    {"the card of a level without limits", "Simple", 0, 0, [](LevelRun&) { return true; }},
    {"the card of a turn-limited level", "LimitedSteps", 11, 0, [](LevelRun&) { return true; }},
    {"the card of a water-limited level", "LimitedWater", 0, 12, [](LevelRun&) { return true; }},
    {"the offer of extra turns", "LimitedSteps", 11, 0, Offered},
    {"out of turns", "LimitedSteps", 11, 0, Lost},
    {"the water ran out", "LimitedWater", 0, 6, Lost},
    {"a win", "LimitedSteps", 11, 0, Won},
};

class LevelScreenTextsFit : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelScreenTextsFit, EveryTextFitsItsElementAtEveryWindowShape) {
    TtfTextRasteriser fonts;
    if (fonts.Rasterise("Level", 20, false).empty())
        GTEST_SKIP() << "SDL_ttf cannot draw here";
    const glm::ivec2 shapes[] = {{1280, 720}, {360, 740}, {1024, 768}, {2560, 1080}, {740, 360}};
    for (const Moment& moment : kMoments)
        for (const glm::ivec2 shape : shapes) {
            SCOPED_TRACE(std::string(moment.name) + " at " + std::to_string(shape.x) + " x " +
                         std::to_string(shape.y));
            LevelRun run("fit",
                         LevelRun::Row({0, 90, 0, 90}, moment.mode, moment.steps, moment.water));
            engine::Application& app = run.game().world().app();
            app.language = GetParam();
            app.screenWidth = shape.x;
            app.screenHeight = shape.y;
            ASSERT_TRUE(run.StartPlay());
            ASSERT_TRUE(moment.reach(run));
            EXPECT_EQ(TextsThatDoNotFit(run.game().world(), fonts), std::vector<std::string>{});
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelScreenTextsFit, ::testing::Values("en", "zh-Hans"),
                         [](const auto& info) {
                             return std::string(info.param) == "en" ? "en" : "zhHans";
                         });

}  // namespace
}  // namespace desktop::testing
