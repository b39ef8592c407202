// PieceTemplate: builds the pieces.

#include "content/templates/PieceTemplate.h"

#include <string>

#include "content/meshes/ConnectorSlots.h"
#include "content/meshes/FlatMeshes.h"
#include "content/meshes/PieceDimensions.h"
#include "content/meshes/PieceMeshes.h"
#include "content/meshes/WaterSurfaceKind.h"
#include "content/meshes/WaterSurfaceMeshes.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/board/BorderShape.h"
#include "game/board/Shape.h"
#include "game/board/ShapeClick.h"
#include "game/board/ShapeMesh.h"
#include "game/tutorial/ShapeTutorialAnimator.h"
#include "game/water/CornerWaterMeshAnim.h"
#include "game/water/CrossWaterMeshAnim.h"
#include "game/water/ModuleConnector.h"
#include "game/water/StraightLongWaterMeshAnim.h"
#include "game/water/StraightWaterMeshAnim.h"
#include "game/water/TeeWaterMeshAnim.h"
#include "game/water/WaterFilling.h"
#include "game/water/WaterFillingAnimationsEventsHandler.h"
#include "game/water/WaterMillSound.h"
#include "game/water/Watermill.h"

namespace aqueduct {
namespace {

namespace meshes = content::meshes;

// Assembles board pieces from child objects and links their components together. The look decides
// the channel mesh, the open ends and the water surface, so these agree with each other.
// BuildInterior and BuildBorder add their shape component first, because AddWater stores the
// animation and the filling controller in it; the connectors are also made before the water, which
// keeps them by slot. Meshes come from the mesh builders, while materials, the shadow sprite and
// the waterfall template are loaded from the world's resources and must be available there.
engine::Resources& Store() {
    return engine::World::Current().resources();
}

engine::GameObject& Child(engine::GameObject& root, std::string name) {
    return engine::World::Current().CreateObject(std::move(name), &root.transform());
}

// The water animation whose vertex tables match the surface mesh of that kind.
WaterMeshAnim& AddSurfaceAnimation(engine::GameObject& object, meshes::WaterSurfaceKind kind) {
    // The animation must fit the vertex layout of the mesh built for the same kind, so a new kind
    // of surface needs a case here as well as a mesh. Without one it falls to the straight
    // animation.
    switch (kind) {
        case meshes::WaterSurfaceKind::LongStraight:
            return object.AddComponent<StraightLongWaterMeshAnim>();
        case meshes::WaterSurfaceKind::Corner:
            return object.AddComponent<CornerWaterMeshAnim>();
        case meshes::WaterSurfaceKind::Tee:
            return object.AddComponent<TeeWaterMeshAnim>();
        case meshes::WaterSurfaceKind::Cross:
            return object.AddComponent<CrossWaterMeshAnim>();
        default:
            return object.AddComponent<StraightWaterMeshAnim>();
    }
}

}  // namespace

meshes::PieceLook PieceTemplate::LookOf(ShapeTypeEnum type) {
    switch (type) {
        case ShapeTypeEnum::Corner:
            return meshes::PieceLook::Corner;
        case ShapeTypeEnum::Tee:
            return meshes::PieceLook::Tee;
        case ShapeTypeEnum::StraightFixed:
            return meshes::PieceLook::StraightFixed;
        case ShapeTypeEnum::CornerFixed:
            return meshes::PieceLook::CornerFixed;
        case ShapeTypeEnum::TeeFixed:
            return meshes::PieceLook::TeeFixed;
        case ShapeTypeEnum::Watermill:
            return meshes::PieceLook::Watermill;
        case ShapeTypeEnum::Screw:
            return meshes::PieceLook::Screw;
        case ShapeTypeEnum::Geyser:
            return meshes::PieceLook::Geyser;
        // Straight and every kind not listed above get the plain straight channel, so a new kind
        // without its own case would look like a straight piece.
        default:
            return meshes::PieceLook::Straight;
    }
}

void PieceTemplate::BuildInterior(engine::GameObject& root, ShapeTypeEnum type) {
    const meshes::PieceLook look = LookOf(type);
    auto& shape = root.AddComponent<Shape>();
    shape.ShapeType = type;
    // Keeps the channel's filter, which sits on the "Mesh" child and not on the root, so that the
    // shape can reach its mesh.
    shape.meshFilter = &AddChannel(root, look);
    // The glow of the first lesson and of a hint.
    shape.meshFilter->gameObject().AddComponent<ShapeTutorialAnimator>();
    // The inner call runs first, so the connectors exist before the water is linked to them.
    AddWater(root, look, AddConnectors(root, look), shape);
    AddShadow(root);
    if (type == ShapeTypeEnum::Watermill)
        AddWheel(root);
    AddCollider(root);
    // The click component goes on the root, beside the collider, and points to the shape it acts
    // on.
    root.AddComponent<ShapeClick>().shape = &shape;
}

// Differs from an interior piece in that the look is passed in directly and there is no ShapeClick
// or tutorial glow.
void PieceTemplate::BuildBorder(engine::GameObject& root, meshes::PieceLook look) {
    auto& shape = root.AddComponent<BorderShape>();
    // Source and exit both count as straight whatever their look, as their open ends lie opposite
    // each other.
    shape.ShapeType = ShapeTypeEnum::Straight;
    AddChannel(root, look);
    AddWater(root, look, AddConnectors(root, look), shape);
    AddShadow(root);
    AddCollider(root);
}

engine::MeshFilter& PieceTemplate::AddChannel(engine::GameObject& root, meshes::PieceLook look) {
    // Made before the other children, which keeps "Mesh" the first child of the root.
    engine::GameObject& object = Child(root, "Mesh");
    auto& filter = object.AddComponent<engine::MeshFilter>();
    filter.mesh = meshes::PieceMeshes::Channel(look);
    object.AddComponent<engine::MeshRenderer>().sharedMaterial =
        Store().Load<engine::Material>("Sluvet");
    object.AddComponent<ShapeMesh>();
    return filter;
}

PieceTemplate::SlotConnectors PieceTemplate::AddConnectors(engine::GameObject& root,
                                                           meshes::PieceLook look) {
    // Indexed by slot and not packed: a closed slot keeps its default entry, so the position still
    // tells the direction.
    SlotConnectors bySlot;
    const meshes::OpenSlots open = meshes::OpenSlotsOf(look);
    for (int slot = 0; slot < 4; ++slot) {
        if (!open[static_cast<std::size_t>(slot)])
            continue;
        // The name carries the angle of the slot: slot 1 gives "Connector R90" and slot 3 gives
        // "Connector R270". The turn below uses the same 90 degrees a slot.
        engine::GameObject& object = Child(root, "Connector R" + std::to_string(slot * 90));
        object.transform().localPosition =
            meshes::SlotEdgePoint(slot) + glm::vec3(0.0f, meshes::kConnectorY, 0.0f);
        object.transform().SetLocalEulerAngles({0.0f, 90.0f * static_cast<float>(slot), 0.0f});
        auto& connector = object.AddComponent<ModuleConnector>();
        // The slot number is cast straight to the enum, so the values 0 to 3 of
        // ModuleConnectorType must follow the slot order.
        connector.type = static_cast<ModuleConnectorType>(slot);
        bySlot[static_cast<std::size_t>(slot)] = &connector;
    }
    return bySlot;
}

void PieceTemplate::AddWater(engine::GameObject& root, meshes::PieceLook look,
                             const SlotConnectors& connectors, AbstractShape& shape) {
    // This one value picks both the mesh and the animation below, which keeps the vertices and the
    // animation's tables in step.
    const meshes::WaterSurfaceKind kind = meshes::WaterSurfaceFor(look);
    engine::GameObject& object = Child(root, "Water");
    object.transform().localPosition = meshes::kWaterLocalPosition;
    object.transform().localScale = meshes::kWaterLocalScale;
    object.AddComponent<engine::MeshFilter>().mesh = meshes::WaterSurfaceMeshes::Build(kind);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterial = Store().Load<engine::Material>("Water");
    renderer.castShadows = false;
    WaterMeshAnim& surface = AddSurfaceAnimation(object, kind);
    // All four entries are copied, closed slots included, so the animation can look up a connector
    // by its slot number.
    for (std::size_t slot = 0; slot < connectors.size(); ++slot)
        surface.moduleConnectors[slot] = connectors[slot];
    object.AddComponent<WaterFillingAnimationsEventsHandler>();
    // The filling controller belongs to the root, unlike the animation and its event handler,
    // which sit on the "Water" child.
    auto& filling = root.AddComponent<WaterFilling>();
    filling.waterfallTemplate = Store().Load<engine::Template>("Waterfall");
    // The shape gets both links here; this is why the caller must have added it before calling
    // AddWater.
    shape.RefWaterAnim = &surface;
    shape.waterFilling = &filling;
}

void PieceTemplate::AddShadow(engine::GameObject& root) {
    engine::GameObject& object = Child(root, "Shadow");
    // Lying flat: the sprite's x-y plane turned onto the ground, just above it.
    object.transform().localPosition = {0.0f, meshes::FlatMeshes::kShadowHeight, 0.0f};
    object.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = Store().Load<engine::Sprite>("Sprites/PieceShadow");
    sprite.color = {1.0f, 1.0f, 1.0f, 1.0f};
    sprite.castShadows = false;
    // Sorts the shadow below sprites that have order 0.
    sprite.sortingOrder = -1;
}

void PieceTemplate::AddWheel(engine::GameObject& root) {
    engine::GameObject& object = Child(root, "Wheel");
    object.transform().localPosition = meshes::kWheelAxlePosition;
    object.AddComponent<engine::MeshFilter>().mesh = meshes::PieceMeshes::Wheel();
    object.AddComponent<engine::MeshRenderer>().sharedMaterial =
        Store().Load<engine::Material>("Sluvet");
    // The wheel turns about its axle, which runs across the channel (the piece's x axis).
    object.AddComponent<Watermill>().rotationSpeed = {-120.0f, 0.0f, 0.0f};
    // The sound goes on the piece's root, while the turning itself belongs to the "Wheel" child.
    root.AddComponent<WaterMillSound>();
}

void PieceTemplate::AddCollider(engine::GameObject& root) {
    auto& collider = root.AddComponent<engine::Collider>();
    // Centred at half the rim's height with the full height as its size, the box reaches from the
    // piece's floor level at y = 0 up to kRimY. Across, 0.96 gives -0.48 to 0.48 on x and z.
    collider.center = {0.0f, meshes::kRimY * 0.5f, 0.0f};
    collider.size = {0.96f, meshes::kRimY, 0.96f};
}

}  // namespace aqueduct
