#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace aqueduct {

class BoardManager;
class ShapeMesh;

// Draws the whole board as one mesh: merges every piece's channel mesh into a mesh on the board
// holder and hides the pieces' own renderers. When a piece turns, the matching vertex group of
// the merged mesh turns and lifts with it, with the same duration and curves. The ground tile
// under every cell is part of the same mesh. Each piece is a part of the merged mesh, the
// tiles together one more, so a turn marks only its piece changed.
class BoardBatching : public engine::Component {
  public:
    // The ground tiles of one land: the board lays them alternately, like a chessboard.
    struct GroundTiles {
        std::shared_ptr<engine::Mesh> light;
        std::shared_ptr<engine::Mesh> dark;
    };

    // A mesh to merge and where it goes.
    using MergeInput = std::pair<std::shared_ptr<engine::Mesh>, glm::mat4>;

    bool boardBatching = true;  // false switches batching off altogether
    // One pair per land; a level takes its chapter's, the lands taken in turn. The tiles come
    // after every piece in the merged mesh, so indicesGroups cover the pieces alone and a turn
    // never moves a tile. Empty: no tiles.
    std::vector<GroundTiles> groundTiles;
    engine::Ref<BoardManager> boardManager;
    std::vector<engine::Ref<engine::GameObject>> gos;
    std::vector<engine::Ref<ShapeMesh>> shapeMeshes;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // The vertices of piece k are indicesGroups[k] .. indicesGroups[k + 1] - 1 of the merged mesh.
    // A turn moves them in the merged mesh itself: no working copy of its vertices and normals
    // stands beside it (a large board's would be megabytes), and a glowing piece keeps its own
    // vertices in the lifted mesh while the merged mesh holds it collapsed.
    std::vector<std::int32_t> indicesGroups;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // Animates one quarter turn of that piece mesh inside the merged mesh.
    void RotateShapeMesh(engine::GameObject* pieceMesh, bool clockwise);
    // The merged mesh already holds every piece, so nothing needs adding back.
    void AddToBatch(engine::GameObject* pieceMesh);
    // Brightens that piece (1: as built), so a glow shows on a board whose pieces draw as one
    // mesh. The glowing piece is lifted out of the merged mesh into a small mesh of its own for
    // as long as it glows: the merged mesh changes only when a glow starts and ends, and the
    // renderer keeps drawing the still board from its cache meanwhile. A piece that turns turns
    // inside the merged mesh, unlit, and glows again once its turn has ended.
    void SetPieceBrightness(engine::GameObject* pieceMesh, float brightness);
    // Puts a glowing piece back into the merged mesh.
    void EndPieceGlow(engine::GameObject* pieceMesh);
    // Merges the pieces as they stand now.
    void InitialBatchBoard();
    // Gives every piece its own mesh back and hands `gos` to the engine's static batching.
    void RebuildBatch();

    bool WantsFrames() const override { return true; }

  private:
    engine::Task RotationAnim(engine::Ref<ShapeMesh> piece, bool clockwise);
    void OnBoardLoaded();
    void CollectShapeMeshes();
    // One merge input per cell of the built board: its ground tile where the cell stands.
    void AddGroundTiles(std::vector<MergeInput>& inputs);
    int IndexOf(const ShapeMesh* piece) const;
    // Whether a turn of piece k runs (and forgets the turns that have ended).
    bool IsTurning(int piece);
    // The merged mesh's vertex range of piece k, clipped to the mesh (empty without one).
    std::pair<std::size_t, std::size_t> RangeOf(int piece) const;
    void Turn(int piece, const glm::mat3& turn, const glm::vec3& centre, const glm::vec3& raise);
    BoardManager* Manager();
    void LiftOut(int piece);
    void PutBack();
    engine::GameObject& GlowObject();

    bool collected_ = false;
    int glowingPiece_ = -1;  // the piece drawn apart while it glows, -1 for none
    std::vector<std::pair<int, engine::TaskHandle>> turns_;  // each turn's piece and task
    engine::Ref<engine::MeshFilter> glowFilter_;
};

}  // namespace aqueduct
