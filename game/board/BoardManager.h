#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/events/Event.h"
#include "engine/resources/Template.h"
#include "game/board/LevelAsset.h"

namespace aqueduct {

class BoardBatching;
class Cell;

// Turns a level data asset into the board: a holder object with one cell per grid entry, each
// holding the piece its entry names, placed and turned as the entry says. Keeps the cells in
// entry order, resets the pieces' turns for a restart and announces both moments.
class BoardManager : public engine::Component, public engine::SharedInstance<BoardManager> {
  public:
    // A range of counts for random placement while authoring.
    struct Count {
        std::int32_t Minimum = 0;
        std::int32_t Maximum = 0;
    };

    BoardManager();

    engine::Event<> BoardLoadingFinishedEvent{"BoardLoadingFinishedEvent"};
    // Heard by the board batcher only; the game manager's restart event is the one in the log.
    engine::Event<> RestartEvent{""};

    LevelAndChapterNum levelId;
    std::shared_ptr<const LevelAsset> level;
    std::int32_t columns = 8;
    std::int32_t rows = 6;
    engine::Ref<engine::Transform> boardHolder;
    std::vector<engine::Ref<engine::GameObject>> boardCellList;
    std::vector<glm::vec3> gridPosition;
    std::shared_ptr<engine::Template> cellTemplate;
    std::shared_ptr<engine::Template> borderCellTemplate;
    engine::Ref<BoardBatching> boardBatching;
    // Set by a level tool that drives the board outside play: removed objects are destroyed at
    // once instead of at the end of the frame.
    bool authoring = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    bool WantsFrames() const override { return true; }

    glm::vec3 alignmentIncVector() const;
    // Whether a grid entry lies on the ring around a board of that size (exact comparisons).
    static bool IsBorderPosition(const glm::vec3& position, std::int32_t cols, std::int32_t rows);

    void LoadFromLevelAsset(std::shared_ptr<const LevelAsset> asset);
    void LoadFromLevelAsset() { LoadFromLevelAsset(level); }
    // The fingerprint of the board last built (BoardLayout), as its event line carries it.
    const std::string& layout() const { return layout_; }
    void Restart();

    int IndexOfCell(const engine::GameObject* cell) const;
    // The object carrying the collider of the piece in boardCellList[index], or none.
    static engine::GameObject* CellColliderObject(int index);

    // Authoring operations (the level tools call them; play never does).
    std::shared_ptr<LevelAsset> SaveToLevelAsset();
    bool SaveToLevelFile(const std::filesystem::path& path, std::string& error);
    void UpdateCellsList();
    void GenerateBoard();
    void SeedRandom(std::uint32_t seed) { random_.seed(seed); }
    void RandomizeCells();
    void NormalizeCellsRotation();
    void UpdateCell(Cell& cell);
    void ClearAllCells();
    void LayoutObjectAtRandom(const std::vector<std::shared_ptr<engine::Template>>& templates,
                              std::int32_t min, std::int32_t max);

  private:
    void PrepareHolder();
    void RemoveObject(engine::GameObject& object);
    void EmptyHolder();
    // Builds the cell of entry i; on an authoring error returns what is wrong with the entry.
    std::optional<std::string> BuildCell(std::size_t i, const LevelGridEntry& entry);
    void DiscardBoard(const std::string& why);
    int RandomInt(int min, int max);

    std::mt19937 random_{12345u};
    std::string layout_;
};

}  // namespace aqueduct
