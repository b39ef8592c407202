// BoardManager: turns a level data asset into the board.

#include "game/board/BoardManager.h"

#include <cmath>
#include <sstream>

#include "engine/app/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/board/AbstractCell.h"
#include "game/board/AbstractShape.h"
#include "game/board/BoardBatching.h"
#include "game/board/BoardLayout.h"
#include "game/board/Cell.h"
#include "game/board/Style.h"
#include "game/water/ModuleConnector.h"

namespace aqueduct {
namespace {

// Builds a board from level data, one cell object per grid entry, and turns an edited board back
// into level data. A load empties or creates the holder, has BuildCell make the cells in entry
// order and then raises the finished event; one bad entry discards the whole board. The authoring
// methods work on the holder's children, and UpdateCellsList brings boardCellList back in line
// with them. Positions pass between grid numbers and holder space through alignmentIncVector,
// subtracted when building and added back when saving.
std::string FormatNumber(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

const char* RoleName(LinkTypeEnum link) {
    // Anything but In reads as the exit, so BuildCell turns Regular away before it asks for a
    // name.
    return link == LinkTypeEnum::In ? "source (In)" : "exit (Out)";
}

}  // namespace

BoardManager::BoardManager() {
    BoardLoadingFinishedEvent.SetLogExtra([this](nlohmann::ordered_json& line) {
        line["cells"] = boardCellList.size();
        line["layout"] = layout_;
    });
}

void BoardManager::OnCreate() {
    ClaimSharedInstance();
}

void BoardManager::OnFirstFrame() {
    boardBatching = GetComponent<BoardBatching>();
}

glm::vec3 BoardManager::alignmentIncVector() const {
    // For 8 columns and 6 rows this is (3.25, 0, 2.25), which puts columns 0 .. 7 at x -3.25 ..
    // 3.75. BoardBounds::CellCentre repeats the formula, so the two must change together.
    return {static_cast<float>(columns) * 0.5f - 0.75f, 0.0f,
            static_cast<float>(rows) * 0.5f - 0.75f};
}

bool BoardManager::IsBorderPosition(const glm::vec3& position, std::int32_t cols,
                                    std::int32_t rows) {
    // Needs whole grid numbers: with 8 columns x = 8 is on the ring, while 7.99 counts as interior
    // and would get the interior template.
    return position.x == -1.0f || position.z == -1.0f || position.x == static_cast<float>(cols) ||
           position.z == static_cast<float>(rows);
}

void BoardManager::LoadFromLevelAsset(std::shared_ptr<const LevelAsset> asset) {
    level = std::move(asset);
    boardCellList.clear();
    // A load may come before OnFirstFrame has looked the batcher up.
    if (!boardBatching)
        boardBatching = GetComponent<BoardBatching>();
    // Runs before the null check, so loading no level still clears the previous board and leaves a
    // holder in place.
    PrepareHolder();
    if (!level) {
        engine::Log::Error("BoardManager: there is no level data to build; the board stays empty");
    } else {
        columns = level->Cols;
        rows = level->Rows;
        for (std::size_t i = 0; i < level->LevelGrid.size(); ++i) {
            if (auto problem = BuildCell(i, level->LevelGrid[i])) {
                const std::string file = level->file.empty() ? "level" : level->file;
                // BuildCell may already have added the faulty cell to the holder and the list, so
                // everything built so far is removed. The message reads like "level: LevelGrid[3]:
                // there is no cell template".
                DiscardBoard(file + ": LevelGrid[" + std::to_string(i) + "]: " + *problem);
                break;
            }
        }
    }
    // Set before the event is raised, because the event's log line carries layout_. A failed or
    // empty load gets the empty fingerprint, and the event is raised for it too.
    layout_ = level && !boardCellList.empty() ? BoardLayout::Hash(*level) : BoardLayout::Empty();
    BoardLoadingFinishedEvent.Invoke();
}

void BoardManager::PrepareHolder() {
    // An existing holder is emptied and kept, so references to it outlast a change of level.
    if (boardHolder) {
        EmptyHolder();
        return;
    }
    engine::Template* holderTemplate = Style::Asset().boardTemplate.get();
    engine::GameObject& holder =
        holderTemplate ? holderTemplate->Instantiate(glm::vec3(0.0f), glm::quat(1, 0, 0, 0))
                       : engine::World::Current().CreateObject("Board");
    if (!holderTemplate)
        engine::Log::Error("BoardManager: the style has no board template; using a bare holder");
    boardHolder = &holder.transform();
}

void BoardManager::RemoveObject(engine::GameObject& object) {
    // Taken off the board at once, so nothing counts it as a cell in the rest of this frame.
    object.transform().SetParent(nullptr, true);
    if (authoring)
        engine::World::Current().DestroyImmediate(&object);
    else
        engine::World::Current().Destroy(&object);
}

void BoardManager::EmptyHolder() {
    if (!boardHolder)
        return;
    // RemoveObject takes each child off the holder, so the loop walks a copy of the list.
    const std::vector<engine::Transform*> children = boardHolder->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        RemoveObject((*it)->gameObject());
}

std::optional<std::string> BoardManager::BuildCell(std::size_t i, const LevelGridEntry& entry) {
    const bool border = IsBorderPosition(entry.Position, columns, rows);
    engine::Template* cellKind = border ? borderCellTemplate.get() : cellTemplate.get();
    if (!cellKind)
        return std::string(border ? "there is no border cell template"
                                  : "there is no cell template");
    engine::GameObject& cellObject = cellKind->Instantiate();
    auto* cell = cellObject.GetComponent<AbstractCell>();
    // The piece is made while the cell still stands where its template put it; as a child of the
    // cell it then follows the move and turn below.
    if (cell)
        cell->SetType(entry.ShapeType, entry.LinkType);
    if (!border)
        cellObject.name += std::to_string(i);
    cellObject.transform().localPosition = entry.Position - alignmentIncVector();
    cellObject.transform().SetLocalEulerAngles(entry.Rotation);
    cellObject.transform().SetParent(boardHolder.get(), true);
    // Each entry that builds adds exactly one object, which keeps boardCellList[i] in step with
    // LevelGrid[i].
    boardCellList.emplace_back(&cellObject);
    if (!cell)
        return std::string("the cell template carries no cell component");
    // Only a source or exit piece of the border ring is marked, on its first two connectors. An
    // interior cell is marked by its own cell, and an empty source or exit cell (as ClearAllCells
    // leaves them) has nothing to mark: both are built as they stand.
    if (!border || entry.LinkType == LinkTypeEnum::Regular ||
        entry.ShapeType == ShapeTypeEnum::Empty)
        return std::nullopt;
    AbstractShape* piece = cellObject.GetComponentInChildren<AbstractShape>();
    // A missing piece counts as zero connectors and so ends in the error below instead of a null
    // access.
    const std::size_t connectors = piece ? piece->GetExits().size() : 0;
    if (connectors < 2)
        return std::string("the ") + RoleName(entry.LinkType) + " piece \"" +
               engine::EnumNames<ShapeTypeEnum>::Name(entry.ShapeType) +
               "\" needs two connectors but has " + std::to_string(connectors);
    // BorderCell::SetType marked the piece before the cell was moved and turned. The connector is
    // marked again here, measured from the holder now that the cell is in its final place.
    AbstractCell::MarkOuterConnector(piece, entry.LinkType, boardHolder->position());
    return std::nullopt;
}

void BoardManager::DiscardBoard(const std::string& why) {
    engine::Log::Error(why + "; the board stays empty");
    EmptyHolder();
    boardCellList.clear();
}

void BoardManager::Restart() {
    for (const auto& cellObject : boardCellList) {
        engine::GameObject* cell = cellObject.get();
        if (!cell || cell->transform().childCount() == 0)
            continue;
        // The level's starting turn sits on the cell itself, so zeroing the piece and its first
        // child brings that start back. A cell whose entry says 90 degrees shows its piece at 90
        // again.
        engine::Transform* piece = cell->transform().GetChild(0);
        piece->SetLocalEulerAngles(glm::vec3(0.0f));
        if (piece->childCount() > 0)
            piece->GetChild(0)->SetLocalEulerAngles(glm::vec3(0.0f));
    }
    // Raised after the loop, so listeners find every piece already turned back.
    RestartEvent.Invoke();
}

int BoardManager::IndexOfCell(const engine::GameObject* cell) const {
    // Without this a null argument would match a list entry whose object is gone.
    if (!cell)
        return -1;
    for (std::size_t i = 0; i < boardCellList.size(); ++i)
        if (boardCellList[i].get() == cell)
            return static_cast<int>(i);
    return -1;
}

engine::GameObject* BoardManager::CellColliderObject(int index) {
    BoardManager* board = Instance.get();
    // Each miss gives null: no board, an index outside the list, a cell that is gone or one
    // without a collider.
    if (!board || index < 0 || static_cast<std::size_t>(index) >= board->boardCellList.size())
        return nullptr;
    engine::GameObject* cell = board->boardCellList[static_cast<std::size_t>(index)].get();
    if (!cell)
        return nullptr;
    auto* collider = cell->GetComponentInChildren<engine::Collider>(true);
    return collider ? &collider->gameObject() : nullptr;
}

// Authoring operations.

void BoardManager::UpdateCellsList() {
    boardCellList.clear();
    if (!boardHolder)
        return;
    // Takes every child in holder order, with or without a cell component, so readers of the list
    // must check for one.
    for (engine::Transform* child : boardHolder->children())
        boardCellList.emplace_back(&child->gameObject());
}

std::shared_ptr<LevelAsset> BoardManager::SaveToLevelAsset() {
    // Refreshes the list first, so cells added to or removed from the holder by hand are saved as
    // they stand.
    UpdateCellsList();
    auto asset = std::make_shared<LevelAsset>();
    const glm::vec3 alignment = alignmentIncVector();
    for (const auto& cellObject : boardCellList) {
        const AbstractCell* cell = cellObject ? cellObject->GetComponent<AbstractCell>() : nullptr;
        if (!cell)
            continue;
        LevelGridEntry entry;
        // Undoes the shift made in BuildCell: with 8 columns a cell at x -3.25 is saved as column
        // 0.
        entry.Position = cellObject->transform().localPosition + alignment;
        entry.Rotation = cellObject->transform().localEulerAngles();
        entry.ShapeType = cell->ShapeType;
        entry.LinkType = cell->LinkType;
        asset->LevelGrid.push_back(entry);
    }
    asset->id = levelId;
    asset->Cols = columns;
    asset->Rows = rows;
    // The mode and its limits are not part of the board; keep those of the level it came from.
    if (level)
        asset->Features = level->Features;
    return asset;
}

bool BoardManager::SaveToLevelFile(const std::filesystem::path& path, std::string& error) {
    const std::shared_ptr<LevelAsset> asset = SaveToLevelAsset();
    return engine::AtomicFile::Write(path, asset->ToJson().dump(2) + "\n", error);
}

void BoardManager::GenerateBoard() {
    if (!boardHolder)
        return;
    // The old cells leave the holder at once, even when their destruction waits, so
    // UpdateCellsList at the end finds the new ones alone.
    EmptyHolder();
    gridPosition.clear();
    const glm::vec3 alignment = alignmentIncVector();
    // Runs from -1 to columns inclusive to take in the ring: 8 by 6 gives 10 * 8 = 80 places, 48
    // of them interior.
    for (std::int32_t column = -1; column <= columns; ++column) {
        for (std::int32_t row = -1; row <= rows; ++row) {
            const bool border = column == -1 || column == columns || row == -1 || row == rows;
            engine::Template* cellKind = border ? borderCellTemplate.get() : cellTemplate.get();
            const glm::vec3 position =
                glm::vec3(static_cast<float>(column), 0.0f, static_cast<float>(row)) - alignment;
            // Recorded even when the template is missing, so LayoutObjectAtRandom can still use
            // the place.
            gridPosition.push_back(position);
            if (!cellKind)
                continue;
            engine::GameObject& cell = cellKind->Instantiate(boardHolder.get());
            cell.transform().localPosition = position;
            cell.transform().SetLocalEulerAngles(glm::vec3(0.0f));
        }
    }
    UpdateCellsList();
}

int BoardManager::RandomInt(int min, int max) {
    // Both ends are included, and min must not exceed max. The generator starts from a fixed seed,
    // so the draws repeat from run to run unless SeedRandom is called.
    std::uniform_int_distribution<int> pick(min, max);
    return pick(random_);
}

void BoardManager::RandomizeCells() {
    if (!boardHolder)
        return;
    for (Cell* cell : boardHolder->gameObject().GetComponentsInChildren<Cell>()) {
        if (IsFixedShape(cell->ShapeType))
            continue;
        const int quarters = RandomInt(0, 3);
        // Turns the cell and not its piece, so the turn is saved with the level and survives
        // Restart, which resets what lies below the cell.
        cell->transform().Rotate({0.0f, 90.0f * static_cast<float>(quarters), 0.0f});
    }
}

void BoardManager::NormalizeCellsRotation() {
    if (!boardHolder)
        return;
    for (engine::Transform* child : boardHolder->children()) {
        if (!child->gameObject().GetComponent<AbstractCell>())
            continue;
        glm::vec3 angles = child->localEulerAngles();
        // Cuts towards zero, not to the nearest quarter: 100 leaves 10 and becomes 90, 170 leaves
        // 80 and also becomes 90, and -100 becomes -90.
        const float excess = std::fmod(angles.y, 90.0f);
        if (excess == 0.0f)
            continue;
        angles.y -= excess;
        child->SetLocalEulerAngles(angles);
        engine::Log::Info("normalized: " + FormatNumber(excess));
    }
}

void BoardManager::UpdateCell(Cell& cell) {
    if (!cellTemplate || !boardHolder)
        return;
    // Looked up while the old cell is still listed, so the new one can take over its slot and the
    // order holds. A cell not in the list gives -1 and is replaced on the holder alone.
    const int index = IndexOfCell(&cell.gameObject());
    engine::GameObject& fresh = cellTemplate->Instantiate();
    fresh.name = cell.gameObject().name;
    if (auto* freshCell = fresh.GetComponent<AbstractCell>())
        freshCell->SetType(cell.ShapeType, cell.LinkType);
    const engine::Transform& old = cell.transform();
    fresh.transform().SetParent(boardHolder.get(), false);
    fresh.transform().localPosition = old.localPosition;
    fresh.transform().SetLocalEulerAngles(old.localEulerAngles());
    if (index >= 0)
        boardCellList[static_cast<std::size_t>(index)] = &fresh;
    // Comes last because the old transform is read up to here. The caller's reference must not be
    // used afterwards.
    RemoveObject(cell.gameObject());
}

void BoardManager::ClearAllCells() {
    if (!boardHolder)
        return;
    const std::vector<engine::Transform*> children = boardHolder->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* cell = children[i]->gameObject().GetComponent<AbstractCell>();
        if (!cell)
            continue;
        // A board that grew beyond its level keeps the extra cells' own roles.
        const bool inLevel = level && i < level->LevelGrid.size();
        cell->SetType(ShapeTypeEnum::Empty,
                      inLevel ? level->LevelGrid[i].LinkType : cell->LinkType);
    }
}

void BoardManager::LayoutObjectAtRandom(
    const std::vector<std::shared_ptr<engine::Template>>& templates, std::int32_t min,
    std::int32_t max) {
    // An empty list or a reversed range would give RandomInt bounds it cannot draw from.
    if (templates.empty() || gridPosition.empty() || max < min)
        return;
    const int wanted = RandomInt(min, max);
    const engine::Transform* holder = boardHolder.get();
    // Stops early when the places run out: 5 wanted with 3 left places 3.
    for (int placed = 0; placed < wanted && !gridPosition.empty(); ++placed) {
        const auto& chosen = templates[static_cast<std::size_t>(
            RandomInt(0, static_cast<int>(templates.size()) - 1))];
        const auto spot =
            static_cast<std::size_t>(RandomInt(0, static_cast<int>(gridPosition.size()) - 1));
        const glm::vec3 local = gridPosition[spot];
        // A used place is removed, so no two objects share one, in later calls either, until
        // GenerateBoard fills the list again. An empty template slot also uses up its place and
        // its turn.
        gridPosition.erase(gridPosition.begin() + static_cast<long>(spot));
        if (!chosen)
            continue;
        // Placed beside the board, not inside the holder, so they never count as cells.
        chosen->Instantiate(holder ? holder->TransformPoint(local) : local, glm::quat(1, 0, 0, 0));
    }
}

}  // namespace aqueduct
