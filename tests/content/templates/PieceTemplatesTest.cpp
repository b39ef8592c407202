// Tests of the piece templates: connectors, water, collider, shadow and mesh of every piece.

#include <typeinfo>

#include "content/meshes/ConnectorSlots.h"
#include "content/meshes/PieceDimensions.h"
#include "content/templates/TemplateLibrary.h"
#include "engine/physics/Collider.h"
#include "game/board/BorderShape.h"
#include "game/board/ShapeClick.h"
#include "game/water/CrossWaterMeshAnim.h"
#include "game/water/ModuleConnector.h"
#include "game/water/StraightLongWaterMeshAnim.h"
#include "game/water/WaterFilling.h"
#include "game/water/WaterMeshAnim.h"
#include "support/BoardFixture.h"

namespace aqueduct::testing {
namespace {

using PieceTemplatesTest = BoardFixture;

struct PieceCase {
    // Full template name, which must also equal what PieceName returns for a piece that is not a
    // border.
    const char* name;
    // Connector slot numbers in the order GetExits must return them, since the two lists are
    // compared index by index.
    std::vector<int> slots;
    // Vertex count of the piece's water mesh; a change to how finely that mesh is divided has to
    // be repeated in the table below.
    std::size_t waterVertices;
};

TEST_F(PieceTemplatesTest, EveryPieceHasItsConnectorsWaterColliderShadowAndMesh) {
    const std::vector<PieceCase> cases{
        {"Pieces/Straight", {0, 2}, 10},     {"Pieces/Corner", {1, 2}, 10},
        {"Pieces/Tee", {0, 1, 2}, 16},       {"Pieces/StraightFixed", {0, 2}, 10},
        {"Pieces/CornerFixed", {1, 2}, 10},  {"Pieces/TeeFixed", {0, 1, 2}, 16},
        {"Pieces/Watermill", {0, 2}, 10},    {"Pieces/Screw", {0, 2}, 60},
        {"Pieces/Geyser", {0, 1, 2, 3}, 18}, {"Pieces/Source", {0, 2}, 10},
        {"Pieces/Exit", {0, 2}, 10},
    };
    for (const auto& c : cases) {
        // Names the piece in a failure message. A failed ASSERT leaves the whole test, so the
        // pieces after it go unchecked.
        SCOPED_TRACE(c.name);
        auto pieceTemplate = Template(c.name);
        ASSERT_TRUE(pieceTemplate);
        engine::GameObject& piece = pieceTemplate->Instantiate();
        auto* shape = piece.GetComponent<AbstractShape>();
        ASSERT_TRUE(shape);
        const bool border = piece.GetComponent<BorderShape>() != nullptr;
        EXPECT_EQ(border,
                  std::string(c.name) == "Pieces/Source" || std::string(c.name) == "Pieces/Exit");
        // Border pieces skip these two checks. For the others the shape type must lead back to the
        // name the template was loaded by, and the click handler must point at this very shape.
        if (!border) {
            EXPECT_EQ(TemplateLibrary::PieceName(shape->ShapeType), c.name);
            EXPECT_EQ(piece.GetComponent<ShapeClick>()->shape.get(), shape);
        }
        EXPECT_TRUE(piece.GetComponent<engine::Collider>());
        // The first child is the unturned channel mesh with the shared piece material.
        auto* mesh = piece.transform().GetChild(0)->gameObject().GetComponent<ShapeMesh>();
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->meshRenderer->sharedMaterial, Style::Asset().sluvetMaterial);
        EXPECT_TRUE(piece.GetComponentInChildren<engine::SpriteRenderer>());

        const auto exits = shape->GetExits();
        // The sizes must agree before the loop, which indexes c.slots with positions taken from
        // exits.
        ASSERT_EQ(exits.size(), c.slots.size());
        for (std::size_t i = 0; i < exits.size(); ++i) {
            EXPECT_EQ(static_cast<int>(exits[i]->type), c.slots[i]);
            // Connectors sit on the edge of the cell at their slot, raised to connector height.
            // Local positions are compared, so where the piece stands does not matter.
            const glm::vec3 expected = content::meshes::SlotEdgePoint(c.slots[i]) +
                                       glm::vec3(0.0f, content::meshes::kConnectorY, 0.0f);
            EXPECT_NEAR(glm::distance(exits[i]->transform().localPosition, expected), 0.0f, 1e-6f);
            // All exits share the shape's own water animation and filling; comparing addresses
            // catches a connector wired to another instance.
            EXPECT_EQ(exits[i]->waterMeshAnim.get(), shape->RefWaterAnim.get());
            EXPECT_EQ(exits[i]->waterFilling.get(), shape->waterFilling.get());
        }
        WaterMeshAnim* water = shape->RefWaterAnim.get();
        ASSERT_TRUE(water);
        EXPECT_EQ(water->GetComponent<engine::MeshFilter>()->mesh->VertexCount(), c.waterVertices);
        // moduleConnectors is indexed by slot number, not by position among the exits. For a
        // corner with slots {1, 2}, exits[0] is found at index 1 and exits[1] at index 2.
        for (std::size_t i = 0; i < exits.size(); ++i)
            EXPECT_EQ(water->moduleConnectors[static_cast<std::size_t>(c.slots[i])].get(),
                      exits[i]);
    }
    // These two pieces need their own kind of water animation. The cast gives null if the template
    // attached the plain WaterMeshAnim, which the loop above would not notice.
    EXPECT_TRUE(dynamic_cast<StraightLongWaterMeshAnim*>(
        Template("Pieces/Screw")->Instantiate().GetComponent<AbstractShape>()->RefWaterAnim.get()));
    EXPECT_TRUE(dynamic_cast<CrossWaterMeshAnim*>(Template("Pieces/Geyser")
                                                      ->Instantiate()
                                                      .GetComponent<AbstractShape>()
                                                      ->RefWaterAnim.get()));
}

TEST_F(PieceTemplatesTest, StyleReferencesTheBoardTemplateAndThePieceMaterial) {
    const StyleAsset& style = Style::Asset();
    ASSERT_TRUE(style.boardTemplate);
    // Both sides must be the same template object, not merely two that build alike.
    EXPECT_EQ(style.boardTemplate, Template("Board"));
    ASSERT_TRUE(style.sluvetMaterial);
    EXPECT_EQ(style.sluvetMaterial->name, "Sluvet");
}

}  // namespace
}  // namespace aqueduct::testing
