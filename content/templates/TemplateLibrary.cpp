// TemplateLibrary: offers the board's authored objects to the resource store by name.

#include "content/templates/TemplateLibrary.h"

#include <functional>
#include <map>
#include <memory>

#include "content/templates/BoardTemplate.h"
#include "content/templates/CellTemplate.h"
#include "content/templates/PieceMaterials.h"
#include "content/templates/PieceTemplate.h"
#include "content/templates/ShadowSprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace aqueduct {
namespace {

using Builders = std::map<std::string, engine::Template::Builder, std::less<>>;

// Fills the table that Register searches, pairing each template name with the function that builds
// it. std::less<> in the map type lets find take a std::string_view directly, without making a
// std::string for each lookup.
Builders MakeBuilders() {
    namespace meshes = content::meshes;
    Builders builders;
    // Each builder captures kind by value because it runs after this loop has ended; a reference
    // to the loop variable would dangle by then.
    for (ShapeTypeEnum kind : TemplateLibrary::kInteriorKinds)
        builders[TemplateLibrary::PieceName(kind)] = [kind](engine::GameObject& root) {
            PieceTemplate::BuildInterior(root, kind);
        };
    builders[TemplateLibrary::kSourceName] = [](engine::GameObject& root) {
        PieceTemplate::BuildBorder(root, meshes::PieceLook::Source);
    };
    builders[TemplateLibrary::kExitName] = [](engine::GameObject& root) {
        PieceTemplate::BuildBorder(root, meshes::PieceLook::Exit);
    };
    builders[TemplateLibrary::kCellName] = CellTemplate::BuildInterior;
    builders[TemplateLibrary::kBorderCellName] = CellTemplate::BuildBorder;
    builders[TemplateLibrary::kBoardName] = BoardTemplate::Build;
    return builders;
}

// The object's name is the last part of its template's path ("Pieces/Tee" makes "Tee").
std::string ObjectName(std::string_view path) {
    // A path without a slash is its own object name: "Board" gives npos and stays whole. In
    // "Pieces/Tee" the slash is at 6, so the name starts at 7.
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// The key follows the text that EnumNames gives for the kind, so changing that text also changes
// the name the template is found under.
std::string TemplateLibrary::PieceName(ShapeTypeEnum kind) {
    return std::string("Pieces/") + engine::EnumNames<ShapeTypeEnum>::Name(kind);
}

void TemplateLibrary::Register(engine::Resources& resources) {
    // The closure owns the table, which is built once per Register call, so lookups don't depend
    // on anything local to this function.
    resources.AddProvider<engine::Template>(
        [builders = MakeBuilders()](std::string_view path) -> std::shared_ptr<engine::Template> {
            const auto found = builders.find(path);
            if (found == builders.end())
                return nullptr;
            // Each successful lookup makes a new Template object, unlike the shadow sprite below,
            // where every lookup returns the same shared one.
            return std::make_shared<engine::Template>(ObjectName(path), found->second);
        });
    resources.AddProvider<engine::Material>(
        [](std::string_view path) -> std::shared_ptr<engine::Material> {
            if (path == "Sluvet")
                return PieceMaterials::BuildSluvet();
            if (path == "Water")
                return PieceMaterials::BuildWater();
            // As with the other two providers, a name that isn't known here yields null instead of
            // an error.
            return nullptr;
        });
    resources.AddProvider<engine::Sprite>(
        [](std::string_view path) -> std::shared_ptr<engine::Sprite> {
            return path == "Sprites/PieceShadow" ? ShadowSprite::Build() : nullptr;
        });
}

}  // namespace aqueduct
