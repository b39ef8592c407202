#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DeviceLocale.h"
#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/app/SystemUrlOpener.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "frontends/headless/HeadlessRunner.h"
#include "game/board/BoardManager.h"

namespace {

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "aqueduct";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "aqueduct";
    return std::filesystem::current_path() / "aqueduct-data";
}

void Configure(engine::World& world, const aqueduct::CommandLine& cl) {
    engine::Application& app = world.app();
    app.persistentDataPath = cl.dataDir ? std::filesystem::path(*cl.dataDir) : DefaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(app.persistentDataPath, ec);
    if (cl.cloudDir)
        app.cloudFolder = *cl.cloudDir;
    if (cl.date)
        app.localDate = *cl.date;
    const auto locale = aqueduct::DeviceLocale::FromEnvironment();
    app.language = cl.lang ? *cl.lang : locale.language;
    app.region = locale.region;
    app.screenWidth = cl.width;
    app.screenHeight = cl.height;
    app.openUrl = engine::SystemUrlOpener{};
    world.prefs().Open(app.persistentDataPath);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = aqueduct::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::cerr << "aqueduct: " << error << "\n" << aqueduct::CommandLine::Usage();
        return 2;
    }
    if (cl->help) {
        std::cout << aqueduct::CommandLine::Usage();
        return 0;
    }
    aqueduct::HeadlessOptions headless;
    if (cl->scriptPath) {
        headless.script = aqueduct::Script::Load(*cl->scriptPath, error);
        if (!headless.script) {
            std::cerr << "aqueduct: " << error << "\n";
            return 2;
        }
    }
    const int errorSink = engine::Log::AddSink([](std::string_view text, bool isError) {
        if (isError)
            std::cerr << text << '\n';
    });
    int status = 0;
    {
        engine::World world;
        Configure(world, *cl);
        aqueduct::ContentRegistry::Register(
            world,
            cl->contentDir ? std::optional<std::filesystem::path>(*cl->contentDir) : std::nullopt);
        world.scenes().LoadSceneAsync("MainScene");
        headless.seconds = cl->seconds;
        headless.dt = cl->dt;
        headless.printEvents = cl->events;
        headless.cells = aqueduct::BoardManager::CellColliderObject;
        if (!cl->headless)
            std::cerr
                << "aqueduct: the desktop front end is not built yet; running the headless game\n";
        status = aqueduct::HeadlessRunner::Run(world, headless, std::cout, std::cerr);
    }
    engine::Log::RemoveSink(errorSink);
    return status;
}
