// Every control the scene builders make, pressed as a finger presses it: the real game is
// started, brought to the screen that shows the control, and a finger goes down on the control
// (through the screen layer, or through the main camera's ray for a control in the world) and
// comes up a frame later; the control's effect must follow. One row a control.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/PlatformChannel.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenRect.h"
#include "game/audio/SoundManager.h"
#include "game/board/BoardManager.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/board/Shape.h"
#include "game/board/Tags.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/localization/LanguageManager.h"
#include "game/menu/ChapterSelector.h"
#include "game/menu/MenuLevelButton.h"
#include "game/menu/QuickPlayPanel.h"
#include "game/menu/SettingsPanel.h"
#include "game/progress/SaveManager.h"
#include "game/progress/cloud/GameService.h"
#include "game/progress/cloud/PlayGamesScript.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "game/rules/ExtraStepsPanel.h"
#include "game/rules/GameModeManager.h"
#include "game/rules/GameOverDialog.h"
#include "support/FingerTap.h"
#include "support/FlowWorld.h"
#include "support/LevelRun.h"

namespace aqueduct {
namespace {

using testing_rules::LevelRun;
using Json = nlohmann::ordered_json;

// Where a control is pressed: the screen that shows it, and how the game got there.
enum class Screen {
    Level,           // a turn-limited level being played, its back button faded in
    LevelTurned,     // the same after a turn, which undo can take back
    HintNoWay,       // a level no way wins any more, its hint panel shown
    Offer,           // a turn-limited level with ten turns left: the extra turns offered
    WinDialog,       // a won level's dialog, its buttons taking presses
    LossDialog,      // a lost level's dialog
    QuickWinDialog,  // a won quick play puzzle's dialog
    Menu,            // the menu of a player half-way through chapter 1, chapter 0 done
    QuickPlayPanel,  // the menu with the quick play panel open
    CodePanel,       // the menu with the "Enter a code" panel open
    Settings,        // the menu with the settings panel open
    QuitQuestion,    // the menu asking whether to quit (after the back key)
};

// The piece of board cell `cell` of the level being played.
Shape* ShapeAt(int cell) {
    BoardManager* board = BoardManager::Instance.get();
    if (!board || cell < 0 || static_cast<std::size_t>(cell) >= board->boardCellList.size())
        return nullptr;
    engine::GameObject* object = board->boardCellList[static_cast<std::size_t>(cell)].get();
    return object ? object->GetComponentInChildren<Shape>() : nullptr;
}

// The running game of one row, with what a row needs to compare after the press.
struct Played {
    std::unique_ptr<LevelRun> level;
    std::unique_ptr<FlowWorld> menu;
    std::size_t mark = 0;  // the event lines before the press
    std::int32_t before = 0;
    std::vector<std::string> urls;
    int filesOffered = 0;
    int filesAsked = 0;

    FlowWorld& game() { return level ? level->game() : *menu; }
    engine::World& world() { return game().world(); }
    bool Saw(const std::string& event, const Json& with = {}) {
        return game().Find(event, with, mark) < game().LineCount();
    }
    bool Shown(const std::string& name) { return Target(name) != nullptr; }
    // The control's object, shown: by its name, or the piece of a board cell ("cell 1").
    engine::GameObject* Target(const std::string& name);
};

struct Control {
    const char* row;     // the row's name, the test's too
    const char* object;  // the control, by its object's name
    Screen screen;
    const char* effect;  // what a press does, in words
    std::function<bool(Played&)> seen;
    // Before the content is registered: a platform's hook, a preference.
    std::function<void(engine::World&, Played&)> prepare = nullptr;
};

// ---- The games the rows play ----------------------------------------------------------------

// Source, four straights (cells 1 and 3 lie across the row and need a turn each), exit.
Json SteppedLevel(int steps) {
    return LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", steps, 0);
}

engine::GameObject* Played::Target(const std::string& name) {
    if (name.rfind("cell ", 0) == 0) {
        Shape* shape = ShapeAt(std::stoi(name.substr(5)));
        return shape ? &shape->gameObject() : nullptr;
    }
    engine::GameObject* object = world().Find(name);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// A finger on the control: the middle of a screen control, or the screen point over the
// collider of a control in the world; down in one frame, up in the next.
bool Press(FlowWorld& game, engine::GameObject& control) {
    if (control.GetComponent<engine::ScreenRect>())
        return game.TapScreenObject(control.name);
    return testing_support::TapCollider(game.world(), control, [&game] { game.Step(); });
}

void ExpectPlaying(Played& p, const std::string& row, int steps) {
    p.level = std::make_unique<LevelRun>("controls-" + row, SteppedLevel(steps));
    ASSERT_TRUE(p.level->StartPlay());
    ASSERT_TRUE(p.game().RunUntilFaded());
    p.game().RunFor(1.0);  // the back button fades in after the camera's flight
}

void ReachLevelScreen(Played& p, const Control& c) {
    const std::string row = c.row;
    switch (c.screen) {
        case Screen::Level:
            ExpectPlaying(p, row, 12);
            break;
        case Screen::LevelTurned:
            ExpectPlaying(p, row, 12);
            p.level->TurnAndWait(3);
            break;
        case Screen::HintNoWay:
            ExpectPlaying(p, row, 1);  // one turn left, two needed
            p.world().input().KeyUp(engine::Key::H);
            p.game().Step();
            ASSERT_TRUE(p.Shown("HintPanel"));
            break;
        case Screen::Offer: {
            ExpectPlaying(p, row, 11);
            p.level->TurnAndWait(1);
            const auto* offer = p.level->referee().videoPanel->GetComponent<ExtraStepsPanel>();
            ASSERT_TRUE(p.game().RunUntil([offer] { return offer->listening(); }, 5.0));
            p.before = p.level->referee().StepsCounter;
            break;
        }
        case Screen::WinDialog:
            ExpectPlaying(p, row, 12);
            p.level->TurnAndWait(1);
            p.level->TurnAndWait(3);
            ASSERT_TRUE(p.game().RunUntilEvent("WinGameEvent"));
            ASSERT_TRUE(p.level->AwaitDialogButtons());
            break;
        case Screen::LossDialog:
            ExpectPlaying(p, row, 1);
            p.level->TurnAndWait(2);  // the one turn spent on a piece that needs none
            ASSERT_TRUE(p.game().RunUntilEvent("GameLooseEvent"));
            ASSERT_TRUE(p.level->AwaitDialogButtons());
            break;
        default:
            FAIL() << "not a level's screen";
    }
}

// A player who has finished chapter 0 and is half-way through chapter 1, the current chapter.
void StartInMenu(Played& p, const Control& c) {
    const auto dir = FlowWorld::FreshDataDir(std::string("controls-") + c.row);
    Saves saves;
    saves.ChaptersData =
        std::vector<LevelsData>{{std::vector<std::int32_t>(12, 3), ""}, {{3, 2, 1, 0, -1}, ""}};
    ASSERT_FALSE(SaveFile::WriteAt(dir / "sluvet_save.sav", NrbfWriter().Write(saves)));
    p.menu = std::make_unique<FlowWorld>(dir, [&p, &c](engine::World& world) {
        world.prefs().SetInt("First Start", 0);
        world.prefs().SetInt(SaveManager::CHAPTER_KEY, 1);
        if (c.prepare)
            c.prepare(world, p);
    });
    ASSERT_TRUE(p.menu->SettleInMenu());
    p.menu->RunFor(2.0);  // the islands come up
}

// A quick play puzzle started from the menu and won with the solver's turns (an offer of extra
// turns declined).
void WinQuickPlay(Played& p) {
    const std::size_t before = p.game().LineCount();
    ASSERT_TRUE(LevelLoader::Instance->StartQuickPlay(nullptr, {}));
    ASSERT_TRUE(p.game().RunUntilEvent("SkyBecomeClear", {}, 30.0, before));
    const LevelAsset& level = *BoardManager::Instance->level;
    const LevelModel model = LevelModel::Build(level);
    const auto solved =
        LevelSolver(model).Solve(LevelSolver::NeedsClosedNetwork(level.Features.GameMode));
    ASSERT_TRUE(solved.solution);
    for (const auto& tap : solved.solution->taps)
        for (int turn = 0; turn < tap.turns; ++turn) {
            if (p.Shown("NoPlayVideoButton")) {
                const auto* offer = p.world().FindComponent<ExtraStepsPanel>();
                ASSERT_TRUE(p.game().RunUntil([offer] { return offer->listening(); }));
                ASSERT_TRUE(p.game().TapScreenObject("NoPlayVideoButton"));
            }
            Shape* shape = ShapeAt(tap.cell);
            ASSERT_NE(shape, nullptr);
            ASSERT_TRUE(testing_support::TapCollider(p.world(), shape->gameObject(),
                                                     [&p] { p.game().Step(); }));
            p.game().RunFor(0.3);
        }
    ASSERT_TRUE(p.game().RunUntilEvent("WinGameEvent", {}, 30.0, before));
    ASSERT_TRUE(p.game().RunUntil(
        [] { return GameManager::Instance->gameOverDialog->buttonsTakePresses(); }));
}

void ReachMenuScreen(Played& p, const Control& c) {
    StartInMenu(p, c);
    if (::testing::Test::HasFatalFailure())
        return;
    switch (c.screen) {
        case Screen::Menu:
            break;
        case Screen::QuickPlayPanel:
            ASSERT_TRUE(p.game().TapScreenObject("QuickPlayButton"));
            ASSERT_TRUE(p.Shown("QuickPlayStartButton"));
            break;
        case Screen::CodePanel:
            ASSERT_TRUE(p.game().TapScreenObject("EnterCodeButton"));
            ASSERT_TRUE(p.Shown("CodeOpenButton"));
            break;
        case Screen::Settings:
            ASSERT_TRUE(p.game().TapScreenObject("SettingsButton"));
            ASSERT_TRUE(p.Shown("SettingsCloseButton"));
            break;
        case Screen::QuitQuestion:
            p.world().input().KeyUp(engine::Key::Escape);
            p.game().Step();
            ASSERT_TRUE(p.Shown("QuitYesButton"));
            break;
        case Screen::QuickWinDialog:
            WinQuickPlay(p);
            break;
        default:
            FAIL() << "not a menu's screen";
    }
}

bool PlaysALevel(Screen screen) {
    return screen == Screen::Level || screen == Screen::LevelTurned ||
           screen == Screen::HintNoWay || screen == Screen::Offer || screen == Screen::WinDialog ||
           screen == Screen::LossDialog;
}

// ---- What the rows see --------------------------------------------------------------------

std::function<bool(Played&)> Event(std::string event, Json with = {}) {
    return [event, with](Played& p) { return p.Saw(event, with); };
}

std::function<bool(Played&)> Gone(std::string name) {
    return [name](Played& p) { return !p.Shown(name); };
}

std::function<bool(Played&)> ChapterComes(std::int32_t chapter) {
    return [chapter](Played& p) {
        return p.Saw("ChapterSelectEvent", {{"chapter", chapter}}) &&
               p.world().FindComponent<ChapterSelector>()->GetActiveChapter() == chapter;
    };
}

QuickPlayPanel& QuickPanel(Played& p) {
    return *p.world().Find("QuickPlayPanel")->GetComponent<QuickPlayPanel>();
}

// The quick play panel opens on the last choice; each choice row starts from another one.
std::function<void(engine::World&, Played&)> LastQuickChoice(int size, int difficulty) {
    return [size, difficulty](engine::World& world, Played&) {
        world.prefs().SetInt(Tags::QUICK_SIZE, size);
        world.prefs().SetInt(Tags::QUICK_DIFFICULTY, difficulty);
    };
}

std::function<bool(Played&)> QuickChoice(int size, int difficulty) {
    return [size, difficulty](Played& p) {
        const QuickPlay::Choice& choice = QuickPanel(p).choice;
        return static_cast<int>(choice.size) == size &&
               static_cast<int>(choice.difficulty) == difficulty;
    };
}

// The platform's hooks the rows watch: the link opener, the file hand-over and picker, an
// advertising layer of the platform's own (where the privacy button is shown).
void OpenLinks(engine::World& world, Played& p) {
    world.app().openUrl = [&p](const std::string& url) {
        p.urls.push_back(url);
        return true;
    };
}

void HandFiles(engine::World& world, Played& p) {
    world.app().offerFile = [&p](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        p.filesOffered += name == "sluvet_save.sav" && !bytes.empty() ? 1 : 0;
        return true;
    };
    world.app().pickFile = [&p](std::size_t, engine::Application::PickedFile) {
        ++p.filesAsked;
        return true;
    };
}

class SilentAdLayer : public engine::PlatformChannel {
  public:
    void Send(const std::string&) override {}
};

void PlatformAds(engine::World& world, Played&) {
    world.app().adLayer = std::make_shared<SilentAdLayer>();
}

void ShareTexts(engine::World& world, Played&) {
    world.app().shareText = [](const std::string&) { return true; };
}

void CloudFolder(engine::World& world, Played&) {
    world.app().cloudFolder = world.app().persistentDataPath / "cloud";
}

// ---- The table ----------------------------------------------------------------------------

const std::vector<Control>& Controls() {
    static const std::vector<Control> controls = {
        // The level screen.
        {"Piece", "cell 1", Screen::Level, "the piece turns (RotateStartEvent)",
         Event("RotateStartEvent", {{"cell", 1}})},
        {"BackToMenu", "BackToMenuButton", Screen::Level, "the menu opens",
         Event("MenuLoadedEvent")},
        {"RestartLevel", "RestartLevelButton", Screen::Level, "the level starts again",
         Event("RestartEvent")},
        {"Undo", "UndoButton", Screen::LevelTurned, "the last turn is taken back",
         Event("RotateStartEvent", {{"cell", 3}, {"type", "Undo"}})},
        {"ModeCardGotIt", "ModeCardButton", Screen::Level, "the mode card goes",
         Event("ModeCardClosed")},
        {"Hint", "HintButton", Screen::Level, "the next piece to turn glows",
         Event("HintShown", {{"cell", 1}})},
        {"HintRestart", "HintRestartButton", Screen::HintNoWay, "the level starts again",
         Event("RestartEvent")},
        {"HintClose", "HintCloseButton", Screen::HintNoWay, "the hint panel closes",
         Gone("HintPanel")},
        {"OfferYes", "VideoGetStepsButton", Screen::Offer, "five more turns",
         [](Played& p) { return p.level->referee().StepsCounter == p.before + 5; }},
        {"OfferNo", "NoPlayVideoButton", Screen::Offer,
         "the offer closes, declined once more ('NoNum')",
         [](Played& p) {
             return !p.Shown("VideoPanel") &&
                    p.world().prefs().GetInt(GameModeManager::kNoNumKey, 0) == 1;
         }},
        {"WinNext", "NextButton", Screen::WinDialog, "the next level opens",
         [](Played& p) {
             return p.Saw("LevelSceneLoadedEvent") && LevelLoader::Instance->LevelNumber() == 1;
         }},
        {"WinRestart", "RestartButton", Screen::WinDialog, "the level starts again",
         Event("RestartEvent")},
        {"WinMenu", "ContinueButton", Screen::WinDialog, "the menu opens",
         Event("MenuLoadedEvent")},
        {"LossRestart", "RestartButton", Screen::LossDialog, "the level starts again",
         Event("RestartEvent")},
        {"LossMenu", "ContinueButton", Screen::LossDialog, "the menu opens",
         Event("MenuLoadedEvent")},
        {"QuickWinNewPuzzle", "NewPuzzleButton", Screen::QuickWinDialog,
         "another puzzle is made and played", Event("BoardLoadingFinishedEvent")},
        // The menu's buttons in the world.
        {"OpenLevel", "LevelButton_1_4", Screen::Menu, "that level opens",
         [](Played& p) {
             return p.Saw("LevelSceneLoadedEvent") && LevelLoader::Instance->LevelNumber() == 4;
         }},
        {"LockedLevel", "LevelButton_1_5", Screen::Menu, "a knock; the level stays locked",
         [](Played& p) {
             const auto* button =
                 p.world().Find("LevelButton_1_5")->GetComponent<MenuLevelButton>();
             return p.Saw("PlaySound", {{"clip", "LockedLevel"}}) &&
                    button->buttonState == LevelStateEnum::Locked && !p.Saw("BeforeSceneUnload");
         }},
        {"PrevChapter", "PrevChapterButton", Screen::Menu, "chapter 0 comes", ChapterComes(0)},
        {"NextChapter", "NextChapterButton", Screen::Menu, "chapter 2 comes", ChapterComes(2)},
        {"ChapterIndicator", "ChapterIndicator_3", Screen::Menu, "chapter 3 comes",
         ChapterComes(3)},
        {"Music", "MusicButton", Screen::Menu, "the music goes off",
         [](Played&) { return !SoundManager::Instance->musicOn(); }},
        {"Rate", "RateButton", Screen::Menu, "the store page is opened",
         [](Played& p) { return p.urls.size() == 1 && p.urls[0].rfind("http", 0) == 0; },
         OpenLinks},
        {"CloudSaves", "CloudSavesButton", Screen::Menu,
         "the player is signed in and the progress goes to the cloud folder",
         [](Played& p) {
             return PlayGamesScript::Instance->gameService->IsAuthenticated() &&
                    std::filesystem::exists(p.world().app().cloudFolder / "GPGS");
         },
         CloudFolder},
        // The menu's screen layer.
        {"Privacy", "PrivacyButton", Screen::Menu, "the privacy policy is asked for",
         Event("AdCommand", {{"message", R"({"cmd":"30"})"}}), PlatformAds},
        {"DailyPuzzle", "DailyPuzzleButton", Screen::Menu, "today's puzzle opens",
         [](Played& p) {
             return p.Saw("LevelSceneLoadedEvent") &&
                    LevelLoader::Instance->playKind() == LevelLoader::PlayKind::Daily;
         }},
        {"QuickPlay", "QuickPlayButton", Screen::Menu, "the quick play panel opens",
         [](Played& p) { return p.Shown("QuickPlayStartButton"); }},
        {"QuickSmall", "Size_0", Screen::QuickPlayPanel, "small is chosen", QuickChoice(0, 2),
         LastQuickChoice(2, 2)},
        {"QuickMedium", "Size_1", Screen::QuickPlayPanel, "medium is chosen", QuickChoice(1, 0),
         LastQuickChoice(0, 0)},
        {"QuickLarge", "Size_2", Screen::QuickPlayPanel, "large is chosen", QuickChoice(2, 0),
         LastQuickChoice(0, 0)},
        {"QuickEasy", "Difficulty_0", Screen::QuickPlayPanel, "easy is chosen", QuickChoice(2, 0),
         LastQuickChoice(2, 2)},
        {"QuickNormal", "Difficulty_1", Screen::QuickPlayPanel, "the middle difficulty is chosen",
         QuickChoice(0, 1), LastQuickChoice(0, 0)},
        {"QuickHard", "Difficulty_2", Screen::QuickPlayPanel, "hard is chosen", QuickChoice(0, 2),
         LastQuickChoice(0, 0)},
        {"QuickStart", "QuickPlayStartButton", Screen::QuickPlayPanel, "a quick play puzzle opens",
         [](Played& p) {
             return p.Saw("LevelSceneLoadedEvent") &&
                    LevelLoader::Instance->playKind() == LevelLoader::PlayKind::Quick;
         }},
        {"QuickClose", "QuickPlayCloseButton", Screen::QuickPlayPanel, "the panel closes",
         Gone("QuickPlayStartButton")},
        {"QuickWinCopy", "CopyCodeButton", Screen::QuickWinDialog, "the puzzle's code is copied",
         Event("TextCopied")},
        {"QuickWinShare", "ShareResultButton", Screen::QuickWinDialog, "the result is shared",
         Event("TextShared"), ShareTexts},
        {"MakePuzzle", "MakePuzzleButton", Screen::Menu, "the puzzle editor opens",
         Event("SceneLoaded", {{"scene", "PuzzleEditor"}})},
        {"EnterCode", "EnterCodeButton", Screen::Menu, "the code panel opens",
         [](Played& p) { return p.Shown("CodeOpenButton"); }},
        {"CodeClose", "CodeCloseButton", Screen::CodePanel, "the code panel closes",
         Gone("CodeOpenButton")},
        {"Settings", "SettingsButton", Screen::Menu, "the settings panel opens",
         [](Played& p) { return p.Shown("SettingsCloseButton"); }},
        {"SettingsMusic", "Setting_Music", Screen::Settings, "the music goes off",
         [](Played&) { return !SoundManager::Instance->musicOn(); }},
        {"SettingsEffects", "Setting_Sound effects", Screen::Settings, "the sound effects go off",
         [](Played&) { return !SoundManager::Instance->effectsOn(); }},
        {"SettingsLanguage", "Setting_Language", Screen::Settings, "the next language is chosen",
         [](Played&) { return LanguageManager::Instance().CurrentLanguage().code != "en"; }},
        {"SettingsFullScreen", "Setting_Full screen", Screen::Settings,
         "the whole screen is asked for", [](Played& p) { return p.world().app().fullScreen; }},
        {"SettingsClose", "SettingsCloseButton", Screen::Settings, "the panel closes",
         Gone("SettingsPanel")},
        {"ExportProgress", "Setting_Export progress", Screen::Settings,
         "the save file is handed over", [](Played& p) { return p.filesOffered == 1; }, HandFiles},
        {"ImportProgress", "Setting_Import progress", Screen::Settings, "a file is asked for",
         [](Played& p) { return p.filesAsked == 1; }, HandFiles},
        {"QuitYes", "QuitYesButton", Screen::QuitQuestion, "the game quits",
         [](Played& p) { return p.world().app().QuitRequested(); }},
        {"QuitNo", "QuitNoButton", Screen::QuitQuestion, "the question closes, the game stays",
         [](Played& p) { return !p.Shown("QuitPanel") && !p.world().app().QuitRequested(); }},
    };
    return controls;
}

// A row is named by its name, in the test's name too.
void PrintTo(const Control& row, std::ostream* os) {
    *os << row.row;
}

class EveryControl : public ::testing::TestWithParam<Control> {};

TEST_P(EveryControl, PressedAsAFingerPressesItDoesWhatItSays) {
    const Control& c = GetParam();
    RecordProperty("effect", c.effect);
    Played p;
    if (PlaysALevel(c.screen))
        ReachLevelScreen(p, c);
    else
        ReachMenuScreen(p, c);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(p.Shown(c.object)) << c.object << " is not on the screen";
    p.mark = p.game().LineCount();
    ASSERT_FALSE(c.seen(p)) << "before " << c.object << " is pressed: " << c.effect;
    ASSERT_TRUE(Press(p.game(), *p.Target(c.object)))
        << c.object << " has nothing a finger can press";
    EXPECT_TRUE(p.game().RunUntil([&] { return c.seen(p); }, 10.0))
        << "pressing " << c.object << ": " << c.effect << " did not follow";
}

INSTANTIATE_TEST_SUITE_P(Controls, EveryControl, ::testing::ValuesIn(Controls()),
                         [](const auto& info) { return std::string(info.param.row); });

}  // namespace
}  // namespace aqueduct
