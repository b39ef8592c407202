// SceneCollector: sorts what every loaded scene shows into a draw list, once a frame.

#include "frontends/gl/SceneCollector.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Canvas.h"

namespace desktop {
namespace {

// A canvas inside another canvas is drawn as part of the outer one.
bool IsCanvasRoot(const engine::GameObject& object) {
    // The walk starts at the parent, so the object's own canvas does not rule it out. A canvas
    // anywhere further up does, however many plain objects lie between.
    for (auto* t = object.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<engine::Canvas>())
            return false;
    return true;
}

// Files one mesh as backdrop, transparent or opaque, as its material asks; a null mesh or one
// without triangles adds nothing. Callers pass the renderer's address as `source`, or the matrix's
// for an instanced copy, so copies of one renderer still differ in it.
void AddMesh(DrawList& list, const engine::Renderer& renderer,
             const std::shared_ptr<engine::Mesh>& mesh, const glm::mat4& model,
             const void* source) {
    if (!mesh || mesh->triangles.empty())
        return;
    const engine::Material* material = renderer.sharedMaterial.get();
    DrawList::MeshItem item{mesh,  material, model, renderer.castShadows, renderer.sortingOrder,
                            source};
    // Tested before transparency and parts, so a gradient mesh goes in whole as one backdrop even
    // when its material is marked transparent.
    if (material && material->shader == "gradient") {
        list.backdrops.push_back(std::move(item));
        return;
    }
    auto& items = SceneCollector::IsTransparent(material) ? list.transparent : list.opaque;
    if (mesh->parts.empty()) {
        items.push_back(std::move(item));
        return;
    }
    // Part by part, so that what one part does leaves the others as they were.
    for (std::size_t part = 0; part < mesh->parts.size(); ++part) {
        // The item is copied into the list on each turn, not moved, because the next turn uses it
        // again. A mesh with three parts gives three items, numbered 0, 1 and 2, with the same
        // material and source.
        item.part = static_cast<int>(part);
        items.push_back(item);
    }
}

// A component takes the first branch whose type it matches, and a disabled one takes none.
void CollectComponent(DrawList& list, engine::GameObject& object, engine::Component& c) {
    if (!c.enabled())
        return;
    if (auto* meshRenderer = dynamic_cast<engine::MeshRenderer*>(&c)) {
        if (auto* filter = object.GetComponent<engine::MeshFilter>())
            AddMesh(list, *meshRenderer, filter->mesh, object.transform().localToWorldMatrix(),
                    meshRenderer);
    } else if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(&c)) {
        AddMesh(list, *skinned, skinned->sharedMesh, object.transform().localToWorldMatrix(),
                skinned);
    } else if (auto* instanced = dynamic_cast<engine::InstancedMeshRenderer*>(&c)) {
        // Each copy is an item of its own, known by its matrix's place in the list.
        for (const glm::mat4& model : instanced->matrices)
            AddMesh(list, *instanced, instanced->sharedMesh, model, &model);
    } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&c)) {
        if (sprite->sprite)
            list.sprites.push_back(sprite);
    } else if (auto* label = dynamic_cast<engine::TextLabel*>(&c)) {
        if (!label->text.empty())
            list.labels.push_back(label);
    } else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(&c)) {
        if (particles->particleCount() > 0)
            list.particles.push_back(particles);
    } else if (dynamic_cast<engine::Canvas*>(&c) && IsCanvasRoot(object)) {
        list.canvases.push_back(&object);
    }
}

}  // namespace

// A null material counts as opaque. For the height fade only the presence of the entry matters,
// not its value.
bool SceneCollector::IsTransparent(const engine::Material* material) {
    return material && (material->transparent || material->vectors.count("_TransparencyY") > 0);
}

void SceneCollector::Collect(engine::World& world, DrawList& list) {
    list.Clear();
    for (engine::GameObject* object : world.AllObjects()) {
        // This covers inactive ancestors too. ScreenLayerRenderer tests only each element's own
        // flag from the root down, so it relies on roots being filtered here.
        if (!object->activeInHierarchy())
            continue;
        for (const auto& component : object->components())
            CollectComponent(list, *object, *component);
    }
    // Lowest order first, because later canvases are drawn over earlier ones. The sort is stable:
    // orders 1, 0, 0 become 0, 0, 1 with the two zeros still in walk order. The canvas lookup
    // cannot give null, since CollectComponent lists only objects that own one.
    std::stable_sort(list.canvases.begin(), list.canvases.end(), [](auto* a, auto* b) {
        return a->template GetComponent<engine::Canvas>()->sortingOrder <
               b->template GetComponent<engine::Canvas>()->sortingOrder;
    });
}

}  // namespace desktop
