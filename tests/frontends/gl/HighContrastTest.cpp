// High contrast, on the first level's screen as the renderer draws it: every rounded button
// is framed by an edge that stands out at least 3 : 1 from what lies around it, its white
// caption stands 4.5 : 1 on its fill, and the board's edges are a quarter stronger at least.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/board/BoardManager.h"
#include "game/board/Tags.h"
#include "support/FlowWorld.h"
#include "support/Lightness.h"

namespace desktop::testing {
namespace {

using testing_support::Contrast;
using testing_support::Luminance;

constexpr glm::ivec2 kFrame{960, 540};

// Lightness at a screen point (origin bottom left, as the engine counts).
float LightnessAt(const RgbaImage& image, glm::vec2 p) {
    const int x = std::clamp(static_cast<int>(p.x), 0, image.width - 1);
    const int y = std::clamp(image.height - 1 - static_cast<int>(p.y), 0, image.height - 1);
    return Luminance(&image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4]);
}

struct ButtonLook {
    std::string name;
    float edge;     // the contrast of the button's rim against what lies just outside it
    float caption;  // a white caption's contrast on the fill
};

// The shown screen buttons that are plain rounded rectangles with a white caption.
std::vector<ButtonLook> Buttons(engine::World& world, const RgbaImage& image) {
    std::vector<ButtonLook> looks;
    for (engine::GameObject* object : world.AllObjects()) {
        auto* image3 = object->GetComponent<engine::Image>();
        auto* rect = object->GetComponent<engine::ScreenRect>();
        auto* caption = object->GetComponentInChildren<engine::ScreenText>();
        if (!object->activeInHierarchy() || !object->GetComponent<engine::ScreenButton>() ||
            !image3 || image3->sprite || image3->cornerRadius <= 0.0f || !rect || !caption ||
            caption->color != glm::vec4(1.0f))
            continue;
        const auto box = rect->ScreenRectangle();
        const float y = box.Center().y;
        const float scale = engine::ScreenRect::Scale();
        const float inside = LightnessAt(image, {box.min.x + 6.0f * scale, y});
        const float rim = LightnessAt(image, {box.min.x - 1.0f, y});
        const float around = LightnessAt(image, {box.min.x - 10.0f * scale, y});
        looks.push_back({object->name, Contrast(rim, around), Contrast(inside, 1.0f)});
    }
    return looks;
}

// The board's edges: over its part of the frame, the sum of the steps in lightness from each
// pixel to the next one to the right or below, where a step is larger than a tenth.
float EdgeStrength(const RgbaImage& image, glm::ivec2 lo, glm::ivec2 hi) {
    float sum = 0.0f;
    for (int y = std::max(lo.y, 0); y < std::min(hi.y, image.height - 1); ++y)
        for (int x = std::max(lo.x, 0); x < std::min(hi.x, image.width - 1); ++x) {
            const auto at = [&](int px, int py) {
                return Luminance(
                    &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4]);
            };
            const float here = at(x, y);
            const float step =
                std::max(std::abs(here - at(x + 1, y)), std::abs(here - at(x, y + 1)));
            sum += step > 0.1f ? step : 0.0f;
        }
    return sum;
}

class HighContrast : public DisplayFixture {
  protected:
    // The first start's first level with its mode card up, two seconds into play.
    RgbaImage FirstLevel(bool highContrast) {
        game_.reset();
        game_ = std::make_unique<aqueduct::FlowWorld>(
            aqueduct::FlowWorld::FreshDataDir("high-contrast"), [highContrast](engine::World& w) {
                w.app().localDate = {2026, 6, 10};
                w.prefs().SetInt(aqueduct::Tags::HIGH_CONTRAST, highContrast ? 1 : 0);
            });
        EXPECT_TRUE(game_->RunUntilEvent("SkyBecomeClear", {}, 30.0));
        game_->RunFor(2.0);
        return renderer->RenderToPixels(game_->world(), kFrame);
    }
    // The board's pieces' screen box, top row first.
    std::pair<glm::ivec2, glm::ivec2> BoardBox() {
        glm::vec2 lo(1e9f), hi(-1e9f);
        const auto* board = aqueduct::BoardManager::Instance.get();
        for (const auto& cell : board->boardCellList) {
            const glm::vec3 p =
                engine::Camera::main()->WorldToScreenPoint(cell->transform().position());
            lo = glm::min(lo, glm::vec2(p));
            hi = glm::max(hi, glm::vec2(p));
        }
        const float half = 0.6f * (hi.x - lo.x) / static_cast<float>(board->boardCellList.size());
        return {glm::ivec2(lo.x - half, kFrame.y - hi.y - half),
                glm::ivec2(hi.x + half, kFrame.y - lo.y + half)};
    }

    std::unique_ptr<aqueduct::FlowWorld> game_;
};

TEST_F(HighContrast, ButtonsStandOutFramedAndTheBoardShowsStrongerEdges) {
    const RgbaImage plain = FirstLevel(false);
    const auto [lo, hi] = BoardBox();
    const float plainEdges = EdgeStrength(plain, lo, hi);
    const std::vector<ButtonLook> plainButtons = Buttons(game_->world(), plain);

    const RgbaImage strong = FirstLevel(true);
    ASSERT_TRUE(game_->world().app().display.highContrast);
    const std::vector<ButtonLook> buttons = Buttons(game_->world(), strong);
    ASSERT_FALSE(buttons.empty()) << "the mode card's button";
    for (const ButtonLook& button : buttons) {
        EXPECT_GE(button.edge, 3.0f) << button.name;
        EXPECT_GE(button.caption, 4.5f) << button.name;
    }
    ASSERT_EQ(plainButtons.size(), buttons.size());
    EXPECT_LT(plainButtons.front().caption, 4.5f) << "without it, white on the light blue";
    EXPECT_GT(EdgeStrength(strong, lo, hi), plainEdges * 1.25f)
        << "the walls darken against the tops";
}

}  // namespace
}  // namespace desktop::testing
