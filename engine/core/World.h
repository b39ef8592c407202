#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

class Scene;
class SceneManager;
class Resources;
class Preferences;
class Input;
class Application;
class Physics;

// The running engine: scenes and their objects, the frame loop and the subsystems. One world is
// current at a time (the game, or a test); game code reaches it through World::Current().
//
// One frame, always in this order: input; first-frame calls of components that have not had one
// (in creation order, those created during the phase included); every-frame calls (creation
// order); frame tasks that are due (in the order they began to wait; a one-frame wait begun in
// any phase of this frame is due in the next frame's); deferred destruction and the completion of
// asynchronous loads.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // Objects. Without a parent a new object goes into the scene being built, or else the
    // active scene.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& CreateObjectIn(std::string name, Scene& scene);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    void DontDestroyOnLoad(GameObject& object);
    // The first active object with this name, searching every loaded scene.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindComponent() const {
        for (auto* o : AllObjects())
            if (o->activeInHierarchy())
                if (auto* c = o->GetComponent<T>())
                    return c;
        return nullptr;
    }
    std::vector<GameObject*> AllObjects() const;

    // Components added while a construction is open are created together when the outermost
    // construction closes, after their whole hierarchy and fields are in place.
    void BeginConstruction();
    void EndConstruction();

    // One frame of `dt` seconds; nothing at all while the application is paused.
    void Step(float dt);

    FrameClock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return *scenes_; }
    Resources& resources() { return *resources_; }
    Preferences& prefs() { return *prefs_; }
    Input& input() { return *input_; }
    Application& app() { return *app_; }
    Physics& physics() { return *physics_; }

    // Scene plumbing used by the scene manager.
    Scene& AddScene(std::string name, int buildIndex);
    void RemoveScene(Scene& scene);
    Scene* PersistentScene() const { return persistent_; }
    Scene& PrototypeScene();
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return loaded_; }
    Scene* activeScene() const { return active_; }
    void SetActiveScene(Scene* scene) { active_ = scene; }
    void SetBuildingScene(Scene* scene) { building_ = scene; }

    // Lifecycle plumbing used by GameObject and Component.
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& object, bool wasActive);
    void OnComponentEnabledChanged(Component& component);
    void MoveToScene(GameObject& object, Scene& scene);

  private:
    void Awaken(Component& c);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void QueueFirstFrame(Component& c);
    void RunFirstFrames();
    void RunFrames();
    void FlushDestroyed();
    void DestroyTree(GameObject& root);
    void ReleaseTree(const std::vector<Ref<GameObject>>& tree);

    FrameClock clock_;
    Scheduler scheduler_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<Physics> physics_;

    std::vector<std::unique_ptr<Scene>> loaded_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    Scene* persistent_ = nullptr;
    std::unique_ptr<Scene> prototypes_;

    std::vector<Component*> ordered_;  // every live component, creation order; null = gone
    std::vector<Ref<Component>> firstFrameQueue_;
    std::vector<Ref<Component>> toAwaken_;
    std::vector<Ref<GameObject>> objectsToDestroy_;
    std::vector<Ref<Component>> componentsToDestroy_;
    std::size_t nextOrder_ = 1;
    int constructionDepth_ = 0;
    World* previous_ = nullptr;
};

// A construction open for the lifetime of the scope.
class ConstructionScope {
  public:
    ConstructionScope() { World::Current().BeginConstruction(); }
    ~ConstructionScope() { World::Current().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
