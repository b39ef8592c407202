// ContentRegistry: hands the world the game's authored content.

#include "content/ContentRegistry.h"

#include <string>
#include <system_error>

#include "content/audio/SoundLibrary.h"
#include "content/scenes/EditorSceneBuilder.h"
#include "content/scenes/LevelSceneBuilder.h"
#include "content/scenes/MainSceneBuilder.h"
#include "content/scenes/MenuSceneBuilder.h"
#include "content/templates/TemplateLibrary.h"
#include "content/templates/WaterfallTemplate.h"
#include "content/templates/menu/MenuResources.h"
#include "content/templates/scenery/SceneryLibrary.h"
#include "engine/app/ProgramFolder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/board/AssetReader.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/LevelAsset.h"
#include "game/board/StyleAsset.h"
#include "game/board/Tags.h"

namespace aqueduct {
namespace {

// A data asset read from "Resources/<path>.json"; a malformed one is reported and yields none.
template <class T>
void AddJsonAsset(engine::Resources& resources, bool (*accepts)(std::string_view)) {
    // The lambda keeps a reference to the resources it is registered with, so it must not outlive
    // them. The name test comes first because several asset kinds share the same folder and
    // extension, and a name of another kind must not be parsed as T.
    resources.AddProvider<T>([&resources, accepts](std::string_view path) -> std::shared_ptr<T> {
        if (!accepts(path))
            return nullptr;
        auto file =
            resources.FindFile(std::filesystem::path("Resources") / (std::string(path) + ".json"));
        // A file that is not found gives null without a log entry; only one that exists but cannot
        // be used is reported below.
        if (!file)
            return nullptr;
        std::string error;
        auto json = AssetReader::ParseFile(file->string(), error);
        // Parsing and conversion share one error string, so the log shows the message of whichever
        // step failed.
        std::shared_ptr<T> asset =
            json ? T::FromJson(*json, file->filename().string(), error) : nullptr;
        if (!asset)
            engine::Log::Error("Data asset " + std::string(path) + " is unusable: " + error);
        return asset;
    });
}

// Tests only the prefix, so Level_4_7 passes and so would a level that does not exist; the file
// lookup settles that. The other two kinds are single assets and need an exact name.
bool IsLevel(std::string_view path) {
    return path.starts_with("Level_");
}
bool IsChapters(std::string_view path) {
    return path == "Chapters";
}
bool IsStyle(std::string_view path) {
    return path == "Style";
}

}  // namespace

std::filesystem::path ContentRegistry::BuiltInFolder() {
#ifdef AQ_WEB_CONTENT_DIR
    return AQ_WEB_CONTENT_DIR;
#else
    // Found from where the program lies, never from where it was built: installed, the game and
    // its tools sit one folder below the prefix (games/, bin/) and the content in
    // share/games/aqueduct; the build tree mirrors that (see content/CMakeLists.txt).
    const std::filesystem::path program = engine::ProgramFolder::Find();
    if (program.empty())
        engine::Log::Error("cannot tell where the game is installed: /proc/self/exe is unreadable");
    return (program / AQ_CONTENT_FROM_PROGRAM).lexically_normal();
#endif
}

void ContentRegistry::Register(engine::World& world,
                               const std::optional<std::filesystem::path>& extraFolder) {
    auto& resources = world.resources();
    if (extraFolder)
        resources.AddSearchFolder(*extraFolder);
    const std::filesystem::path builtIn = BuiltInFolder();
    // An installation that lost its content says so once, by the folder it looked in, before
    // every asset reports itself missing.
    std::error_code ec;
    if (!std::filesystem::is_directory(builtIn / "Resources", ec))
        engine::Log::Error("the game's content is missing: there is no folder " +
                           (builtIn / "Resources").string());
    resources.AddSearchFolder(builtIn);
    TemplateLibrary::Register(resources);
    menu::MenuResources::Register(resources);
    SceneryLibrary::Register(resources);
    AddJsonAsset<LevelAsset>(resources, IsLevel);
    AddJsonAsset<ChaptersAsset>(resources, IsChapters);
    AddJsonAsset<StyleAsset>(resources, IsStyle);
    // Sounds and music: one clip each for the whole process, rendered when first played.
    resources.AddProvider<engine::AudioClip>(
        [](std::string_view path) { return content::SoundLibrary::Shared(path); });
    resources.AddProvider<engine::Template>(
        [](std::string_view path) -> std::shared_ptr<engine::Template> {
            return path == WaterfallTemplate::kName ? WaterfallTemplate::Make() : nullptr;
        });
    world.scenes().Register(Tags::SCENE_MAIN, MainSceneBuilder::Build);
    world.scenes().Register(Tags::SCENE_MENU, MenuSceneBuilder::Build);
    world.scenes().Register(Tags::SCENE_GAME, LevelSceneBuilder::Build);
    world.scenes().Register(Tags::SCENE_EDITOR, EditorSceneBuilder::Build);
}

}  // namespace aqueduct
