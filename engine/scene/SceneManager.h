#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class Scene;
class World;

template <>
struct EventArg<Scene*> {
    static void Write(nlohmann::ordered_json& line, std::string_view key, Scene* scene);
};

// Scenes are made by registered builder functions. Loading is additive and asynchronous: the
// builder runs when the load completes, at the end of the frame after the request, and then the
// scene-loaded notification runs. Unloading completes at the end of the frame of the request.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(World& world) : world_(world) {}

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    // Builds a scene at once (start-up of the persistent scene, tests).
    Scene* LoadSceneNow(const std::string& name);

    Scene* GetActiveScene() const;
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    int BuildIndexOf(std::string_view name) const;

    // Raised whenever a scene has finished loading; its line in the event log is "SceneLoaded".
    Event<Scene*> sceneLoaded{"SceneLoaded", {"scene"}};

    void CompletePending();

  private:
    struct Pending {
        std::string name;
        Scene* unload = nullptr;
        std::shared_ptr<AsyncOperation> op;
    };
    Scene& Build(const std::string& name);

    World& world_;
    std::vector<std::pair<std::string, Builder>> builders_;
    std::vector<Pending> pending_;
};

}  // namespace engine
