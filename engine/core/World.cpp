// World: the running engine: scenes and their objects, the frame loop and the subsystems.

#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
// The world Current() hands out. Each World keeps the value it found here in previous_ and its
// destructor puts it back, so nested worlds have to end in reverse order of their construction.
World* current = nullptr;

// Lists a parent ahead of its children; DestroyTree and ReleaseTree take their order of call-backs
// and deletion from this.
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children())
        CollectTree(child->gameObject(), out);
}
}  // namespace

World::World() : previous_(current) {
    // Set before the subsystems are built, so that World::Current() already answers inside their
    // constructors.
    current = this;
    scenes_ = std::make_unique<SceneManager>(*this);
    resources_ = std::make_unique<Resources>();
    prefs_ = std::make_unique<Preferences>();
    input_ = std::make_unique<Input>();
    app_ = std::make_unique<Application>();
    // Takes the address of a member of app_, so the Application has to exist by this line.
    prefs_->ReportTo(&app_->writes);
    physics_ = std::make_unique<Physics>();
}

World::~World() {
    // Scenes go first, with their call-backs, while every subsystem still exists.
    while (!loaded_.empty())
        RemoveScene(*loaded_.back());
    prototypes_.reset();
    current = previous_;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("no engine world is running");
    return *current;
}

bool World::HasCurrent() {
    return current != nullptr;
}

// A parent decides the scene; without one it is the scene being built, then the active scene, and
// failing both a new "Untitled" scene.
GameObject& World::CreateObject(std::string name, Transform* parent) {
    Scene* scene = parent ? parent->gameObject().scene() : (building_ ? building_ : active_);
    if (!scene)
        scene = &AddScene("Untitled", -1);
    GameObject& object = CreateObjectIn(std::move(name), *scene);
    if (parent)
        object.transform().SetParent(parent, false);
    return object;
}

GameObject& World::CreateObjectIn(std::string name, Scene& scene) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    // The scene adopts the object before its Transform is added, because OnComponentAdded looks at
    // the owner's scene to tell whether it is inert. The reference stays good, since only the
    // owning pointer moves.
    scene.Adopt(std::move(object));
    ref.AddComponent<Transform>();
    return ref;
}

// Marks and queues the object; FlushDestroyed tears it down near the end of the frame. The mark
// makes a second request do nothing.
void World::Destroy(GameObject* object) {
    if (!object || object->destroyPending_)
        return;
    object->destroyPending_ = true;
    objectsToDestroy_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyPending_)
        return;
    component->destroyPending_ = true;
    componentsToDestroy_.emplace_back(component);
}

// The dying_ test stops a call-back run by DestroyTree from starting a second teardown of an
// object in the same tree.
void World::DestroyImmediate(GameObject* object) {
    if (object && !object->dying_)
        DestroyTree(*object);
}

// Removes one component at once, calling OnDisable if it is enabled and OnDestroy if its OnCreate
// ran. A Transform is refused; it goes with its object.
void World::DestroyImmediate(Component* component) {
    if (!component || component->destroyed_ || dynamic_cast<Transform*>(component))
        return;
    if (component->enabledState_) {
        component->enabledState_ = false;
        component->OnDisable();
    }
    component->StopAllTasks();
    if (component->created_)
        component->OnDestroy();
    component->destroyed_ = true;
    // The slot is set to null, not erased: RunFrames may be walking the list, and the other
    // components' slot numbers must stay true.
    if (component->frameSlot_ < ordered_.size())
        ordered_[component->frameSlot_] = nullptr;
    auto& list = component->owner_->components_;
    // Erasing the owning pointer deletes the component, so nothing after this may use it.
    std::erase_if(
        list, [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

// Works in passes over the whole tree: mark as dying, OnDisable, OnDestroy, unlink from the
// parent, delete. All OnDisable calls thus come before the first OnDestroy, while the tree's
// objects are still in place. A tree in an inert scene is left alone.
void World::DestroyTree(GameObject& root) {
    if (root.scene_ && root.scene_->inert_)
        return;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<Ref<GameObject>> alive;
    for (auto* o : tree) {
        o->dying_ = true;
        alive.emplace_back(o);
    }
    for (auto* o : tree)
        for (auto& c : o->components_)
            if (c->enabledState_) {
                c->enabledState_ = false;
                c->OnDisable();
            }
    for (auto* o : tree)
        for (auto& c : o->components_) {
            c->StopAllTasks();
            if (c->created_ && !c->destroyed_) {
                // Set ahead of the call, so that Awaken, Activate and RunFrames pass over the
                // component from here on.
                c->destroyed_ = true;
                c->OnDestroy();
            }
            c->destroyed_ = true;
            if (c->frameSlot_ < ordered_.size())
                ordered_[c->frameSlot_] = nullptr;
        }
    // The parent may survive this tree, so its child list must drop the root before the memory
    // goes.
    if (Transform* parent = root.transform().parent())
        std::erase(parent->children_, &root.transform());
    root.transform().parent_ = nullptr;
    ReleaseTree(alive);
}

// Takes the objects of a destroyed tree out of their scenes, then lets them go parents first.
void World::ReleaseTree(const std::vector<Ref<GameObject>>& tree) {
    std::vector<std::unique_ptr<GameObject>> taken;
    taken.reserve(tree.size());
    // A reference that has become null means a call-back already removed that object, and it is
    // skipped.
    for (const auto& ref : tree)
        if (GameObject* o = ref.get())
            taken.push_back(o->scene_->Release(*o));
    // The explicit loop fixes the order of deletion, which destroying the vector would not
    // guarantee.
    for (auto& object : taken)
        object.reset();
}

// Moves the whole tree: asked for a child, it climbs to the root and takes the siblings along too.
void World::DontDestroyOnLoad(GameObject& object) {
    Transform* root = &object.transform();
    while (root->parent())
        root = root->parent();
    // Made on first use. Build index -1 keeps AddScene and RemoveScene from picking this scene as
    // the active one.
    if (!persistent_)
        persistent_ = &AddScene("DontDestroyOnLoad", -1);
    MoveToScene(root->gameObject(), *persistent_);
}

void World::MoveToScene(GameObject& object, Scene& scene) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (auto* o : tree) {
        if (o->scene_ == &scene)
            continue;
        if (std::unique_ptr<GameObject> moved = o->scene_->Release(*o))
            scene.Adopt(std::move(moved));
    }
}

// Goes by load order of the scenes, then by object order within a scene, so of two objects with
// the same name the earlier is returned. Gives null if there is none.
GameObject* World::Find(std::string_view name) const {
    for (auto& scene : loaded_)
        for (auto& o : scene->objects_)
            if (o && o->name == name && !o->dying_ && o->activeInHierarchy())
                return o.get();
    return nullptr;
}

// Inactive objects are included; those already being torn down are not.
std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> all;
    for (auto& scene : loaded_)
        scene->ForEachObject([&all](GameObject& o) {
            if (!o.dying_)
                all.push_back(&o);
        });
    return all;
}

void World::BeginConstruction() {
    ++constructionDepth_;
}

void World::EndConstruction() {
    if (--constructionDepth_ > 0)
        return;
    // The list is moved out first, because an OnCreate below can open and close a construction of
    // its own, which fills and empties toAwaken_ again.
    auto pending = std::move(toAwaken_);
    toAwaken_.clear();
    for (auto& ref : pending)
        if (Component* c = ref.get())
            Awaken(*c);
}

// This scene is kept outside loaded_, so Find and AllObjects do not see it, and being inert it
// keeps newly added components from being awakened or put in the frame list.
Scene& World::PrototypeScene() {
    if (!prototypes_) {
        prototypes_ = std::make_unique<Scene>("Prototypes", -1);
        prototypes_->inert_ = true;
    }
    return *prototypes_;
}

void World::OnComponentAdded(Component& c) {
    c.order_ = nextOrder_++;
    if (c.owner_->scene_ && c.owner_->scene_->inert_)
        return;
    if (c.WantsFrames()) {
        c.frameSlot_ = ordered_.size();
        ordered_.push_back(&c);
    }
    if (constructionDepth_ > 0)
        toAwaken_.emplace_back(&c);
    else
        Awaken(c);
}

// Runs OnCreate at most once, then OnEnable if the component is enabled. Under an inactive object
// it does nothing but note the wait; Activate tries again later.
void World::Awaken(Component& c) {
    if (c.destroyed_ || c.created_)
        return;
    if (!c.owner_->activeInHierarchy()) {
        c.awaitingCreate_ = true;
        return;
    }
    c.created_ = true;
    c.awaitingCreate_ = false;
    c.OnCreate();
    // OnCreate can run any game code: it may have disabled the component, switched off its object
    // or already brought about OnEnable, so the state is tested afresh.
    if (c.destroyed_ || !c.enabled_ || c.enabledState_ || !c.owner_->activeInHierarchy())
        return;
    c.enabledState_ = true;
    c.OnEnable();
    QueueFirstFrame(c);
}

// A component switched off and on before its first frame is queued twice; RunFirstFrames skips the
// second entry because started_ is set by then.
void World::QueueFirstFrame(Component& c) {
    if (!c.started_ && c.WantsFrames())
        firstFrameQueue_.emplace_back(&c);
}

// Compares the state in the hierarchy, so switching on a child below an inactive parent causes no
// call-backs yet.
void World::OnActiveChanged(GameObject& object, bool wasActive) {
    const bool now = object.activeInHierarchy();
    if (wasActive && !now)
        Deactivate(object);
    if (!wasActive && now)
        Activate(object);
}

void World::Deactivate(GameObject& object) {
    // Counted by index with the size read anew, because OnDisable may add components and so move
    // the vector's storage.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.enabledState_) {
            c.enabledState_ = false;
            c.OnDisable();
        }
        c.StopAllTasks();
    }
    // Walks a copy, as call-backs may change the child list. Children switched off themselves are
    // skipped, since their subtrees were inactive already.
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        if (child->gameObject().activeSelf_)
            Deactivate(child->gameObject());
}

void World::Activate(GameObject& object) {
    // While a construction is open, components not yet created are queued for EndConstruction, and
    // the loop below passes over them.
    if (constructionDepth_ > 0) {
        for (auto& c : object.components_)
            if (!c->created_)
                toAwaken_.emplace_back(c.get());
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // A call-back of an earlier component may have switched the object off again; the rest
        // must then stay disabled.
        if (!object.activeInHierarchy())
            return;
        if (!c.created_) {
            if (constructionDepth_ > 0)
                continue;
            Awaken(c);
            continue;
        }
        if (c.enabled_ && !c.enabledState_ && !c.destroyed_) {
            c.enabledState_ = true;
            c.OnEnable();
            QueueFirstFrame(c);
        }
    }
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        if (child->gameObject().activeSelf_)
            Activate(child->gameObject());
}

void World::OnComponentEnabledChanged(Component& c) {
    // Before OnCreate a change needs no call here, since Awaken reads enabled_ itself.
    if (!c.created_ || c.destroyed_ || !c.owner_->activeInHierarchy())
        return;
    if (c.enabled_ && !c.enabledState_) {
        c.enabledState_ = true;
        c.OnEnable();
        QueueFirstFrame(c);
    } else if (!c.enabled_ && c.enabledState_) {
        c.enabledState_ = false;
        c.OnDisable();
    }
}

void World::RunFirstFrames() {
    // Repeats until the queue stays empty, so components created inside OnFirstFrame get theirs in
    // the same frame.
    while (!firstFrameQueue_.empty()) {
        auto batch = std::move(firstFrameQueue_);
        firstFrameQueue_.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Ref<Component>& a, const Ref<Component>& b) {
                             // References to deleted components count as 0 and sort to the front,
                             // where the loop below skips them.
                             const std::size_t oa = a ? a->order_ : 0, ob = b ? b->order_ : 0;
                             return oa < ob;
                         });
        for (auto& ref : batch) {
            Component* c = ref.get();
            // A disabled component loses its place here; QueueFirstFrame adds it again when it is
            // next enabled.
            if (!c || c->started_ || !c->isActiveAndEnabled())
                continue;
            c->started_ = true;
            c->OnFirstFrame();
        }
    }
}

void World::RunFrames() {
    // The count is fixed up front, so components added during this loop wait for the next frame.
    const std::size_t count = ordered_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = ordered_[i];
        // The kept enabled state (OnEnable ran, OnDisable has not) rather than a walk up the
        // object's parents for every component every frame.
        if (c && c->started_ && c->enabledState_ && !c->destroyed_)
            c->OnFrame();
    }
}

void World::FlushDestroyed() {
    // Requests made while this list is worked off go into the emptied one. A component queued by
    // these call-backs waits for the next flush, but an object they queue is still taken below.
    auto components = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    for (auto& ref : components)
        if (Component* c = ref.get())
            DestroyImmediate(c);
    auto objects = std::move(objectsToDestroy_);
    objectsToDestroy_.clear();
    for (auto& ref : objects)
        if (GameObject* o = ref.get())
            DestroyImmediate(o);
    // Keep the frame list compact once enough components have gone.
    const auto gone = std::count(ordered_.begin(), ordered_.end(), nullptr);
    // With 65 gone, a list of 129 is compacted (130 > 129) while one of 130 is left as it is.
    if (gone > 64 && static_cast<std::size_t>(gone) * 2 > ordered_.size()) {
        std::erase(ordered_, nullptr);
        // Slots must match the new positions, or a later teardown would clear another component's
        // entry.
        for (std::size_t i = 0; i < ordered_.size(); ++i)
            ordered_[i]->frameSlot_ = i;
    }
}

void World::Step(float dt) {
    if (app_->paused())
        return;
    clock_.Advance(dt);
    scheduler_.BeginFrame(clock_.time);
    input_->BeginFrame(*this);
    // First frames precede the every-frame calls, so a component queued by now gets both in this
    // frame.
    RunFirstFrames();
    RunFrames();
    scheduler_.RunDue();
    physics_->CheckTriggers();
    FlushDestroyed();
    scenes_->CompletePending();
    resources_->CompletePending();
    // Comes last so that key releases and typed text can be read in all the phases above.
    input_->EndFrame();
}

Scene& World::AddScene(std::string name, int buildIndex) {
    loaded_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    Scene& scene = *loaded_.back();
    scene.loaded_ = true;
    if (!active_ && buildIndex >= 0)
        active_ = &scene;
    return scene;
}

void World::RemoveScene(Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects())
        DestroyImmediate(root);
    // Catches what the pass over the roots left behind, such as objects that call-backs created
    // during the teardown.
    while (GameObject* last = scene.LastObject())
        DestroyImmediate(last);
    if (active_ == &scene)
        active_ = nullptr;
    if (persistent_ == &scene)
        persistent_ = nullptr;
    if (building_ == &scene)
        building_ = nullptr;
    std::erase_if(loaded_, [&scene](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    // The earliest loaded scene with a real build index takes over; if there is none, active_
    // stays null.
    if (!active_)
        for (auto& s : loaded_)
            if (s.get() != persistent_ && s->buildIndex() >= 0) {
                active_ = s.get();
                break;
            }
}

// The Time functions read the current world's clock and, through World::Current(), throw
// std::logic_error when no world is running.
float Time::deltaTime() {
    return World::Current().clock().deltaTime;
}
float Time::smoothDeltaTime() {
    return World::Current().clock().smoothDeltaTime;
}
double Time::time() {
    return World::Current().clock().time;
}
std::uint64_t Time::frameCount() {
    return World::Current().clock().frameCount;
}

}  // namespace engine
