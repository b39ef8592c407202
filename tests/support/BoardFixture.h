/*
 * Builds a board scene for tests and compares the merged board mesh with the pieces it was made
 * from. SetUp registers content, loads a scene made by BuildScene and runs one frame; a test then
 * describes a level with Row or Entry, hands it to Build and advances time with Step or
 * RunSeconds. The raw pointers to board, batcher and game manager refer to components owned by the
 * world, so they are usable only while it lives. ExpectBatchMatchesPieces walks the merged
 * vertices in order and passes its position on to ExpectGroundTilesFrom, which checks the rest.
 */
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "content/templates/BoardTemplate.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/board/BoardBatching.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/board/ShapeMesh.h"
#include "game/board/Style.h"
#include "game/flow/GameManager.h"

namespace aqueduct::testing {

// A small level scene: camera, style, game manager and a board manager with its batcher and the
// real cell templates, with helpers to build boards from JSON and to run frames.
class BoardFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    engine::World world;
    BoardManager* board = nullptr;
    BoardBatching* batching = nullptr;
    GameManager* game = nullptr;

    void SetUp() override {
        // Registration comes first because BuildScene loads the style and the cell templates by
        // name while the scene is loaded.
        ContentRegistry::Register(world, ContentFolder());
        world.scenes().Register("BoardTest", [this](engine::Scene&) { BuildScene(); });
        world.scenes().LoadSceneNow("BoardTest");
        // The game manager's first frame starts the level with the game not running; the tests
        // switch it on afterwards.
        world.Step(kDt);
    }

    // A derived fixture overrides this to register content from a folder of its own; SetUp calls
    // it once, before the scene exists.
    virtual std::optional<std::filesystem::path> ContentFolder() const { return std::nullopt; }

    void BuildScene() {
        engine::GameObject& camera = world.CreateObject("Main Camera");
        camera.transform().localPosition = {0.0f, 9.0f, -7.5f};
        camera.transform().SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
        auto& cam = camera.AddComponent<engine::Camera>();
        cam.isMain = true;
        cam.orthographicSize = 3.6f;
        world.CreateObject("Style").AddComponent<Style>().style =
            world.resources().Load<StyleAsset>("Style");
        game = &world.CreateObject("GameManager").AddComponent<GameManager>();
        // The scope stays open to the end of the function, so the templates, the link from batcher
        // to board and the ground tiles are all assigned inside it.
        engine::ConstructionScope construction;
        engine::GameObject& manager = world.CreateObject("BoardManager");
        board = &manager.AddComponent<BoardManager>();
        board->cellTemplate = Template("Cells/Cell");
        board->borderCellTemplate = Template("Cells/BorderCell");
        batching = &manager.AddComponent<BoardBatching>();
        batching->boardManager = board;
        batching->groundTiles = BoardTemplate::GroundTiles();
    }

    std::shared_ptr<engine::Template> Template(const std::string& name) {
        return world.resources().Load<engine::Template>(name);
    }

    // A parse failure is recorded with its error text but does not stop the test, and the null
    // level is still returned to the caller.
    static std::shared_ptr<LevelAsset> Level(const nlohmann::json& json) {
        std::string error;
        auto level = LevelAsset::FromJson(json, "Test.json", error);
        EXPECT_TRUE(level) << error;
        return level;
    }
    // A one-row level: `kinds` fill the interior from column 0; a source on the left and an exit
    // on the right, both straight pieces along the row.
    static nlohmann::json Row(const std::vector<std::string>& kinds,
                              const std::vector<int>& turns = {}) {
        nlohmann::json grid = nlohmann::json::array();
        // Cols counts the interior alone. Two kinds give Cols 2 but four grid entries, at x = -1,
        // 0, 1 and 2, so interior column c sits at grid index c + 1.
        const int cols = static_cast<int>(kinds.size());
        grid.push_back(Entry(-1, 0, 90, "Straight", "In"));
        // A turns list shorter than kinds is padded with 0: three kinds with turns {90} get the
        // angles 90, 0 and 0.
        for (int i = 0; i < cols; ++i)
            grid.push_back(Entry(i, 0, i < static_cast<int>(turns.size()) ? turns[i] : 0,
                                 kinds[static_cast<std::size_t>(i)], "Regular"));
        grid.push_back(Entry(cols, 0, 90, "Straight", "Out"));
        return {{"Cols", cols}, {"Rows", 1}, {"LevelGrid", grid}};
    }
    static nlohmann::json Entry(float x, float z, float yAngle, const std::string& shape,
                                const std::string& link) {
        return {{"Position", {x, 0, z}},
                {"Rotation", {0, yAngle, 0}},
                {"ShapeType", shape},
                {"LinkType", link}};
    }

    void Build(const nlohmann::json& json) { board->LoadFromLevelAsset(Level(json)); }
    void Step(int frames = 1, float dt = kDt) {
        for (int i = 0; i < frames; ++i)
            world.Step(dt);
    }
    // The cast drops a fraction of a frame, and the two added frames make up for it: 0.1 s is
    // about 6 frames, so 7 or 8 are run.
    void RunSeconds(float seconds) { Step(static_cast<int>(seconds / kDt) + 2); }

    // The index is checked by at(), which throws when it is past the end; the returned pointer may
    // still be null.
    engine::GameObject* CellObject(std::size_t i) const { return board->boardCellList.at(i).get(); }
    Shape* ShapeAt(std::size_t i) const {
        engine::GameObject* cell = CellObject(i);
        return cell ? cell->GetComponentInChildren<Shape>() : nullptr;
    }
    static float YAngle(const engine::Transform& t) { return t.localEulerAngles().y; }

    // Every vertex of the merged board mesh against the pieces' own meshes placed where the
    // pieces stand now, and after them a ground tile under every cell, where the cell stands.
    void ExpectBatchMatchesPieces(float tolerance = 1e-4f) const {
        ASSERT_TRUE(batching->meshFilter);
        const engine::Mesh& merged = *batching->meshFilter->mesh;
        std::size_t next = 0;
        // Group k holds the index of the first merged vertex of piece k, and there is one group
        // more than there are pieces. Pieces of 24 and 36 vertices would start at 0 and 24, with
        // the ground tiles following from 60.
        ASSERT_EQ(batching->indicesGroups.size(), batching->shapeMeshes.size() + 1);
        for (std::size_t k = 0; k < batching->shapeMeshes.size(); ++k) {
            const ShapeMesh* piece = batching->shapeMeshes[k].get();
            ASSERT_TRUE(piece);
            // Taken from the transform at the time of the call, so a batch left behind by a moved
            // or turned piece fails the comparison. The merged vertices are compared directly with
            // world positions.
            const glm::mat4 placement = piece->transform().localToWorldMatrix();
            ASSERT_EQ(batching->indicesGroups[k], static_cast<std::int32_t>(next));
            for (const glm::vec3& v : piece->meshFilter->mesh->vertices) {
                // Checked before each read, so a merged mesh that is too short ends the check
                // instead of being read past its end.
                ASSERT_LT(next, merged.vertices.size());
                const glm::vec3 expected = glm::vec3(placement * glm::vec4(v, 1.0f));
                ASSERT_NEAR(merged.vertices[next].x, expected.x, tolerance) << "piece " << k;
                ASSERT_NEAR(merged.vertices[next].y, expected.y, tolerance) << "piece " << k;
                ASSERT_NEAR(merged.vertices[next].z, expected.z, tolerance) << "piece " << k;
                ++next;
            }
        }
        ExpectGroundTilesFrom(next, merged);
    }

    // `next` must be the count of vertices already matched to pieces, because the tiles are
    // expected right after them, in the order of the cell list.
    void ExpectGroundTilesFrom(std::size_t next, const engine::Mesh& merged) const {
        const BoardBatching::GroundTiles& tiles = batching->groundTiles.front();
        for (std::size_t i = 0; i < board->boardCellList.size(); ++i) {
            // Cell i and grid entry i are taken to describe the same place, so the two lists must
            // keep the same order.
            const glm::vec3 grid = board->level->LevelGrid[i].Position;
            // Tiles alternate like a chessboard by the parity of x + z. The test is against 0, not
            // 1, because the remainder of a negative odd sum is -1: the source at (-1, 0) is dark,
            // and (2, 0) is light.
            const bool dark = (std::lround(grid.x) + std::lround(grid.z)) % 2 != 0;
            const engine::Mesh& tile = dark ? *tiles.dark : *tiles.light;
            // Only the cell's position is applied, so a tile is expected unrotated even under a
            // turned cell.
            const glm::vec3 at = CellObject(i)->transform().position();
            for (const glm::vec3& v : tile.vertices) {
                ASSERT_LT(next, merged.vertices.size());
                ASSERT_NEAR(glm::distance(merged.vertices[next], at + v), 0.0f, 1e-5f)
                    << "tile " << i;
                ++next;
            }
        }
        // Catches surplus vertices at the end of the merged mesh, which the loops above would not
        // notice.
        EXPECT_EQ(next, merged.vertices.size());
    }
};

}  // namespace aqueduct::testing
