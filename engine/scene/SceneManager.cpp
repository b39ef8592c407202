// SceneManager: scenes are made by registered builder functions.

#include "engine/scene/SceneManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

// Keeps scene builders by name and turns load and unload requests into scenes added to or removed
// from the world. Asynchronous requests wait in pending_ with a frame count until CompletePending
// carries them out, while LoadSceneNow skips the queue. Both ways of loading go through Build and
// raise sceneLoaded only after it returns. A builder's position in the list serves as the scene's
// build index.
void EventArg<Scene*>::Write(nlohmann::ordered_json& line, std::string_view key, Scene* scene) {
    line[std::string(key)] = scene ? scene->name() : std::string();
}

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a known name swaps its builder in place, so the build indices of all names stay
    // as they were.
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return BuildIndexOf(name) >= 0;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < builders_.size(); ++i)
        if (builders_[i].first == name)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // An unknown name gives the caller null, not an operation that never completes.
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    pending_.push_back({name, nullptr, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene)
        return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    // With a count of 0 the next CompletePending does the unload, whereas a load's default of 1
    // makes it wait one call more.
    op->framesLeft_ = 0;
    // Set at once, so GetSceneByName stops finding the scene although it is still loaded.
    scene->unloading_ = true;
    pending_.push_back({scene->name(), scene, op});
    return op;
}

// The name must be registered, since an index of -1 would reach far outside builders_.
// LoadSceneNow and LoadSceneAsync check this before a name gets here, and builders are never
// removed.
Scene& SceneManager::Build(const std::string& name) {
    const int index = BuildIndexOf(name);
    Scene& scene = world_.AddScene(name, index);
    world_.SetBuildingScene(&scene);
    world_.BeginConstruction();
    builders_[static_cast<std::size_t>(index)].second(scene);
    // Construction ends while this scene is still set as the one being built, so the two calls
    // must keep this order.
    world_.EndConstruction();
    world_.SetBuildingScene(nullptr);
    return scene;
}

Scene* SceneManager::LoadSceneNow(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    Scene& scene = Build(name);
    sceneLoaded.Invoke(&scene);
    return &scene;
}

void SceneManager::CompletePending() {
    // Taking the queue first lets builders and listeners make new requests without disturbing the
    // loop.
    auto pending = std::move(pending_);
    pending_.clear();
    std::vector<Pending> later;
    for (auto& p : pending) {
        if (p.op->framesLeft_ > 0) {
            --p.op->framesLeft_;
            later.push_back(std::move(p));
            continue;
        }
        if (p.unload) {
            // The pointer is only compared until a loaded scene matches, because an earlier
            // request in the same batch may have removed it. A second unload of one scene
            // therefore finds nothing and still completes.
            for (auto& s : world_.LoadedScenes())
                if (s.get() == p.unload) {
                    world_.RemoveScene(*p.unload);
                    break;
                }
            p.op->done_ = true;
            continue;
        }
        Scene& scene = Build(p.name);
        // Marked done before the event, so a listener that looks at the operation finds it
        // complete.
        p.op->done_ = true;
        sceneLoaded.Invoke(&scene);
    }
    // Requests made while completing wait for the next frame.
    later.insert(later.end(), std::make_move_iterator(pending_.begin()),
                 std::make_move_iterator(pending_.end()));
    // Postponed requests come before new ones, which keeps the order in which they were made.
    pending_ = std::move(later);
}

Scene* SceneManager::GetActiveScene() const {
    return world_.activeScene();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded())
        return false;
    world_.SetActiveScene(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : world_.LoadedScenes())
        if (s->name() == name && !s->unloading_)
            return s.get();
    return nullptr;
}

}  // namespace engine
