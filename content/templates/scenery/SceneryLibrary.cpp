// SceneryLibrary: offers the scenery to the resource store.

#include "content/templates/scenery/SceneryLibrary.h"

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/templates/scenery/ChannelTemplate.h"
#include "content/templates/scenery/ChristmasTemplate.h"
#include "content/templates/scenery/LevelSceneryTemplate.h"
#include "content/templates/scenery/PastureTemplate.h"
#include "content/templates/scenery/SceneryMaterials.h"
#include "content/templates/scenery/SheepTemplate.h"
#include "content/templates/scenery/TreeTemplate.h"
#include "content/templates/scenery/WindmillTemplate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/board/LevelAsset.h"

namespace aqueduct {
namespace {

using Builders = std::map<std::string, engine::Template::Builder, std::less<>>;

// Maps each fixed template path to the function that fills a root object. The pasture goes through
// a lambda because its builder also needs a layout, here the default one. Level sceneries with
// numbered names are not listed, since LevelOfScenery recognises those by their pattern.
Builders MakeBuilders() {
    Builders builders{
        {TreeTemplate::kName, [](engine::GameObject& root) { TreeTemplate::Build(root); }},
        {WindmillTemplate::kName, [](engine::GameObject& root) { WindmillTemplate::Build(root); }},
        {SheepTemplate::kName, SheepTemplate::Build},
        {PastureTemplate::kName,
         [](engine::GameObject& root) { PastureTemplate::Build(root, PastureTemplate::Layout{}); }},
        {ChannelTemplate::kFeedingName, ChannelTemplate::BuildFeeding},
        {ChannelTemplate::kOutflowName, ChannelTemplate::BuildOutflow},
        {ChristmasTemplate::kName, ChristmasTemplate::Build},
        {LevelAsset::kPuzzleEnvironment, LevelSceneryTemplate::BuildForPuzzle},
    };
    return builders;
}

// Keeps what follows the last slash, so "Scenery/Tree" gives "Tree"; a path without a slash is
// used whole.
std::string ObjectName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The chapter and level of a level scenery's name, "Levels_environments/level_<c>_<l>", each
// number of one to three digits.
std::optional<std::pair<int, int>> LevelOfScenery(std::string_view path) {
    constexpr std::string_view kPrefix = "Levels_environments/level_";
    if (path.substr(0, kPrefix.size()) != kPrefix)
        return std::nullopt;
    path.remove_prefix(kPrefix.size());
    // Reads a number from the front of path and removes its digits, so the calls below must run in
    // the order of the name: chapter, underscore, level.
    const auto number = [&path]() -> std::optional<int> {
        std::size_t digits = 0;
        // The cast matters because isdigit is undefined for a negative char, which a non-ASCII
        // byte can be.
        while (digits < path.size() && std::isdigit(static_cast<unsigned char>(path[digits])))
            ++digits;
        // std::stoi throws on an empty string and on a value too large for int; one to three
        // digits rule out both.
        if (digits == 0 || digits > 3)
            return std::nullopt;
        const int value = std::stoi(std::string(path.substr(0, digits)));
        path.remove_prefix(digits);
        return value;
    };
    const auto chapter = number();
    // The empty test comes first because front() on an empty view is undefined.
    if (!chapter || path.empty() || path.front() != '_')
        return std::nullopt;
    path.remove_prefix(1);
    const auto level = number();
    // Text left after the level rejects the name: "level_3_12" gives 3 and 12, while "level_3_12b"
    // gives nothing.
    if (!level || !path.empty())
        return std::nullopt;
    return std::make_pair(*chapter, *level);
}

// Plans the level once, when the template is made, and keeps the plan inside the builder so that
// every object built from it follows the same plan. The name must be taken before the plan is
// moved away.
std::shared_ptr<engine::Template> LevelScenery(int chapter, int level) {
    LevelSceneryTemplate::Plan plan = LevelSceneryTemplate::PlanFor(chapter, level);
    const std::string name = LevelSceneryTemplate::NameOf(plan);
    return std::make_shared<engine::Template>(ObjectName(name),
                                              [plan = std::move(plan)](engine::GameObject& root) {
                                                  LevelSceneryTemplate::Build(root, plan);
                                              });
}

}  // namespace

// The table of builders is made once and lives inside the template provider. A path is tried as a
// level scenery first, then looked up by its exact name, and an unknown path gives null. Materials
// are handed on to SceneryMaterials::Build, which does the same for names it does not know.
void SceneryLibrary::Register(engine::Resources& resources) {
    resources.AddProvider<engine::Template>(
        [builders = MakeBuilders()](std::string_view path) -> std::shared_ptr<engine::Template> {
            if (const auto level = LevelOfScenery(path))
                return LevelScenery(level->first, level->second);
            const auto found = builders.find(path);
            if (found == builders.end())
                return nullptr;
            return std::make_shared<engine::Template>(ObjectName(path), found->second);
        });
    resources.AddProvider<engine::Material>(
        [](std::string_view path) { return SceneryMaterials::Build(path); });
}

}  // namespace aqueduct
