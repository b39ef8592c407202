// SceneryLibrary: offers the scenery to the resource store.

#include "content/templates/scenery/SceneryLibrary.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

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

Builders MakeBuilders() {
    Builders builders{
        {TreeTemplate::kName, TreeTemplate::Build},
        {WindmillTemplate::kName, WindmillTemplate::Build},
        {SheepTemplate::kName, SheepTemplate::Build},
        {PastureTemplate::kName,
         [](engine::GameObject& root) { PastureTemplate::Build(root, PastureTemplate::Layout{}); }},
        {ChannelTemplate::kFeedingName, ChannelTemplate::BuildFeeding},
        {ChannelTemplate::kOutflowName, ChannelTemplate::BuildOutflow},
        {ChristmasTemplate::kName, ChristmasTemplate::Build},
        {LevelAsset::kPuzzleEnvironment, LevelSceneryTemplate::BuildForPuzzle},
    };
    for (const LevelSceneryTemplate::Plan& plan : LevelSceneryTemplate::Plans())
        builders[LevelSceneryTemplate::NameOf(plan)] = [&plan](engine::GameObject& root) {
            LevelSceneryTemplate::Build(root, plan);
        };
    return builders;
}

std::string ObjectName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void SceneryLibrary::Register(engine::Resources& resources) {
    resources.AddProvider<engine::Template>(
        [builders = MakeBuilders()](std::string_view path) -> std::shared_ptr<engine::Template> {
            const auto found = builders.find(path);
            if (found == builders.end())
                return nullptr;
            return std::make_shared<engine::Template>(ObjectName(path), found->second);
        });
    resources.AddProvider<engine::Material>(
        [](std::string_view path) { return SceneryMaterials::Build(path); });
}

}  // namespace aqueduct
