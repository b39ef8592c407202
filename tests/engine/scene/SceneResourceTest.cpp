// Tests of scene loading and the resource store: progress, templates, caches, search folders.

#include <gtest/gtest.h>

#include <fstream>
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"

#include "engine/log/Log.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

using testing_support::Journal;

namespace {

// Drives scene loading and the resource store through a real World, one frame at a time where the
// work is asynchronous. Such calls return an operation or request at once, and the tests step the
// world to see in which frame it is done. Marker counts OnCreate calls in a static that outlives a
// single test, so a test that reads it sets it to zero first.
struct Marker : engine::Component {
    static int created;
    int value = 0;
    void OnCreate() override { ++created; }
};
int Marker::created = 0;

TEST(Scenes, AnAdditiveLoadReportsProgressUntilItCompletesAFrameLater) {
    engine::World world;
    world.scenes().Register(
        "Level", [](engine::Scene& s) { engine::World::Current().CreateObjectIn("thing", s); });
    std::vector<std::string> loaded;
    world.scenes().sceneLoaded.Add(&loaded, [&](engine::Scene* s) { loaded.push_back(s->name()); });
    auto op = world.scenes().LoadSceneAsync("Level");
    // An assertion that stops the test, because op is dereferenced next.
    ASSERT_TRUE(op);
    // Progress holds at 0.9 until the load completes: one step leaves it there, the second
    // finishes it.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    world.Step(1.0f / 60);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    world.Step(1.0f / 60);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level"}));
    EXPECT_NE(world.Find("thing"), nullptr);
    // The builder put "thing" into the loaded scene itself, so unloading that scene must take it
    // away. One step is enough here.
    auto unload = world.scenes().UnloadSceneAsync(world.scenes().GetSceneByName("Level"));
    world.Step(1.0f / 60);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(world.Find("thing"), nullptr);
}

TEST(Scenes, LoadingAnUnknownSceneIsAnErrorNotACrash) {
    engine::World world;
    engine::LogCapture log;
    EXPECT_EQ(world.scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere", true));
}

TEST(Resources, TemplatesGiveFreshCopiesAndAnInertPrototype) {
    engine::World world;
    world.AddScene("S", 0);
    Marker::created = 0;
    auto piece = std::make_shared<engine::Template>("Piece", [](engine::GameObject& root) {
        root.AddComponent<Marker>().value = 7;
        engine::World::Current().CreateObject("child", &root.transform());
    });
    // Get reaches the prototype, where the build function has set 7, yet OnCreate has not run and
    // the world's search does not find it.
    EXPECT_EQ(piece->Get<Marker>()->value, 7);
    EXPECT_EQ(Marker::created, 0) << "the prototype never runs";
    EXPECT_EQ(world.Find("Piece"), nullptr);
    auto& a = piece->Instantiate();
    auto& b = piece->Instantiate();
    EXPECT_NE(&a, &b);
    // One Marker for each of the two copies; the prototype adds none.
    EXPECT_EQ(Marker::created, 2);
    EXPECT_EQ(a.transform().childCount(), 1u);
}

TEST(Resources, LoadsAreCachedAndAsyncLoadsCompleteAtTheEndOfTheNextFrame) {
    engine::World world;
    int reads = 0;
    world.resources().AddProvider<std::string>(
        [&](std::string_view path) -> std::shared_ptr<std::string> {
            ++reads;
            return path == "Music/main" ? std::make_shared<std::string>("tune") : nullptr;
        });
    // The provider makes a new string on each successful read, so equal pointers mean that the
    // second load came from the cache.
    EXPECT_EQ(world.resources().Load<std::string>("Music/main"),
              world.resources().Load<std::string>("Music/main"));
    EXPECT_EQ(reads, 1);
    // A resource that does not exist still gets a request, which completes with a null asset
    // instead of staying pending.
    auto request = world.resources().LoadAsync<std::string>("missing");
    world.Step(1.0f / 60);
    EXPECT_FALSE(request->isDone());
    world.Step(1.0f / 60);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->asset, nullptr);
}

TEST(Resources, FilesAreFoundInTheSearchFoldersInOrderAndNeverOutsideThem) {
    engine::World world;
    const auto root = testing_support::TempFolder("resources");
    std::filesystem::create_directories(root / "extra");
    std::filesystem::create_directories(root / "builtin");
    // a.json lies in both folders, which makes the search order visible; b.json lies only in the
    // second.
    std::ofstream(root / "extra" / "a.json") << "{}";
    std::ofstream(root / "builtin" / "a.json") << "{}";
    std::ofstream(root / "builtin" / "b.json") << "{}";
    world.resources().AddSearchFolder(root / "extra");
    world.resources().AddSearchFolder(root / "builtin");
    EXPECT_EQ(world.resources().FindFile("a.json"), root / "extra" / "a.json");
    EXPECT_EQ(world.resources().FindFile("b.json"), root / "builtin" / "b.json");
    // Seen from "extra" this path leads to a file that exists, so the refusal comes from the climb
    // out of the folder, not from a missing file.
    EXPECT_FALSE(world.resources().FindFile("../builtin/b.json"));
    EXPECT_FALSE(world.resources().FindFile("/etc/passwd"));
}

}  // namespace
