// aqueduct-meshes: writes the game's procedural meshes out so that a person can look at them.
//   aqueduct-meshes export DIR   every mesh as a Wavefront .obj file with vertex colours
//   aqueduct-meshes render DIR   PNG previews of every piece with full water, and a board of them

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/meshes/FlatMeshes.h"
#include "content/meshes/PieceDimensions.h"
#include "content/meshes/PieceMeshes.h"
#include "content/meshes/WaterSurfaceMeshes.h"
#include "content/meshes/WaterfallMesh.h"
#include "content/templates/BoardTemplate.h"
#include "tools/meshes/ObjWriter.h"
#include "tools/meshes/PreviewRenderer.h"

namespace fs = std::filesystem;
using namespace content::meshes;

namespace {

// Exports meshes as OBJ files or renders them as PNG previews into a directory given on the
// command line. main checks the arguments, makes the directory and hands over to Export or Render.
// Export writes each mesh gathered here as it was built, while Render composes ground, channel,
// water and extras through DrawPiece, first one piece per image and then all of them on one board.
// Both stop at the first failed write with exit code 1, leaving earlier files in place; bad
// arguments or an unusable directory give 2.
std::vector<std::shared_ptr<engine::Mesh>> EveryMesh() {
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    for (const PieceLook look : kAllPieceLooks)
        meshes.push_back(PieceMeshes::Channel(look));
    meshes.push_back(PieceMeshes::Wheel());
    for (const WaterSurfaceKind kind : kAllWaterSurfaceKinds) {
        meshes.push_back(WaterSurfaceMeshes::Build(kind));
    }
    meshes.push_back(WaterfallMesh::Build());
    meshes.push_back(FlatMeshes::UnitQuad());
    meshes.push_back(FlatMeshes::GroundShadow());
    meshes.push_back(aqueduct::BoardTemplate::GroundTiles().front().light);
    return meshes;
}

// The mesh name becomes the file name, so names have to be unique or a later mesh overwrites an
// earlier one.
int Export(const fs::path& dir) {
    for (const auto& mesh : EveryMesh()) {
        std::string error;
        if (!tools::meshes::ObjWriter::Write(*mesh, dir / (mesh->name + ".obj"), error)) {
            std::cerr << "aqueduct-meshes: " << error << '\n';
            return 1;
        }
        std::cout << mesh->name << ".obj: " << mesh->VertexCount() << " vertices, "
                  << mesh->triangles.size() / 3 << " triangles\n";
    }
    return 0;
}

// The water surface of a look, raised to full and shown half see-through.
std::shared_ptr<engine::Mesh> FullWater(PieceLook look) {
    // The clone takes the height and alpha changes, leaving the mesh that Build returned as it
    // was.
    auto water = WaterSurfaceMeshes::Build(WaterSurfaceFor(look))->Clone();
    for (auto& p : water->vertices)
        p.y = kWaterFullHeight;
    // An alpha of 0.75 is below the renderer's translucency limit, so the water is queued and
    // blended last, weighing three quarters against what lies beneath.
    for (auto& c : water->colors)
        c.a = 0.75f;
    return water;
}

// `cell` places the whole piece; each part's own offset is multiplied on its right, so it applies
// within the cell. Water may be drawn before the wheel because the renderer defers it.
void DrawPiece(tools::meshes::PreviewRenderer& renderer, PieceLook look, const glm::mat4& cell,
               bool withWaterfall) {
    renderer.Draw(*aqueduct::BoardTemplate::GroundTiles().front().light, cell);
    renderer.Draw(*PieceMeshes::Channel(look), cell);
    renderer.Draw(*FullWater(look),
                  glm::scale(glm::translate(cell, kWaterLocalPosition), kWaterLocalScale));
    if (look == PieceLook::Watermill) {
        // The rotation acts before the translation, so the wheel turns about its own origin, by
        // 0.2 radians or roughly 11 degrees, and is then moved to the axle.
        const glm::mat4 wheel = glm::rotate(glm::translate(cell, kWheelAxlePosition), 0.2f,
                                            glm::vec3(1.0f, 0.0f, 0.0f));
        renderer.Draw(*PieceMeshes::Wheel(), wheel);
    }
    if (withWaterfall) {
        // A waterfall pouring out of the R0 end, its sheet at full height.
        glm::mat4 root = glm::translate(cell, glm::vec3(0.0f, kConnectorY, 0.5f));
        // Scaling after the translation leaves the root position alone but shrinks or stretches
        // all that is placed under it, including the sheet offset below.
        root = glm::scale(root, kWaterfallRootScale);
        const glm::mat4 sheet =
            glm::translate(root, glm::vec3(0.0f, kWaterFullHeight - kWaterfallSheetTopY, 0.0f));
        renderer.Draw(*WaterfallMesh::Build(), sheet);
    }
}

int Render(const fs::path& dir) {
    std::string error;
    for (const PieceLook look : kAllPieceLooks) {
        // A new renderer per piece starts with an empty image and queue, so nothing carries over
        // from the previous look.
        tools::meshes::PreviewRenderer renderer(360, 300, 1.9f);
        DrawPiece(renderer, look, glm::mat4(1.0f), look == PieceLook::Straight);
        const fs::path file = dir / (std::string("Piece_") + PieceLookName(look) + ".png");
        if (!renderer.WritePng(file, error)) {
            std::cerr << "aqueduct-meshes: " << error << '\n';
            return 1;
        }
        std::cout << file.string() << '\n';
    }
    tools::meshes::PreviewRenderer board(960, 720, 5.2f);
    for (std::size_t i = 0; i < kAllPieceLooks.size(); ++i) {
        // Four cells to a row, one unit apart, with x centred on the origin. Index 6 is column 2,
        // row 1, which gives x = 0.5 and z = 0.
        const float x = static_cast<float>(i % 4) - 1.5f, z = static_cast<float>(i / 4) - 1.0f;
        DrawPiece(board, kAllPieceLooks[i], glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, z)),
                  false);
    }
    // Water from all the cells is sorted together here, so pieces overlap correctly across cell
    // borders.
    if (!board.WritePng(dir / "Board.png", error)) {
        std::cerr << "aqueduct-meshes: " << error << '\n';
        return 1;
    }
    std::cout << (dir / "Board.png").string() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 2 || (args[0] != "export" && args[0] != "render")) {
        std::cerr << "usage: aqueduct-meshes export DIR | aqueduct-meshes render DIR\n";
        return 2;
    }
    const fs::path dir(args[1]);
    std::error_code failure;
    // An existing directory is no error here; the is_directory test then covers a path that names
    // something else.
    fs::create_directories(dir, failure);
    if (failure || !fs::is_directory(dir)) {
        std::cerr << "aqueduct-meshes: cannot use directory " << dir.string() << '\n';
        return 2;
    }
    // The check above admits only two commands, so anything but "export" is "render".
    return args[0] == "export" ? Export(dir) : Render(dir);
}
