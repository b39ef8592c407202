// Every text of every screen fits its box, in two languages, at several window shapes, through
// one run from the menu to a level lost and won: each text is drawn with the window's own fonts
// at the size and on the lines the screen layer draws it and measured against its rectangle and
// the button or card it stands on. Every panel's card lies whole on the screen, the level-end
// dialog clear of the level's controls and counters; and on the level screen no piece of scenery
// stands over a control or a counter. (Every language at every text size over every screen is
// ScreenTextsFitTest's.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "frontends/sdl/TtfTextRasteriser.h"
#include "game/board/BoardManager.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/board/Shape.h"
#include "game/flow/LevelLoader.h"
#include "game/hud/LevelScreenLayout.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "game/puzzles/CalendarDays.h"
#include "game/puzzles/DailyRecord.h"
#include "game/rules/GameOverDialog.h"
#include "support/FingerTap.h"
#include "support/FlowWorld.h"
#include "support/SceneryBoxes.h"
#include "support/ScreenWalk.h"

namespace aqueduct {
namespace {

using Rect = engine::ScreenRect::Rect;

struct Case {
    const char* name;
    int width, height;
    const char* language;
};

bool Within(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
    return out.str();
}

// The element a text is drawn on: the nearest ancestor with a picture (a button, a card).
engine::GameObject* Holder(engine::GameObject& text) {
    for (engine::Transform* t = text.transform().parent(); t; t = t->parent())
        if (auto* image = t->gameObject().GetComponent<engine::Image>();
            image && t->gameObject().GetComponent<engine::ScreenRect>() &&
            (t->gameObject().GetComponent<engine::ScreenButton>() || image->color.a > 0.5f))
            return &t->gameObject();
    return nullptr;
}

class ScreenTextFit : public testing::TestWithParam<Case>, protected testing_support::ScreenWalk {
  protected:
    std::filesystem::path dir = FlowWorld::FreshDataDir("text-fit");
    desktop::TtfTextRasteriser fonts;
    std::vector<std::string> failures;
    std::size_t measured = 0;

    // A returning player with a long streak of daily wins, the second level open.
    void SetUp() override {
        Saves saves;
        saves.ChaptersData = std::vector<LevelsData>{{{3, -1}, ""}};
        ASSERT_FALSE(SaveFile::WriteAt(dir / "sluvet_save.sav", NrbfWriter().Write(saves)));
        const Case c = GetParam();
        game = std::make_unique<FlowWorld>(dir, [c](engine::World& world) {
            world.prefs().SetInt("First Start", 0);
            world.app().screenWidth = c.width;
            world.app().screenHeight = c.height;
            world.app().language = c.language;
            // As the page does: the settings carry the progress rows.
            world.app().offerFile = [](const std::string&, const std::vector<std::uint8_t>&) {
                return true;
            };
            world.app().pickFile = [](std::size_t, engine::Application::PickedFile) {
                return true;
            };
            DailyRecord record(world.prefs());
            const std::int32_t today = CalendarDays::DayNumber(world.app().localDate);
            for (int day = 127; day >= 0; --day)
                record.RecordWin(CalendarDays::DateOf(today - day), LevelStateEnum::Passed);
        });
        ASSERT_TRUE(game->SettleInMenu());
        game->RunFor(2.0);
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }

    void MeasureTexts(const std::string& screen) {
        for (engine::GameObject* object : game->world().AllObjects()) {
            auto* text = object->GetComponent<engine::ScreenText>();
            auto* rect = object->GetComponent<engine::ScreenRect>();
            if (!object->activeInHierarchy() || !text || !text->enabled() || !rect ||
                text->text.empty())
                continue;
            // At the size and on the lines the screen layer draws it: its card may be shrunk to
            // fit the screen, and a text wider than its box is broken at the box's width.
            const Rect box = rect->ScreenRectangle();
            const std::string lines = fonts.Fitted(text->text, text->PixelSize(), text->bold,
                                                   static_cast<int>(box.max.x - box.min.x));
            const auto image = fonts.Rasterise(lines, text->PixelSize(), text->bold);
            ASSERT_FALSE(image.empty()) << text->text;
            ++measured;
            const glm::vec2 size(static_cast<float>(image.width), static_cast<float>(image.height));
            const std::string what = screen + ": \"" + text->text + "\" (" + object->name + ")";
            if (size.x > box.max.x - box.min.x + 0.5f || size.y > box.max.y - box.min.y + 0.5f)
                failures.push_back(what + " is drawn " + std::to_string(image.width) + " x " +
                                   std::to_string(image.height) + " in a box of " + Describe(box));
            if (engine::GameObject* holder = Holder(*object)) {
                const Rect on = holder->GetComponent<engine::ScreenRect>()->ScreenRectangle();
                // The drawn text, as the screen layer centres or aligns it in its box.
                Rect drawn{box.Center() - 0.5f * size, box.Center() + 0.5f * size};
                if (text->align == engine::TextAlign::Left)
                    drawn = {{box.min.x, drawn.min.y}, {box.min.x + size.x, drawn.max.y}};
                if (!Within(drawn, on))
                    failures.push_back(what + " at " + Describe(drawn) + " leaves " + holder->name +
                                       " " + Describe(on));
            }
        }
    }
    // The panels' cards (and the level-end dialog) whole on the screen, a margin in from its
    // edges; the dialog clear of the level screen's controls and counters.
    void MeasurePanels(const std::string& screen) {
        const engine::Application& app = game->world().app();
        const float margin = 4.0f * engine::ScreenRect::Scale();
        const Rect whole{glm::vec2(margin), glm::vec2(static_cast<float>(app.screenWidth),
                                                      static_cast<float>(app.screenHeight)) -
                                                margin};
        for (engine::GameObject* object : game->world().AllObjects()) {
            const bool dialog = object->name == "GameOverDialog";
            if (!object->activeInHierarchy() || (object->name != "Card" && !dialog))
                continue;
            if (dialog && !object->transform().Find("Content")->gameObject().activeSelf())
                continue;
            const Rect card = object->GetComponent<engine::ScreenRect>()->ScreenRectangle();
            if (!Within(card, whole))
                failures.push_back(screen + ": " + object->name + " " + Describe(card) +
                                   " leaves the screen");
            if (!dialog)
                continue;
            for (const Rect& control :
                 LevelScreenLayout::ReservedRects(app.screenWidth, app.screenHeight))
                if (card.min.x < control.max.x && control.min.x < card.max.x &&
                    card.min.y < control.max.y && control.min.y < card.max.y)
                    failures.push_back(screen + ": the dialog " + Describe(card) +
                                       " stands over a control " + Describe(control));
        }
    }
    void SceneryClear(const std::string& screen) {
        for (const std::string& overlap : testing_support::SceneryOverControls(game->world()))
            failures.push_back(screen + ": " + overlap);
    }
};

TEST_P(ScreenTextFit, EveryTextFitsItsBoxAndNoSceneryStandsOverTheControls) {
    MeasureTexts("the menu");
    Tap("SettingsButton");
    MeasureTexts("the settings");
    MeasurePanels("the settings");
    Tap("SettingsCloseButton");
    Tap("QuickPlayButton");
    MeasureTexts("quick play");
    MeasurePanels("quick play");
    Tap("QuickPlayCloseButton");
    Key(engine::Key::Escape);
    MeasureTexts("the quit question");
    MeasurePanels("the quit question");
    Key(engine::Key::Escape);

    // The second level: turn-limited, so the offer of more turns comes; then lost, restarted
    // and won.
    const std::size_t before = game->LineCount();
    engine::GameObject* levelButton = game->world().Find("LevelButton_0_1");
    ASSERT_TRUE(levelButton);
    ASSERT_TRUE(
        testing_support::TapCollider(game->world(), *levelButton, [this] { game->Step(); }));
    ASSERT_TRUE(game->RunUntilEvent("SkyBecomeClear", {}, 30.0, before));
    game->RunFor(1.5);
    MeasureTexts("the level");
    SceneryClear("the level");
    const int piece = FirstPiece();
    TurnPiece(piece);
    TurnPiece(piece);
    game->RunFor(1.0);
    MeasureTexts("the offer of more turns");
    MeasurePanels("the offer of more turns");
    Tap("NoPlayVideoButton");
    while (game->Find("GameLooseEvent", {}, before) == game->LineCount() &&
           game->world().clock().time < 600.0)
        TurnPiece(piece);
    ASSERT_TRUE(AwaitDialog());
    MeasureTexts("the loss dialog");
    MeasurePanels("the loss dialog");

    const std::size_t restart = game->LineCount();
    Tap("RestartButton");
    ASSERT_TRUE(game->RunUntilEvent("SkyBecomeClear", {}, 30.0, restart));
    game->RunFor(1.0);
    const LevelLoader* loader = LevelLoader::Instance.get();
    ASSERT_TRUE(loader && loader->Level());
    const auto solution = LevelSolver(LevelModel::Build(*loader->Level())).Solve(true).solution;
    ASSERT_TRUE(solution);
    for (const LevelSolver::Tap& tap : solution->taps)
        for (int turn = 0; turn < tap.turns; ++turn)
            TurnPiece(tap.cell);
    ASSERT_TRUE(game->RunUntilEvent("WinGameEvent", {}, 20.0, restart));
    ASSERT_TRUE(AwaitDialog());
    MeasureTexts("the win dialog");
    MeasurePanels("the win dialog");

    EXPECT_GT(measured, 40u);
    std::ostringstream all;
    for (const std::string& failure : failures)
        all << "\n  " << failure;
    EXPECT_TRUE(failures.empty()) << failures.size() << " faults:" << all.str();
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenTextFit,
    testing::Values(Case{"en_1280x720", 1280, 720, "en"}, Case{"en_800x600", 800, 600, "en"},
                    Case{"en_720x1280", 720, 1280, "en"}, Case{"en_2560x1080", 2560, 1080, "en"},
                    Case{"zh_1280x720", 1280, 720, "zh-Hans"},
                    Case{"zh_800x600", 800, 600, "zh-Hans"},
                    Case{"zh_720x1280", 720, 1280, "zh-Hans"},
                    Case{"zh_2560x1080", 2560, 1080, "zh-Hans"},
                    Case{"en_1280x800", 1280, 800, "en"}, Case{"zh_740x360", 740, 360, "zh-Hans"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aqueduct
