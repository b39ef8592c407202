// Benchmarks of the water surfaces' fill animation.

#include <vector>

#include <benchmark/benchmark.h>

#include "content/meshes/WaterSurfaceMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/water/ConnectionManager.h"
#include "game/water/ModuleConnector.h"
#include "game/water/StraightWaterMeshAnim.h"
#include "game/water/WaterFillingAnimationsEventsHandler.h"

namespace {

using aqueduct::ModuleConnectorType;

// One straight piece: its water surface with counter keeper and the connector it fills from.
struct BenchPiece {
    // Both pointers refer to components held by the world's objects and own nothing, so a
    // BenchPiece must not be used once its world is gone.
    aqueduct::StraightWaterMeshAnim* surface;
    aqueduct::ModuleConnector* entry;
};

BenchPiece MakePiece(engine::World& world, engine::Scene& scene, int index) {
    // Lives until the function returns, so the whole piece, including the link from surface to
    // entry, is put together within one construction scope.
    engine::ConstructionScope construction;
    engine::GameObject& root = world.CreateObjectIn("Piece", scene);
    // Ten pieces to a row, one unit apart: index 23 stands at (3, 0, 2), and 50 pieces fill five
    // rows.
    root.transform().SetPosition(
        glm::vec3(static_cast<float>(index % 10), 0.0f, static_cast<float>(index / 10)));
    engine::GameObject& water = world.CreateObject("Water", &root.transform());
    water.AddComponent<engine::MeshFilter>().mesh = content::meshes::WaterSurfaceMeshes::BuildFresh(
        content::meshes::WaterSurfaceKind::Straight);
    water.AddComponent<engine::MeshRenderer>();
    auto& surface = water.AddComponent<aqueduct::StraightWaterMeshAnim>();
    water.AddComponent<aqueduct::WaterFillingAnimationsEventsHandler>();
    engine::GameObject& end = world.CreateObject("Connector", &root.transform());
    // Half a unit along z puts the entry of piece 23 at (3, 0, 2.5). Entries of different pieces
    // are at least one unit apart, so no two coincide.
    end.transform().localPosition = glm::vec3(0.0f, 0.0f, 0.5f);
    auto& entry = end.AddComponent<aqueduct::ModuleConnector>();
    entry.type = ModuleConnectorType::R0;
    // The surface must know the same connector that FillFromConnector is later given as the entry.
    surface.moduleConnectors[0] = &entry;
    return {&surface, &entry};
}

// One frame of 50 pieces filling at once, with the connection manager answering every entry's
// neighbour lookup.
void BM_WaterStep(benchmark::State& state) {
    constexpr float kDt = 1.0f / 60.0f;
    constexpr int kPieces = 50;
    // At 1/60 s a step, 40 frames are about 0.67 s of game time between restarts.
    constexpr int kFramesPerFill = 40;  // restarted before any fill ends
    engine::World world;
    engine::Scene& scene = world.AddScene("Level", 0);
    world.SetActiveScene(&scene);
    world.CreateObjectIn("ConnectionManager", scene).AddComponent<aqueduct::ConnectionManager>();
    std::vector<BenchPiece> pieces;
    for (int i = 0; i < kPieces; ++i)
        pieces.push_back(MakePiece(world, scene, i));
    // One step ahead of the loop keeps the work of the pieces' first frame out of the timing.
    world.Step(kDt);
    int frame = 0;
    for (auto _ : state) {
        // The counter is tested before it grows, so the very first iteration starts the fills,
        // then iterations 40, 80 and so on. Restarting happens with the clock paused, leaving only
        // the step measured.
        if (frame++ % kFramesPerFill == 0) {
            state.PauseTiming();
            for (const BenchPiece& p : pieces)
                p.surface->FillFromConnector(p.entry, false);
            state.ResumeTiming();
        }
        world.Step(kDt);
    }
    state.counters["pieces"] = kPieces;
}
BENCHMARK(BM_WaterStep);

}  // namespace
