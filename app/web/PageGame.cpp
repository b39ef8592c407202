// The game of the browser page: world, content, event lines and loop.
#include "app/web/PageGame.h"

#include <iostream>

#include "app/DeviceLocale.h"
#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "frontends/web/PageAdChannel.h"
#include "frontends/web/PageFiles.h"
#include "frontends/web/PageServices.h"
#include "frontends/web/PersistentStorage.h"
#include "game/board/Tags.h"
#include "game/progress/SaveGameSystem.h"
#include "game/progress/SaveManager.h"

namespace aqueduct {
namespace {
// Owns the page's one game. It is null until the first Start has finished building one.
std::unique_ptr<PageGame> running;
}

// The event stream is attached before the settings, the content and the scene, so it is in place
// when the scene is asked for. Without the option no stream is made. There is no extra content
// folder in a page.
PageGame::PageGame(const CommandLine& options) : runner_(world_) {
    if (options.events)
        events_.emplace(world_, &std::cout);
    Configure(options);
    ContentRegistry::Register(world_, std::nullopt);
    world_.scenes().LoadSceneAsync("MainScene");
}

void PageGame::Configure(const CommandLine& options) {
    engine::Application& app = world_.app();
    app.persistentDataPath = kDataDir;
    app.platform = engine::Platform::Web;
    if (options.date)
        app.localDate = *options.date;
    if (options.daily)
        app.launchLink = Tags::LINK_DAILY;
    if (options.puzzle)
        app.launchOptions["puzzle"] = *options.puzzle;
    // The browser's language is read in the same form as a locale; `lang` in the address replaces
    // the language but not the region.
    const auto locale = DeviceLocale::Parse(web::PageServices::Language());
    app.language = options.lang.value_or(locale.language);
    app.region = locale.region;
    app.openUrl = &web::PageServices::OpenUrl;
    app.copyText = &web::PageServices::Copy;
    app.shareText = &web::PageServices::Share;
    app.pageAddress = web::PageServices::Address();
    app.offerFile = &web::PageFiles::Offer;
    app.pickFile = &web::PageFiles::Pick;
    app.adLayer = std::make_shared<web::PageAdChannel>();
    app.canQuit = false;  // the player leaves a page with the browser's tab or back
    // Storage is attached after the data path is set and before the preferences are opened from
    // that path.
    web::PersistentStorage::Attach(app);
    world_.prefs().Open(app.persistentDataPath);
}

bool PageGame::Start(const CommandLine& options) {
    // The new game is built completely before reset destroys an earlier one, so on a second Start
    // both exist for a moment.
    running.reset(new PageGame(options));
    return running->runner_.Start();
}

// Takes up a stored file that changed while the game runs. The file is recognised by its name
// alone, and other names are ignored.
void PageGame::FileChanged(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // There may be no save manager yet; a changed save is then passed over.
    SaveManager* store = SaveManager::Instance.get();
    if (name == engine::Preferences::kFileName)
        world_.prefs().Reload();
    else if (store && name == SaveGameSystem::FileName(Tags::SAVE_NAME))
        store->TakeStoredProgress();
}

// The pointer is borrowed: null before the first Start, and no longer valid once another Start has
// replaced the game.
PageGame* PageGame::Running() {
    return running.get();
}

}  // namespace aqueduct
