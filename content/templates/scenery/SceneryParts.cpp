// SceneryParts: small helpers shared by the scenery builders.

#include "content/templates/scenery/SceneryParts.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace aqueduct {

// Creates the scenery's child objects in the running world and makes straight-line looping clips
// to move them. AddMesh builds on AddChild and then adds the filter and renderer that draw the
// mesh. Loop turns its keys into a curve through Linear and stores it as the clip's first track,
// to which a caller may push more. Creating objects needs a current world.
engine::GameObject& SceneryParts::AddChild(engine::GameObject& parent, std::string name,
                                           const glm::vec3& localPosition) {
    engine::GameObject& child =
        engine::World::Current().CreateObject(std::move(name), &parent.transform());
    child.transform().localPosition = localPosition;
    return child;
}

engine::GameObject& SceneryParts::AddMesh(engine::GameObject& parent, std::string name,
                                          std::shared_ptr<engine::Mesh> mesh,
                                          std::shared_ptr<engine::Material> material,
                                          const glm::vec3& localPosition) {
    engine::GameObject& child = AddChild(parent, std::move(name), localPosition);
    child.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    child.AddComponent<engine::MeshRenderer>().sharedMaterial = std::move(material);
    return child;
}

// Each key's tangents are the slopes of the segments beside it, so the curve runs straight.
engine::Curve SceneryParts::Linear(std::initializer_list<glm::vec2> keys) {
    const std::vector<glm::vec2> points(keys);
    std::vector<float> slopes;
    // One slope per segment, so n keys give n - 1 slopes. Keys must come in rising time, as two at
    // the same time would divide by zero. Writing i + 1 < size keeps an empty list from wrapping
    // below zero.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        slopes.push_back((points[i + 1].y - points[i].y) / (points[i + 1].x - points[i].x));
    std::vector<engine::Curve::Key> curveKeys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The outer side of the first and last key has no segment and gets 0. For keys (0, 0) and
        // (0.8, 35) the slope 43.75 leaves the first key and enters the second.
        const float in = i > 0 ? slopes[i - 1] : 0.0f;
        const float out = i < slopes.size() ? slopes[i] : 0.0f;
        curveKeys.push_back({points[i].x, points[i].y, in, out});
    }
    return engine::Curve(curveKeys);
}

std::shared_ptr<engine::AnimationClip> SceneryParts::Loop(std::string name, float length,
                                                          std::string path,
                                                          engine::AnimationClip::Property property,
                                                          std::initializer_list<glm::vec2> keys) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    // The length is not taken from the keys, so the last key should lie at this time and repeat
    // the first value, or the loop jumps.
    clip->length = length;
    clip->loop = true;
    clip->tracks.push_back({std::move(path), property, Linear(keys)});
    return clip;
}

}  // namespace aqueduct
