// ScreenMoments: every screen of the game as a player reaches it from a fresh start.

#include "support/ScreenMoments.h"

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/ScreenText.h"
#include "game/board/Tags.h"
#include "game/rules/GameModeManager.h"
#include "support/FingerTap.h"

namespace aqueduct::testing_support {
namespace {

using testing_rules::LevelRun;
using Run = ScreenMoment::Run;

// Builds a fresh running game and drives it to one named moment for the screen tests. Each table
// row pairs JSON that selects the kind of start with a function that takes the last steps. Start
// applies the setting, launches a level run when the JSON is an object and a menu world otherwise,
// waits until the game is ready, and then calls the row's function. Functions that use run.level()
// need a row whose JSON is an object, since the pointer is null for a menu start. A false from a
// step makes Start return null, and the half-driven game is destroyed with its Run.
void Press(Run& run, engine::Key key) {
    run.world().input().KeyUp(key);
    run.game().Step();
}

bool Offered(Run& run) {
    LevelRun& level = *run.level();
    level.TurnAndWait(2);
    return run.game().RunUntil([&] { return level.referee().videoPanel->activeSelf(); }, 2.0);
}

// Takes turns until the limit is used up, refusing extra turns whenever they are offered. With a
// stepsCounterMax of 0 the loop makes no turn, and the function only waits for the loss.
bool Lost(Run& run) {
    LevelRun& level = *run.level();
    for (int turn = 0; turn < level.referee().stepsCounterMax; ++turn) {
        level.TurnAndWait(2);
        // The tap is tried only while the panel is open; a refusal that cannot be tapped ends the
        // attempt.
        if (level.referee().videoPanel->activeSelf() && !level.TapOfferChoice("NoPlayVideoButton"))
            return false;
    }
    // The loss event has to come first, within 20 seconds of game time; only then is the dialog
    // awaited.
    return run.game().RunUntilEvent("GameLooseEvent", {}, 20.0) && level.AwaitDialogButtons();
}

// Two turns, at 1 and 3, finish the level. If the offer opens after the first, it is refused
// before the second is made.
bool Won(Run& run) {
    LevelRun& level = *run.level();
    level.TurnAndWait(1);
    if (level.referee().videoPanel->activeSelf() && !level.TapOfferChoice("NoPlayVideoButton"))
        return false;
    level.TurnAndWait(3);
    return level.AwaitDialogButtons();
}

bool NoHint(Run& run) {
    Press(run, engine::Key::H);
    return run.game().RunUntilEvent("HintNoWay", {}, 5.0);
}

bool Spilling(Run& run) {
    run.level()->TurnAndWait(1);
    return run.game().RunUntilEvent("SpillNotice", {}, 5.0);
}

bool Opened(Run& run, const char* button) {
    return run.game().TapScreenObject(button);
}

// The fader's loading line, while a level loads behind it.
bool Loading(Run& run) {
    engine::GameObject* button = run.world().Find("LevelButton_0_0");
    // The leading :: is needed: inside aqueduct::testing_support the plain name would find this
    // namespace instead of the global testing_support.
    if (!button ||
        !::testing_support::TapCollider(run.world(), *button, [&] { run.game().Step(); }))
        return false;
    return run.game().RunUntil(
        [&] {
            // Looked up again on every poll, so a line that does not exist yet counts as not shown
            // instead of ending the wait.
            engine::GameObject* line = run.world().Find("ProgressText");
            auto* text = line ? line->GetComponent<engine::ScreenText>() : nullptr;
            return text && text->enabled();
        },
        10.0);
}

// A file where the data folder was: the next change of a setting cannot be written.
bool CannotSave(Run& run) {
    const std::filesystem::path folder = run.world().app().persistentDataPath;
    if (!run.game().TapScreenObject("SettingsButton"))
        return false;
    // The settings are already open here, so only the later change meets the blocked path. The
    // folder must go first, because a file cannot be created where a directory stands. The
    // temporary stream closes at the end of its statement, so the file is in place before the tap.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "in the way";
    return run.game().TapScreenObject("Setting_Music") &&
           run.game().RunUntil([&] { return run.game().Count("ProgressNotSaved") > 0; }, 5.0);
}

// The limit that the mode does not use is passed as 0, as in ("LimitedSteps", 11, 0) or
// ("LimitedWater", 0, 12).
nlohmann::json Level(const std::string& mode, int steps, int water) {
    return LevelRun::Row({0, 90, 0, 90}, mode, steps, water);
}

// A fixed piece lies across the way: no hint can lead to the exit.
nlohmann::json Blocked() {
    nlohmann::json level = LevelRun::Row({90, 90}, "LimitedSteps", 12, 0);
    level["LevelGrid"][2]["ShapeType"] = "StraightFixed";
    level["LevelGrid"][2]["Rotation"] = {0, 0, 0};
    return level;
}

// A tee whose stem opens off the board: turned, it fills the exit while the stem pours.
nlohmann::json Spill() {
    nlohmann::json level = LevelRun::Row({0, 90}, "LimitedSteps", 12, 0);
    level["LevelGrid"][1] = LevelRun::Entry(0, 0, 0, "Tee");
    return level;
}

// Stands for the daily puzzle: a start that opens it, its mode cards already seen.
const nlohmann::json kDaily = "daily";
// Stands for the menu of a platform that hands files to the player (the page), where the
// settings hold the progress rows too.
const nlohmann::json kFiles = "files";

// The settings where files are offered, and the progress rows wherever they stand: on the
// settings' card, or on their own panel opened from it.
bool ProgressRows(Run& run) {
    if (!run.game().TapScreenObject("SettingsButton"))
        return false;
    // Without this button the rows already stand on the settings' card, so its absence counts as
    // success.
    engine::GameObject* more = run.world().Find("Setting_Progress");
    return !more || run.game().TapScreenObject("Setting_Progress");
}

}  // namespace

const std::vector<ScreenMoment>& ScreenMoment::All() {
    // Built once, on the first call, and shared afterwards. The rows copy kDaily and kFiles, so
    // the first call must come after those two have been initialised.
    static const std::vector<ScreenMoment> moments = {
        {"the lesson and the card of a level without limits", Level("Simple", 0, 0),
         [](Run&) { return true; }},
        {"the card of a turn-limited level", Level("LimitedSteps", 11, 0),
         [](Run&) { return true; }},
        {"the card of a water-limited level", Level("LimitedWater", 0, 12),
         [](Run&) { return true; }},
        {"the offer of extra turns", Level("LimitedSteps", 11, 0), Offered},
        {"out of turns", Level("LimitedSteps", 11, 0), Lost},
        {"the water ran out", Level("LimitedWater", 0, 6), Lost},
        {"a win", Level("LimitedSteps", 11, 0), Won},
        {"the hint finds no way", Blocked(), NoHint},
        {"the spill notice", Spill(), Spilling},
        {"the daily puzzle's line", kDaily, [](Run&) { return true; }},
        // The weekdays with the longest names: Thursday in German, Sunday in Russian.
        {"the daily puzzle's line on a Thursday", kDaily, [](Run&) { return true; }, {2027, 3, 11}},
        {"the daily puzzle's line on a Sunday", kDaily, [](Run&) { return true; }, {2027, 3, 14}},
        {"the menu", nullptr, [](Run&) { return true; }},
        {"the menu on a Thursday", nullptr, [](Run&) { return true; }, {2027, 3, 11}},
        {"the menu on a Sunday", nullptr, [](Run&) { return true; }, {2027, 3, 14}},
        {"the settings", nullptr, [](Run& run) { return Opened(run, "SettingsButton"); }},
        {"the question before quitting", nullptr,
         [](Run& run) {
             Press(run, engine::Key::Escape);
             return true;
         }},
        {"quick play", nullptr, [](Run& run) { return Opened(run, "QuickPlayButton"); }},
        {"a level loading", nullptr, Loading},
        {"progress that cannot be saved", nullptr, CannotSave},
        {"the settings where files are offered", kFiles,
         [](Run& run) { return Opened(run, "SettingsButton"); }},
        {"the progress rows", kFiles, ProgressRows},
    };
    return moments;
}

const std::vector<glm::ivec2>& ScreenMoment::WindowShapes() {
    // Width, then height, in pixels; 360 by 740 and 740 by 360 are one shape upright and on its
    // side.
    static const std::vector<glm::ivec2> shapes = {
        {1280, 720}, {360, 740}, {1024, 768}, {2560, 1080}, {740, 360}};
    return shapes;
}

const std::vector<std::string>& ScreenMoment::Languages() {
    static const std::vector<std::string> languages = {"en",    "zh-Hans", "es", "fr", "de",
                                                       "pt-BR", "ru",      "ja", "ko"};
    return languages;
}

const std::vector<int>& ScreenMoment::TextPercents() {
    static const std::vector<int> percents = {100, 125, 150};
    return percents;
}

std::unique_ptr<ScreenMoment::Run> ScreenMoment::Start(const Setting& setting) const {
    auto run = std::make_unique<Run>();
    // Copies the setting and the row's date, so the lambda does not hold the row itself.
    const auto prepare = [setting, day = date](engine::World& world) {
        engine::Application& app = world.app();
        app.language = setting.language;
        app.screenWidth = setting.window.x;
        app.screenHeight = setting.window.y;
        app.localDate = day;
        world.prefs().SetInt(Tags::TEXT_SIZE, setting.textPercent);
    };
    if (level.is_object()) {
        // level_ must be set before run->world() is called, since game() falls back to menu_,
        // which is null here. The setting then goes in before play starts.
        run->level_ = std::make_unique<LevelRun>("moment", level);
        prepare(run->world());
        if (!run->level_->StartPlay())
            return nullptr;
    } else {
        // A null row equals neither marker, so both flags stay false and the plain menu opens.
        const bool daily = level == kDaily, files = level == kFiles;
        run->menu_ = std::make_unique<FlowWorld>(
            FlowWorld::FreshDataDir("moment"), [&](engine::World& world) {
                // Applied from inside the callback because menu_ is not assigned until the
                // FlowWorld has been constructed.
                prepare(world);
                if (daily) {
                    // Stores keys such as "Mode card seen Simple", one for each of the three
                    // modes, so no mode card stands before the puzzle.
                    for (const char* seen : {"Simple", "LimitedSteps", "LimitedWater"})
                        world.prefs().SetInt(std::string("Mode card seen ") + seen, 1);
                    world.app().launchLink = Tags::LINK_DAILY;
                } else {
                    world.prefs().SetInt(Tags::FIRST_START, 0);
                }
                if (files) {
                    // Both hooks only report success and ignore their arguments; setting them is
                    // what marks this platform as one that offers files.
                    world.app().offerFile = [](const std::string&,
                                               const std::vector<std::uint8_t>&) { return true; };
                    world.app().pickFile = [](std::size_t, engine::Application::PickedFile) {
                        return true;
                    };
                }
            });
        const bool started = daily ? run->menu_->RunUntilEvent("SkyBecomeClear", {}, 30.0)
                                   : run->menu_->SettleInMenu();
        if (!started)
            return nullptr;
    }
    // The function borrows the Run; ownership passes to the caller only when it succeeds.
    return reach(*run) ? std::move(run) : nullptr;
}

}  // namespace aqueduct::testing_support
