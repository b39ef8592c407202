// The long-lived services of the main scene keep to the shared-instance rule in the built game:
// a second one, made in the content scene, destroys its own object and leaves the first as the
// instance, alive in the scene that outlives every load, and touches nothing of the first's.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/SoundManager.h"
#include "game/board/Style.h"
#include "game/device/PowerManager.h"
#include "game/device/ReleaseManager.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "game/progress/SaveManager.h"
#include "game/progress/cloud/PlayGamesScript.h"
#include "game/seasons/SeasonsManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdsManagerInfo.h"
#include "game/services/ScriptedAdLayer.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

struct Service {
    const char* name;
    // The service's instance, as the game reaches it.
    std::function<engine::Component*()> instance;
    // Adds a second one to `object` (its fields set before it is created); what it returns
    // afterwards says whether the second one left the first's alone.
    std::function<std::function<bool()>(engine::GameObject& object)> addSecond;
};

template <class T>
Service Plain(const char* name) {
    return {name, [] { return T::Instance.get(); },
            [](engine::GameObject& object) {
                object.AddComponent<T>();
                return [] { return true; };
            }};
}

const std::vector<Service>& Services() {
    static const std::vector<Service> services = {
        Plain<SoundManager>("SoundManager"),
        Plain<SaveManager>("SaveManager"),
        Plain<SeasonsManager>("SeasonsManager"),
        Plain<PowerManager>("PowerManager"),
        Plain<AdManager>("AdManager"),
        Plain<SceneController>("SceneController"),
        Plain<LevelLoader>("LevelLoader"),
        Plain<PlayGamesScript>("PlayGamesScript"),
        Plain<Style>("Style"),
        // A second bridge with an advertising layer of its own never talks to it.
        {"AdsManagerInfo", [] { return AdsManagerInfo::Instance.get(); },
         [](engine::GameObject& object) {
             auto layer = std::make_shared<ScriptedAdLayer>();
             object.AddComponent<AdsManagerInfo>().nativeLayer = layer;
             return [layer] { return layer->commands().empty() && !layer->HasListener(); };
         }},
        // A second release manager for another store changes neither the store nor the links.
        {"ReleaseManager", [] { return ReleaseManager::instance.get(); },
         [](engine::GameObject& object) {
             const ReleaseManager& first = *ReleaseManager::instance;
             const AppStore store = first.store;
             const std::string links = first.GetAppLinks();
             object.AddComponent<ReleaseManager>().store =
                 store == AppStore::Amazon ? AppStore::GooglePlay : AppStore::Amazon;
             return [store, links] {
                 return ReleaseManager::instance->store == store &&
                        ReleaseManager::instance->GetAppLinks() == links;
             };
         }},
    };
    return services;
}

// A row is named by its name, in the test's name too.
void PrintTo(const Service& row, std::ostream* os) {
    *os << row.name;
}

class SharedServices : public ::testing::TestWithParam<Service> {};

TEST_P(SharedServices, ASecondOneDestroysItselfAndTheFirstStaysAndOutlivesSceneLoads) {
    const Service& service = GetParam();
    FlowWorld game(FlowWorld::FreshDataDir(std::string("shared-") + service.name),
                   [](engine::World& world) { world.prefs().SetInt("First Start", 0); });
    ASSERT_TRUE(game.SettleInMenu());
    engine::World& world = game.world();
    engine::Component* first = service.instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().scene(), world.PersistentScene());
    ASSERT_EQ(world.scenes().GetActiveScene()->name(), "Menu");

    std::function<bool()> leftAlone;
    engine::Ref<engine::GameObject> second;
    {
        engine::ConstructionScope construction;
        engine::GameObject& object = world.CreateObject(std::string("Second") + service.name);
        second = &object;
        leftAlone = service.addSecond(object);
    }
    game.Step();
    EXPECT_FALSE(second) << "the second one's object is destroyed";
    EXPECT_EQ(service.instance(), first);
    EXPECT_TRUE(leftAlone()) << "the second one touched the first's";

    const std::size_t before = game.LineCount();
    LevelLoader::Instance->StartLevel(nullptr, 0, 0);
    ASSERT_TRUE(game.RunUntilEvent("LevelSceneLoadedEvent", {}, 20.0, before));
    EXPECT_EQ(game.Count("BeforeSceneUnload", {{"scene", "Menu"}}, before), 1u);
    EXPECT_EQ(service.instance(), first) << "the first one outlives the menu";
}

INSTANTIATE_TEST_SUITE_P(MainScene, SharedServices, ::testing::ValuesIn(Services()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aqueduct
