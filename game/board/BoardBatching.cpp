// BoardBatching: draws the whole board as one mesh.

#include "game/board/BoardBatching.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Curve.h"
#include "engine/tasks/Waits.h"
#include "game/board/BoardManager.h"
#include "game/board/ShapeMesh.h"
#include "game/board/Style.h"

namespace aqueduct {
namespace {

using MergeInput = BoardBatching::MergeInput;

// Whether a grid position takes the dark tile of the chessboard.
bool IsDarkSquare(const glm::vec3& grid) {
    return (std::lround(grid.x) + std::lround(grid.z)) % 2 != 0;
}

// Appends one mesh, transformed into world coordinates. A mirrored placement flips the
// triangles' winding so that they keep facing outwards. Texture coordinates are carried only
// when some piece has them (a piece without gets zeros).
void Append(engine::Mesh& merged, const engine::Mesh& mesh, const glm::mat4& matrix, bool withUv) {
    const auto base = static_cast<std::uint32_t>(merged.vertices.size());
    const glm::mat3 linear(matrix);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const bool mirrored = glm::determinant(linear) < 0.0f;
    const std::size_t count = mesh.vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        merged.vertices.push_back(glm::vec3(matrix * glm::vec4(mesh.vertices[i], 1.0f)));
        const glm::vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        merged.normals.push_back(glm::normalize(normalMatrix * normal));
        merged.colors.push_back(i < mesh.colors.size() ? mesh.colors[i] : engine::Color(1.0f));
        if (withUv)
            merged.uv.push_back(i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0.0f));
    }
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const std::uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1],
                            c = mesh.triangles[t + 2];
        if (a >= count || b >= count || c >= count)
            continue;
        merged.triangles.push_back(base + a);
        merged.triangles.push_back(base + (mirrored ? c : b));
        merged.triangles.push_back(base + (mirrored ? b : c));
    }
}

// One part for each piece, as `groups` lays their vertices out, and one for the ground tiles
// after them; the triangles of each were appended in the same order as its vertices.
void AssignParts(engine::Mesh& merged, const std::vector<std::int32_t>& groups) {
    merged.parts.clear();
    for (std::size_t k = 0; k + 1 < groups.size(); ++k)
        merged.parts.push_back({static_cast<std::size_t>(groups[k]),
                                static_cast<std::size_t>(groups[k + 1] - groups[k]), 0, 0, 0});
    const auto tiles = groups.empty() ? 0 : static_cast<std::size_t>(groups.back());
    if (tiles < merged.vertices.size())
        merged.parts.push_back({tiles, merged.vertices.size() - tiles, 0, 0, 0});
    const std::vector<std::uint32_t>& triangles = merged.triangles;
    std::size_t t = 0;
    for (engine::MeshPart& part : merged.parts) {
        while (t < triangles.size() && triangles[t] < part.firstVertex)
            t += 3;
        part.firstIndex = t;
        while (t < triangles.size() && triangles[t] < part.firstVertex + part.vertexCount)
            t += 3;
        part.indexCount = t - part.firstIndex;
    }
    merged.MarkChanged();
}

std::shared_ptr<engine::Mesh> Merge(const std::vector<MergeInput>& inputs) {
    auto merged = std::make_shared<engine::Mesh>();
    merged->name = "Board";
    merged->dynamic = true;
    // Sized once: a large board's arrays grown by doubling would stand at up to twice their size.
    std::size_t vertices = 0, indices = 0;
    bool withUv = false;
    for (const auto& input : inputs) {
        vertices += input.first->vertices.size();
        indices += input.first->triangles.size();
        withUv = withUv || !input.first->uv.empty();
    }
    merged->vertices.reserve(vertices);
    merged->normals.reserve(vertices);
    merged->colors.reserve(vertices);
    if (withUv)
        merged->uv.reserve(vertices);
    merged->triangles.reserve(indices);
    for (const auto& [mesh, matrix] : inputs)
        Append(*merged, *mesh, matrix, withUv);
    merged->MarkChanged();
    return merged;
}

}  // namespace

BoardManager* BoardBatching::Manager() {
    if (!boardManager)
        boardManager = GetComponent<BoardManager>();
    return boardManager.get();
}

void BoardBatching::OnCreate() {
    if (!boardBatching)
        return;
    if (BoardManager* manager = Manager()) {
        manager->BoardLoadingFinishedEvent.Add(this, &BoardBatching::OnBoardLoaded);
        manager->RestartEvent.Add(this, &BoardBatching::InitialBatchBoard);
    }
}

void BoardBatching::OnDestroy() {
    if (BoardManager* manager = boardManager.get()) {
        manager->BoardLoadingFinishedEvent.Remove(this, &BoardBatching::OnBoardLoaded);
        manager->RestartEvent.Remove(this, &BoardBatching::InitialBatchBoard);
    }
}

void BoardBatching::OnFirstFrame() {
    BoardManager* manager = Manager();
    if (boardBatching && !collected_ && manager && manager->boardHolder &&
        manager->boardHolder->childCount() > 0)
        CollectShapeMeshes();
}

void BoardBatching::OnBoardLoaded() {
    // A new board brings new pieces: turns of the old ones stop and the pieces are collected
    // afresh, so the merged mesh never refers to the pieces of an earlier build.
    StopAllTasks();
    collected_ = false;
    InitialBatchBoard();
}

void BoardBatching::CollectShapeMeshes() {
    shapeMeshes.clear();
    collected_ = true;
    BoardManager* manager = Manager();
    if (!manager || !manager->boardHolder)
        return;
    for (ShapeMesh* piece :
         manager->boardHolder->gameObject().GetComponentsInChildren<ShapeMesh>(true))
        if (piece->enabled())
            shapeMeshes.emplace_back(piece);
}

void BoardBatching::InitialBatchBoard() {
    if (!boardBatching)
        return;
    gos.clear();
    if (!collected_)
        CollectShapeMeshes();
    BoardManager* manager = Manager();
    engine::Transform* holder = manager ? manager->boardHolder.get() : nullptr;
    if (!holder)
        return;
    std::vector<MergeInput> inputs;
    indicesGroups.assign(1, 0);
    for (const auto& piece : shapeMeshes) {
        engine::MeshFilter* filter = piece ? piece->meshFilter.get() : nullptr;
        std::int32_t count = 0;
        if (filter && filter->mesh) {
            inputs.emplace_back(filter->mesh, filter->transform().localToWorldMatrix());
            count = static_cast<std::int32_t>(filter->mesh->VertexCount());
            if (engine::MeshRenderer* own = piece->meshRenderer.get())
                own->SetEnabled(false);
        }
        indicesGroups.push_back(indicesGroups.back() + count);
    }
    AddGroundTiles(inputs);
    glowingPiece_ = -1;
    if (glowFilter_)
        glowFilter_->gameObject().SetActive(false);
    engine::GameObject& holderObject = holder->gameObject();
    meshFilter = holderObject.GetComponent<engine::MeshFilter>();
    if (!meshFilter)
        meshFilter = &holderObject.AddComponent<engine::MeshFilter>();
    meshRenderer = holderObject.GetComponent<engine::MeshRenderer>();
    meshFilter->mesh = Merge(inputs);
    AssignParts(*meshFilter->mesh, indicesGroups);
    if (meshRenderer)
        meshRenderer->SetEnabled(true);
}

void BoardBatching::SetPieceBrightness(engine::GameObject* pieceMesh, float brightness) {
    const int k = pieceMesh ? IndexOf(pieceMesh->GetComponentInChildren<ShapeMesh>()) : -1;
    if (k < 0 || static_cast<std::size_t>(k) + 1 >= indicesGroups.size() || !meshFilter ||
        !meshFilter->mesh || IsTurning(k))
        return;
    if (k != glowingPiece_)
        LiftOut(k);
    engine::Mesh* glow = glowFilter_ ? glowFilter_->mesh.get() : nullptr;
    if (!glow)
        return;
    // The merged mesh keeps the colours as built: only the lifted copy is brightened.
    const std::vector<engine::Color>& built = meshFilter->mesh->colors;
    const auto from = static_cast<std::size_t>(indicesGroups[k]);
    for (std::size_t i = 0; i < glow->colors.size() && from + i < built.size(); ++i)
        glow->colors[i] = engine::Color(glm::vec3(built[from + i]) * brightness, built[from + i].a);
    glow->MarkChanged();
}

void BoardBatching::EndPieceGlow(engine::GameObject* pieceMesh) {
    const int k = pieceMesh ? IndexOf(pieceMesh->GetComponentInChildren<ShapeMesh>()) : -1;
    if (k >= 0 && k == glowingPiece_)
        PutBack();
}

// Beside the board holder rather than inside it (the holder's children are the cells), placed
// as the holder is, so that it draws the lifted vertices where the merged mesh drew them.
engine::GameObject& BoardBatching::GlowObject() {
    engine::Transform& holder = meshFilter->gameObject().transform();
    if (!glowFilter_) {
        engine::GameObject& object =
            engine::World::Current().CreateObject("GlowingPiece", holder.parent());
        glowFilter_ = &object.AddComponent<engine::MeshFilter>();
        object.AddComponent<engine::MeshRenderer>();
    }
    engine::Transform& place = glowFilter_->gameObject().transform();
    place.localPosition = holder.localPosition;
    place.SetLocalRotation(holder.localRotation());
    place.localScale = holder.localScale;
    return glowFilter_->gameObject();
}

// The piece's vertices as they stand (turned) go into a mesh of their own, drawn with the
// board's material; its part of the merged mesh collapses to a point.
void BoardBatching::LiftOut(int piece) {
    PutBack();
    engine::Mesh& merged = *meshFilter->mesh;
    const auto [from, to] = RangeOf(piece);
    if (from >= to)
        return;
    auto glow = std::make_shared<engine::Mesh>();
    glow->name = "GlowingPiece";
    glow->dynamic = true;
    glow->vertices.assign(merged.vertices.begin() + from, merged.vertices.begin() + to);
    glow->normals.assign(merged.normals.begin() + std::min(from, merged.normals.size()),
                         merged.normals.begin() + std::min(to, merged.normals.size()));
    glow->colors.assign(merged.colors.begin() + std::min(from, merged.colors.size()),
                        merged.colors.begin() + std::min(to, merged.colors.size()));
    glow->uv.assign(merged.uv.begin() + std::min(from, merged.uv.size()),
                    merged.uv.begin() + std::min(to, merged.uv.size()));
    for (std::size_t t = 0; t + 2 < merged.triangles.size(); t += 3) {
        const std::uint32_t a = merged.triangles[t];
        if (a < from || a >= to)
            continue;
        for (std::size_t c = 0; c < 3; ++c)
            glow->triangles.push_back(merged.triangles[t + c] - static_cast<std::uint32_t>(from));
    }
    glow->MarkChanged();
    engine::GameObject& object = GlowObject();
    glowFilter_->mesh = std::move(glow);
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
        renderer->sharedMaterial = meshRenderer ? meshRenderer->sharedMaterial : nullptr;
        renderer->castShadows = !meshRenderer || meshRenderer->castShadows;
    }
    object.SetActive(true);
    std::fill(merged.vertices.begin() + from, merged.vertices.begin() + to, merged.vertices[from]);
    merged.MarkPartChanged(static_cast<std::size_t>(piece));
    glowingPiece_ = piece;
}

// The lifted mesh holds the piece's vertices as they stood when it was lifted out; nothing
// moves them meanwhile (a turn puts the piece back first), so they go back as they are.
void BoardBatching::PutBack() {
    if (glowingPiece_ < 0)
        return;
    const int piece = glowingPiece_;
    glowingPiece_ = -1;
    if (glowFilter_)
        glowFilter_->gameObject().SetActive(false);
    const engine::Mesh* glow = glowFilter_ ? glowFilter_->mesh.get() : nullptr;
    const auto [from, to] = RangeOf(piece);
    if (!glow || from >= to || glow->vertices.size() != to - from)
        return;
    engine::Mesh& merged = *meshFilter->mesh;
    std::copy(glow->vertices.begin(), glow->vertices.end(), merged.vertices.begin() + from);
    merged.MarkPartChanged(static_cast<std::size_t>(piece));
}

void BoardBatching::AddGroundTiles(std::vector<MergeInput>& inputs) {
    BoardManager* manager = Manager();
    if (!manager || !manager->level || groundTiles.empty())
        return;
    const LevelAsset& level = *manager->level;
    const auto land = static_cast<std::size_t>(std::max(0, level.id.ChapterNum));
    const GroundTiles& tiles = groundTiles[land % groundTiles.size()];
    const std::size_t cells = std::min(manager->boardCellList.size(), level.LevelGrid.size());
    for (std::size_t i = 0; i < cells; ++i) {
        const engine::GameObject* cell = manager->boardCellList[i].get();
        const auto& mesh = IsDarkSquare(level.LevelGrid[i].Position) ? tiles.dark : tiles.light;
        if (cell && mesh)
            inputs.emplace_back(mesh,
                                glm::translate(glm::mat4(1.0f), cell->transform().position()));
    }
}

void BoardBatching::RebuildBatch() {
    for (const auto& piece : shapeMeshes)
        if (piece)
            piece->RestoreOriginalMesh();
    for (const auto& object : gos)
        if (object)
            object->isStatic = true;
}

void BoardBatching::AddToBatch(engine::GameObject* /*pieceMesh*/) {}

void BoardBatching::RotateShapeMesh(engine::GameObject* pieceMesh, bool clockwise) {
    if (!boardBatching || !pieceMesh)
        return;
    ShapeMesh* piece = pieceMesh->GetComponentInChildren<ShapeMesh>();
    const int k = IndexOf(piece);
    engine::TaskHandle turn = StartTask(RotationAnim(piece, clockwise));
    if (k >= 0)
        turns_.emplace_back(k, std::move(turn));
}

bool BoardBatching::IsTurning(int piece) {
    std::erase_if(turns_, [](const auto& turn) { return !turn.second.Running(); });
    return std::any_of(turns_.begin(), turns_.end(),
                       [piece](const auto& turn) { return turn.first == piece; });
}

int BoardBatching::IndexOf(const ShapeMesh* piece) const {
    if (!piece)
        return -1;
    for (std::size_t k = 0; k < shapeMeshes.size(); ++k)
        if (shapeMeshes[k].get() == piece)
            return static_cast<int>(k);
    return -1;
}

std::pair<std::size_t, std::size_t> BoardBatching::RangeOf(int piece) const {
    const engine::Mesh* merged = meshFilter ? meshFilter->mesh.get() : nullptr;
    if (!merged || piece < 0 || static_cast<std::size_t>(piece) + 1 >= indicesGroups.size())
        return {0, 0};
    const std::size_t size = merged->vertices.size();
    return {std::min(static_cast<std::size_t>(indicesGroups[piece]), size),
            std::min(static_cast<std::size_t>(indicesGroups[piece + 1]), size)};
}

// One step of a turn, in the merged mesh, and only the piece's part is marked changed (a big
// board holds hundreds of thousands of vertices, and several turns may run at once). A rebuild
// in the middle of a turn may have changed the arrays; the range stays inside them.
void BoardBatching::Turn(int piece, const glm::mat3& turn, const glm::vec3& centre,
                         const glm::vec3& raise) {
    const auto [from, to] = RangeOf(piece);
    if (from >= to)
        return;
    engine::Mesh& merged = *meshFilter->mesh;
    for (std::size_t i = from; i < to; ++i) {
        merged.vertices[i] = turn * (merged.vertices[i] - centre) + centre + raise;
        if (i < merged.normals.size())
            merged.normals[i] = turn * merged.normals[i];
    }
    merged.MarkPartChanged(static_cast<std::size_t>(piece));
}

engine::Task BoardBatching::RotationAnim(engine::Ref<ShapeMesh> piece, bool clockwise) {
    const int k = IndexOf(piece.get());
    if (k < 0 || static_cast<std::size_t>(k) + 1 >= indicesGroups.size())
        co_return;
    if (k == glowingPiece_)
        PutBack();
    const glm::vec3 centre = piece->transform().position();
    const StyleAsset& style = Style::Asset();
    const float duration = style.rotationDuration;
    const engine::Curve rotationCurve = style.rotationCurve;
    const engine::Curve liftCurve = style.liftCurve;
    const float liftHeight = style.liftHeight;
    const glm::vec3 base = transform().eulerAngles();
    const float direction = clockwise ? 1.0f : -1.0f;
    float elapsed = 0.0f;
    float previousAngle = 0.0f;
    float previousLift = 0.0f;
    while (elapsed < duration) {
        elapsed = std::min(elapsed + engine::Time::deltaTime(), duration);
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const float angle = rotationCurve.Evaluate(t) * 90.0f * direction;
        const float lift = liftCurve.Evaluate(t) * liftHeight;
        const glm::quat q = engine::Transform::EulerToQuat({base.x, angle - previousAngle, base.z});
        const glm::vec3 raise(0.0f, lift - previousLift, 0.0f);
        Turn(k, glm::mat3_cast(q), centre, raise);  // a matrix: cheaper per vertex
        previousAngle = angle;
        previousLift = lift;
        co_await engine::NextFrame{};
    }
}

}  // namespace aqueduct
