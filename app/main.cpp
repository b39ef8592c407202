// The aqueduct command: reads the options and runs the game headless or in a window.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/DeviceLocale.h"
#include "app/SystemMotion.h"
#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/app/AtomicFile.h"
#include "engine/app/SystemUrlOpener.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "frontends/headless/EventStream.h"
#include "frontends/headless/HeadlessRunner.h"
#include "frontends/headless/ScriptPlayer.h"
#include "game/audio/MusicPreparation.h"
#include "game/board/BoardManager.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/Tags.h"
#include "game/codes/PuzzleCode.h"
#include "game/editor/MyPuzzles.h"
#include "game/progress/SaveGameSystem.h"
#ifdef AQ_HAVE_DESKTOP
#include "frontends/sdl/DesktopRunner.h"
#endif

namespace {

// An empty variable counts as one that is not set. The last resort is a folder under the current
// directory, so there the data depends on where the command was started.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "aqueduct";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "aqueduct";
    return std::filesystem::current_path() / "aqueduct-data";
}

// A folder the game cannot write in is told at once, plainly, and the game plays on: every
// change tries again, so progress is kept as soon as the folder can take it.
void UseDataFolder(engine::Application& app) {
    const std::filesystem::path& folder = app.persistentDataPath;
    int errorNumber = 0;
    // A true answer means trouble, with the system's error number in `errorNumber`. The clean-up
    // below is then skipped.
    if (engine::WriteHealth::CheckFolder(folder, errorNumber)) {
        app.writes.Failed({}, errorNumber,
                          "cannot use " + folder.string() + ": " + std::strerror(errorNumber));
        return;
    }
    // Only the names the game itself writes are handed over: the save, the preferences and the
    // player's own puzzles.
    engine::AtomicFile::RemoveLeftovers(
        folder, {aqueduct::SaveGameSystem::FileName(aqueduct::Tags::SAVE_NAME),
                 engine::Preferences::kFileName, aqueduct::MyPuzzles::kFileName});
}

// Turns the options into the application's settings. The data path comes first, because the folder
// check and the preferences at the end both use it. An option that was not given leaves the
// application's own value in place for the cloud folder, the date and the launch link.
void Configure(engine::World& world, const aqueduct::CommandLine& cl) {
    engine::Application& app = world.app();
    app.persistentDataPath = cl.dataDir ? std::filesystem::path(*cl.dataDir) : DefaultDataDir();
    UseDataFolder(app);
    if (cl.cloudDir)
        app.cloudFolder = *cl.cloudDir;
    if (cl.date)
        app.localDate = *cl.date;
    if (cl.daily)
        app.launchLink = aqueduct::Tags::LINK_DAILY;
    const auto locale = aqueduct::DeviceLocale::FromEnvironment();
    // --lang replaces the language only; the region still comes from the environment. With en_US
    // there, "--lang zh" gives language zh and region US.
    app.language = cl.lang ? *cl.lang : locale.language;
    app.region = locale.region;
    // The desktop's own wish is asked in a window only: a headless run stays the same anywhere.
    app.systemPrefersReducedMotion =
        cl.reducedMotion || (!cl.headless && aqueduct::SystemMotion::DesktopAsksForLessMotion());
    app.screenWidth = cl.width;
    app.screenHeight = cl.height;
    app.openUrl = engine::SystemUrlOpener{};
    world.prefs().Open(app.persistentDataPath);
}

#ifdef AQ_HAVE_DESKTOP
// The game in a window; scripts and event lines work there too, driven before every frame.
int RunInWindow(engine::World& world, const aqueduct::CommandLine& cl,
                const aqueduct::HeadlessOptions& headless) {
    desktop::DesktopOptions options;
    // A missing --seconds goes to the desktop loop as 0, so there it looks the same as "--seconds
    // 0".
    options.seconds = cl.seconds.value_or(0.0);
    options.screenshotPath = cl.screenshot.value_or("");
    options.screenshotAt = cl.screenshotAt;
    options.holdScreenshot = cl.hold;
    options.stats = cl.stats;
    options.width = cl.width;
    options.height = cl.height;
    // The stream is made even without --events, because the script player works with it; it then
    // has no output to print to.
    aqueduct::EventStream events(world, cl.events ? &std::cout : nullptr);
    std::optional<aqueduct::ScriptPlayer> player;
    if (headless.script)
        player.emplace(*headless.script, events, headless.cells);
    int scriptStatus = 0;
    // The music is made while the window and its renderer start, and is ready by the first frame.
    aqueduct::MusicPreparation music(world);
    // The callback refers to locals of this function. That holds because RunDesktop is called
    // below, while they are still alive.
    options.beforeFrame = [&](engine::World& w) {
        music.Wait();
        if (!player)
            return;
        const auto state = player->Update(w);
        // A failed script prints its reason and asks the game to quit; the status 3 is kept aside,
        // since the loop returns one of its own.
        if (state == aqueduct::ScriptPlayer::Status::Failed) {
            std::cerr << player->failure() << '\n';
            scriptStatus = 3;
            // Quit is a request to the application, so the function goes on and returns normally
            // after it.
            w.app().Quit();
        } else if (state == aqueduct::ScriptPlayer::Status::Quit ||
                   (state == aqueduct::ScriptPlayer::Status::Finished && !cl.seconds &&
                    cl.screenshot.value_or("").empty())) {
            // A script that has run out closes the window only when nothing else is to end the
            // run: with --seconds or --screenshot given, the game goes on for those. A script that
            // asks to quit is obeyed either way.
            w.app().Quit();
        }
    };
    const int status = desktop::RunDesktop(world, options);
    // A script's failure takes precedence over the status of the window loop.
    return scriptStatus ? scriptStatus : status;
}
#endif

// A level the command line names must be one of the chapters of the content in use, which may
// be a designer's own.
bool LevelInContent(engine::World& world, const aqueduct::LevelAndChapterNum& level,
                    std::string& error) {
    const auto chapters = world.resources().Load<aqueduct::ChaptersAsset>("Chapters");
    std::vector<int> counts;
    // If the chapters cannot be loaded the list stays empty, and LevelInChapters then refuses the
    // level.
    if (chapters)
        for (const auto& chapter : chapters->Chapters)
            counts.push_back(chapter.levelsCount);
    return aqueduct::CommandLine::LevelInChapters(level, counts, error);
}

// The order matters: settings first, then the content, then the checks of --level and --puzzle,
// which read that content or leave launch options behind, and only then the scene. A refused level
// or code returns 2 before any scene is asked for. `headless` arrives with the script at most; the
// rest is filled in here.
int RunGame(const aqueduct::CommandLine& cl, aqueduct::HeadlessOptions headless) {
    engine::World world;
    Configure(world, cl);
    aqueduct::ContentRegistry::Register(
        world, cl.contentDir ? std::optional<std::filesystem::path>(*cl.contentDir) : std::nullopt);
    if (cl.level) {
        std::string error;
        if (!LevelInContent(world, *cl.level, error)) {
            std::cerr << "aqueduct: " << error << "\n";
            return 2;
        }
        world.app().launchOptions["level"] = cl.level->ToText();
    }
    if (cl.puzzle) {
        std::string error;
        // Opened here only to learn whether the code is good. The text itself goes into the launch
        // options.
        if (!aqueduct::PuzzleCode::Open(*cl.puzzle, error)) {
            std::cerr << "aqueduct: --puzzle " << *cl.puzzle << ": " << error << "\n";
            return 2;
        }
        world.app().launchOptions["puzzle"] = *cl.puzzle;
    }
    world.scenes().LoadSceneAsync("MainScene");
    // Passed on as an optional, so the headless loop can tell "no limit given" from 0.
    headless.seconds = cl.seconds;
    headless.dt = cl.dt;
    headless.printEvents = cl.events;
    headless.cells = aqueduct::BoardManager::CellColliderObject;
#ifdef AQ_HAVE_DESKTOP
    // In a build with the desktop front end the headless runner below is reached only with
    // --headless; a build without it always gets there.
    if (!cl.headless)
        return RunInWindow(world, cl, headless);
#else
    if (!cl.headless)
        std::cerr << "aqueduct: this build has no desktop front end; running the headless game\n";
#endif
    return aqueduct::HeadlessRunner::Run(world, headless, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // The program's own name is skipped. The whole line is parsed before --help is looked at, so
    // "--help --bogus" reports the unknown option.
    auto cl = aqueduct::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        // After a mistake the usage goes to the error output and the status is 2; asked for with
        // --help, it goes to the standard output with status 0.
        std::cerr << "aqueduct: " << error << "\n" << aqueduct::CommandLine::Usage();
        return 2;
    }
    if (cl->help) {
        std::cout << aqueduct::CommandLine::Usage();
        return 0;
    }
    aqueduct::HeadlessOptions headless;
    if (cl->scriptPath) {
        // Loaded before RunGame makes a world, so a bad script ends the command before the data
        // folder is touched.
        headless.script = aqueduct::Script::Load(*cl->scriptPath, error);
        if (!headless.script) {
            std::cerr << "aqueduct: " << error << "\n";
            return 2;
        }
    }
    // Only errors are passed on, and to the error output, which keeps them out of the event lines
    // on the standard output.
    const int errorSink = engine::Log::AddSink([](std::string_view text, bool isError) {
        if (isError)
            std::cerr << text << '\n';
    });
    const int status = RunGame(*cl, std::move(headless));
    // RunGame's world is already destroyed at this point, so errors logged while it was torn down
    // were still printed.
    engine::Log::RemoveSink(errorSink);
    return status;
}
