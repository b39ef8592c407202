/*
 * Sets up water pieces without a board: WaterWorld owns the world and the connection manager, and
 * MakePiece hangs a water surface and connectors under a root object. TestPiece only points at
 * these objects, so it must not be used after its world is gone. The manager is made and stepped
 * before any piece, and each piece gets one frame before it is handed to the test.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/meshes/WaterSurfaceMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/water/ConnectionManager.h"
#include "game/water/ModuleConnector.h"
#include "game/water/WaterFilling.h"
#include "game/water/WaterFillingAnimationsEventsHandler.h"
#include "game/water/WaterMeshAnim.h"

namespace water_test {

inline constexpr float kDt = 1.0f / 60.0f;

// Where a connector in slot k sits in the piece's frame: half a unit out, k quarter turns
// clockwise from +z.
inline glm::vec3 SlotOffset(aqueduct::ModuleConnectorType slot) {
    // The default covers the remaining slot, three quarter turns round, at -x.
    switch (slot) {
        case aqueduct::ModuleConnectorType::R0:
            return {0.0f, 0.0f, 0.5f};
        case aqueduct::ModuleConnectorType::R90:
            return {0.5f, 0.0f, 0.0f};
        case aqueduct::ModuleConnectorType::R180:
            return {0.0f, 0.0f, -0.5f};
        default:
            return {-0.5f, 0.0f, 0.0f};
    }
}

// One piece as the water sees it: the water surface object with its mesh, renderer and counter
// keeper, a connector child per slot and the filling controller on the root.
struct TestPiece {
    engine::GameObject* root = nullptr;
    aqueduct::WaterMeshAnim* surface = nullptr;
    aqueduct::WaterFillingAnimationsEventsHandler* handler = nullptr;
    aqueduct::WaterFilling* filling = nullptr;
    // Null for a slot the piece was not given; at() does not check, so ask it only for slots
    // passed to MakePiece.
    std::array<aqueduct::ModuleConnector*, 4> connectors{};

    aqueduct::ModuleConnector& at(aqueduct::ModuleConnectorType slot) const {
        return *connectors[static_cast<int>(slot)];
    }
    // Height in the mesh's own frame, without the position of the piece.
    float height(int vertex) const { return surface->mesh->vertices[vertex].y; }
};

// A world with one scene and a connection manager, stepped at a fixed 1/60 s.
struct WaterWorld {
    engine::World world;
    // Must stay below world, since members are initialised in order and the scene is made by the
    // world.
    engine::Scene& scene = world.AddScene("Level", 0);
    aqueduct::ConnectionManager* manager = nullptr;

    WaterWorld() {
        world.SetActiveScene(&scene);
        manager = &world.CreateObjectIn("ConnectionManager", scene)
                       .AddComponent<aqueduct::ConnectionManager>();
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kDt);
    }

    // Anim is the surface animation to test; its pointer must convert to WaterMeshAnim.
    template <class Anim>
    TestPiece MakePiece(content::meshes::WaterSurfaceKind kind,
                        const std::vector<aqueduct::ModuleConnectorType>& slots,
                        glm::vec3 position = glm::vec3(0.0f), const std::string& name = "Piece") {
        TestPiece piece;
        {
            // Spans the making of the whole piece, links between its parts included, and closes
            // before the first Step.
            engine::ConstructionScope construction;
            piece.root = &world.CreateObjectIn(name, scene);
            piece.root->transform().SetPosition(position);
            engine::GameObject& water = world.CreateObject("Water", &piece.root->transform());
            water.AddComponent<engine::MeshFilter>().mesh =
                content::meshes::WaterSurfaceMeshes::BuildFresh(kind);
            water.AddComponent<engine::MeshRenderer>().SetEnabled(false);
            piece.surface = &water.AddComponent<Anim>();
            piece.handler = &water.AddComponent<aqueduct::WaterFillingAnimationsEventsHandler>();
            for (auto slot : slots) {
                engine::GameObject& end = world.CreateObject("Connector", &piece.root->transform());
                // Relative to the root, so the connectors follow the piece's position.
                end.transform().localPosition = SlotOffset(slot);
                auto& connector = end.AddComponent<aqueduct::ModuleConnector>();
                connector.type = slot;
                // The slot's enum value is the index, here and in the surface's own table, so both
                // name the same connector. A slot listed twice keeps the later one.
                piece.connectors[static_cast<int>(slot)] = &connector;
                piece.surface->moduleConnectors[static_cast<int>(slot)] = &connector;
            }
            piece.filling = &piece.root->AddComponent<aqueduct::WaterFilling>();
        }
        // The piece's first frame, run after the scope has closed; it advances everything else in
        // the world by one frame too.
        Step();
        return piece;
    }
};

}  // namespace water_test
