// The board's piece meshes drawn as instances of one mesh (MeshDrawer), as the window shows them.

#include <gtest/gtest.h>

#include <memory>

#include "DisplayFixture.h"
#include "TestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/water/MeshDrawer.h"

namespace desktop::testing {
namespace {

constexpr glm::ivec2 kSize{320, 180};

glm::ivec3 PixelAt(const RgbaImage& image, glm::vec3 world) {
    const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    const int x = std::clamp(static_cast<int>(p.x), 0, image.width - 1);
    const int y = std::clamp(image.height - 1 - static_cast<int>(p.y), 0, image.height - 1);
    const auto* px = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {px[0], px[1], px[2]};
}

class InstancedMeshTest : public DisplayFixture {};

// Two "mesh" objects under a board, shown as grey blocks: the drawer switches them off and draws
// its own yellow mesh in their places, one copy each; the rest of the scene is drawn as before.
TEST_F(InstancedMeshTest, TheDrawerShowsItsMeshInThePlaceOfEveryPieceMesh) {
    TestScene scene;
    engine::World& world = scene.world;
    scene.boxObject->SetActive(false);
    auto lit = std::make_shared<engine::Material>("Piece", "standard");
    lit->SetFloat("_LightAttenuation", 1.0f);
    engine::GameObject& board = world.CreateObject("Board");
    const glm::vec3 places[] = {{-1.2f, 0.3f, 0.5f}, {1.0f, 0.3f, 0.8f}};
    for (const glm::vec3& at : places) {
        engine::GameObject& piece = world.CreateObject("Piece", &board.transform());
        piece.transform().localPosition = at;
        engine::GameObject& mesh = world.CreateObject("mesh", &piece.transform());
        mesh.AddComponent<engine::MeshFilter>().mesh =
            MakeBox(glm::vec3(0.3f), {0.5f, 0.5f, 0.5f, 1});
        mesh.AddComponent<engine::MeshRenderer>().sharedMaterial = lit;
    }
    auto& drawer = world.CreateObject("MeshDrawer").AddComponent<aqueduct::MeshDrawer>();
    drawer.meshes = {MakeBox(glm::vec3(0.3f), {0.95f, 0.85f, 0.1f, 1})};
    drawer.material = lit;
    drawer.board = &board.transform();
    RgbaImage image;
    for (int i = 0; i < 3; ++i) {
        scene.Step();
        image = renderer->RenderToPixels(world, kSize);
    }
    ASSERT_EQ(drawer.sluvets.size(), 2u);
    for (const glm::vec3& at : places) {
        const glm::ivec3 top = PixelAt(image, at + glm::vec3(0.0f, 0.3f, 0.0f));
        EXPECT_GT(top.r, top.b + 80) << "yellow, not the grey piece mesh";
        EXPECT_GT(top.g, top.b + 60);
    }
    for (const auto& piece : drawer.sluvets)
        EXPECT_FALSE(piece->gameObject().activeSelf());
    const glm::ivec3 ground = PixelAt(image, {0.0f, 0.0f, -2.5f});
    EXPECT_GT(ground.g, ground.r + 40) << "the ground is still drawn";
}

}  // namespace
}  // namespace desktop::testing
