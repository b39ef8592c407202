// CellTemplate: builds the two kinds of cell.

#include "content/templates/CellTemplate.h"

#include "content/templates/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/board/BorderCell.h"
#include "game/board/Cell.h"

namespace aqueduct {
namespace {

// Fills cells with piece templates, which are loaded by name from the current world's resources,
// so those names must be known there when a cell is built.
std::shared_ptr<engine::Template> Load(const std::string& name) {
    return engine::World::Current().resources().Load<engine::Template>(name);
}

}  // namespace

void CellTemplate::BuildInterior(engine::GameObject& root) {
    auto& cell = root.AddComponent<Cell>();
    // Templates are appended in the order of kInteriorKinds, so a kind's place in that list is
    // also its index in CellTemplates.
    for (ShapeTypeEnum kind : TemplateLibrary::kInteriorKinds)
        cell.CellTemplates.push_back(Load(TemplateLibrary::PieceName(kind)));
}

void CellTemplate::BuildBorder(engine::GameObject& root) {
    // The source goes into CellTemplates and the exit into ExitTemplates, so a border cell can
    // choose either end.
    auto& cell = root.AddComponent<BorderCell>();
    cell.CellTemplates.push_back(Load(TemplateLibrary::kSourceName));
    cell.ExitTemplates.push_back(Load(TemplateLibrary::kExitName));
}

}  // namespace aqueduct
