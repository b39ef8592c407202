// SheepTemplate: "Scenery/Sheep": a low-poly sheep.

#include "content/templates/scenery/SheepTemplate.h"

#include "content/templates/scenery/SceneryMaterials.h"
#include "content/templates/scenery/SceneryMeshes.h"
#include "content/templates/scenery/SceneryParts.h"
#include "content/templates/scenery/SheepWalkMotion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/scenery/SheepBehaviour.h"

namespace aqueduct {
namespace {

using Property = engine::AnimationClip::Property;

// The head goes down by 35 degrees in 0.8 seconds, stays there until 3.0 and is back at 0 by 4.0,
// where the loop starts again without a jump.
std::shared_ptr<engine::AnimationClip> Grazing() {
    auto clip = SceneryParts::Loop("stand", 4.0f, "Head", Property::EulerY,
                                   {{0.0f, 0.0f}, {0.8f, 35.0f}, {3.0f, 35.0f}, {4.0f, 0.0f}});
    return clip;
}

// Track paths are the names of the children that Build puts under the body, where the animator
// sits; renaming a child there means renaming it here.
std::shared_ptr<engine::AnimationClip> Walking() {
    constexpr float kStep = 0.6f;
    auto clip = SceneryParts::Loop("walk", kStep, "FrontLegs", Property::EulerY,
                                   {{0.0f, -22.0f}, {kStep * 0.5f, 22.0f}, {kStep, -22.0f}});
    // The back legs swing against the front ones: when the front pair is at -22 degrees the back
    // pair is at 22.
    clip->tracks.push_back(
        {"BackLegs", Property::EulerY,
         SceneryParts::Linear({{0.0f, 22.0f}, {kStep * 0.5f, -22.0f}, {kStep, 22.0f}})});
    // The wool rises twice in a cycle, at 0.15 and 0.45 seconds, once for each swing of the legs.
    clip->tracks.push_back({"Wool", Property::PositionZ,
                            SceneryParts::Linear({{0.0f, 0.0f},
                                                  {kStep * 0.25f, 0.015f},
                                                  {kStep * 0.5f, 0.0f},
                                                  {kStep * 0.75f, 0.015f},
                                                  {kStep, 0.0f}})});
    return clip;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> SheepTemplate::Controller() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The walk state takes its name from SheepWalkMotion, which moves the sheep only while the
    // animator's current state has that very name.
    controller->states = {{"stand", Grazing()}, {SheepWalkMotion::kWalkState, Walking()}};
    engine::AnimatorController::Transition toWalk;
    toWalk.to = SheepWalkMotion::kWalkState;
    toWalk.trigger = "move";
    engine::AnimatorController::Transition toStand;
    toStand.to = "stand";
    toStand.trigger = "stop";
    controller->transitions = {toWalk, toStand};
    return controller;
}

void SheepTemplate::Build(engine::GameObject& root) {
    root.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    engine::GameObject& body = SceneryParts::AddChild(root, "Body");
    auto props = SceneryMaterials::Load(SceneryMaterials::kProps);
    SceneryParts::AddMesh(body, "Wool", SceneryMeshes::SheepWool(), props);
    // The neck sits at x = 0.2, the front face of the wool.
    SceneryParts::AddMesh(body, "Head", SceneryMeshes::SheepHead(), props, {0.2f, 0.0f, 0.3f});
    // The legs hang 0.12 from their origin, so hips at z = 0.12 put the feet on the ground at 0.
    // Both pairs use the same shape, set 0.13 before and behind the middle.
    SceneryParts::AddMesh(body, "FrontLegs", SceneryMeshes::SheepLegPair(), props,
                          {0.13f, 0.0f, 0.12f});
    SceneryParts::AddMesh(body, "BackLegs", SceneryMeshes::SheepLegPair(), props,
                          {-0.13f, 0.0f, 0.12f});

    auto& animator = body.AddComponent<engine::Animator>();
    animator.controller = Controller();
    auto& collider = body.AddComponent<engine::Collider>();
    // Centre and size together cover z from 0 to 0.44, from the feet to just above the wool, and x
    // from -0.2 to 0.3, shifted forward to take in most of the head.
    collider.center = {0.05f, 0.0f, 0.22f};
    collider.size = {0.5f, 0.26f, 0.44f};
    collider.SetWatchesTriggers(true);
    body.AddComponent<SheepBehaviour>();
    // Without the animator the motion does nothing. Its pen and flock stay empty here, so nothing
    // bounds the sheep's steps until they are filled in.
    body.AddComponent<SheepWalkMotion>().animator = &animator;
}

}  // namespace aqueduct
