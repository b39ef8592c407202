// Tests of Renderer: base of everything drawn: the switch is the component's own enabled flag.

#include <cstdio>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "TestScene.h"
#include "engine/app/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "frontends/sdl/PngWriter.h"
#include "support/TempFolder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace desktop::testing {
namespace {

constexpr glm::ivec2 kSize{320, 180};

struct Rgb {
    int r, g, b;
};

// Pixel at screen point p (origin bottom left, as the engine counts).
Rgb At(const RgbaImage& image, glm::vec2 p) {
    const int x = std::clamp(static_cast<int>(p.x), 0, image.width - 1);
    const int y = std::clamp(image.height - 1 - static_cast<int>(p.y), 0, image.height - 1);
    const auto* px = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {px[0], px[1], px[2]};
}

glm::vec2 ScreenOf(glm::vec3 world) {
    return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
}

int DifferingPixels(const RgbaImage& a, const RgbaImage& b, int threshold) {
    int count = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        int diff = 0;
        for (int c = 0; c < 3; ++c)
            diff = std::max(diff, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        count += diff > threshold;
    }
    return count;
}

class RendererTest : public DisplayFixture {
  protected:
    RgbaImage Frame(glm::ivec2 size = kSize) {
        scene.Step();
        return renderer->RenderToPixels(scene.world, size);
    }
    // What a renderer that has never seen the scene (and so draws it all) makes of this moment.
    RgbaImage FreshFrame() {
        // One renderer at a time: each holds the text library open.
        renderer.reset();
        renderer = std::make_unique<Renderer>(*texts);
        return renderer->RenderToPixels(scene.world, kSize);
    }
    TestScene scene;
};

TEST_F(RendererTest, DrawsTheSceneNeitherBlankNorOneFlatColour) {
    RgbaImage image;
    for (int i = 0; i < 3; ++i)
        image = Frame();
    ASSERT_EQ(image.width, kSize.x);
    ASSERT_EQ(image.height, kSize.y);
    std::set<int> colours;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        colours.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
    EXPECT_GT(colours.size(), 100u);

    const Rgb corner = At(image, {5, 5});  // the magenta screen image covers the bottom left
    EXPECT_GT(corner.r, 240);
    EXPECT_LT(corner.g, 15);
    EXPECT_GT(corner.b, 240);
    const Rgb boxTop = At(image, ScreenOf({-1, 1, 0}));
    EXPECT_GT(boxTop.r, boxTop.g + 60) << "the red box is seen from the main camera";
    const Rgb ground = At(image, ScreenOf({0, 0, -2.5f}));
    EXPECT_GT(ground.g, ground.r + 40) << "the green ground";
}

TEST_F(RendererTest, TranslucentWaterShowsTheGroundThroughIt) {
    const glm::vec3 water{1.5f, 0.2f, -1.0f};
    const Rgb withWater = At(Frame(), ScreenOf(water));
    scene.world.Find("Water")->SetActive(false);
    const Rgb groundOnly = At(Frame(), ScreenOf(water));
    EXPECT_GT(withWater.b, groundOnly.b + 30) << "the water's blue is added";
    EXPECT_GT(withWater.g, groundOnly.g / 3) << "the ground's green shows through";
}

TEST_F(RendererTest, ShadowsFollowTheQualitySetting) {
    scene.world.app().shadowQuality = engine::ShadowQuality::Disable;
    const RgbaImage flat = Frame();
    scene.world.app().shadowQuality = engine::ShadowQuality::All;
    const RgbaImage shadowed = Frame();
    int darker = 0;
    for (std::size_t i = 0; i + 3 < flat.rgba.size(); i += 4)
        darker += shadowed.rgba[i + 1] + 12 < flat.rgba[i + 1];
    EXPECT_GT(darker, 200) << "the box casts a shadow on the ground";
}

// A cloud-sized particle goes through the quarter-resolution layer; it must still land where
// it stands, blend over the scene and leave the rest of the frame alone, at any frame size.
TEST_F(RendererTest, BigSoftParticlesBlendOverTheSceneWhereTheyStand) {
    scene.world.Find("Spray")->SetActive(false);
    const glm::vec3 spot{1.0f, 0.0f, -2.0f};
    const glm::ivec2 oddSize{321, 181};
    const RgbaImage before = Frame(oddSize);
    engine::GameObject& cloud = scene.world.CreateObject("Cloud");
    cloud.transform().localPosition = spot + glm::vec3(0, 1, 0);
    auto& puff = cloud.AddComponent<engine::ParticleSystem>();
    puff.burst = 1;
    puff.rateOverTime = 0;
    puff.startSpeed = 0;
    puff.spread = 0;
    puff.startSize = 1.5f;
    puff.startLifetime = 10;
    puff.startColor = {1.0f, 0.0f, 0.0f, 0.8f};
    puff.Play();
    for (int i = 0; i < 60; ++i)
        scene.Step();  // past the particle's fade-in
    const RgbaImage after = renderer->RenderToPixels(scene.world, oddSize);
    const glm::vec2 centre = ScreenOf(cloud.transform().position());
    const Rgb under = At(before, centre), over = At(after, centre);
    EXPECT_GT(over.r, under.r + 60) << "the cloud's red is laid over the ground";
    EXPECT_GT(over.g, 8) << "and the ground still shows a little through it";
    EXPECT_LT(over.g, under.g);
    const Rgb farBefore = At(before, {300, 170}), farAfter = At(after, {300, 170});
    EXPECT_NEAR(farAfter.r, farBefore.r, 2) << "far from the cloud nothing changes";
    EXPECT_NEAR(farAfter.g, farBefore.g, 2);
}

TEST_F(RendererTest, WritesAMeshAgainOnlyWhenItsVersionChanges) {
    Frame();
    const auto writes = renderer->opaqueWrites();
    Frame();
    EXPECT_EQ(renderer->opaqueWrites(), writes) << "a still scene writes nothing";
    scene.box->colors.assign(scene.box->colors.size(), glm::vec4(0.1f, 0.2f, 0.9f, 1));
    scene.box->MarkChanged();
    const Rgb boxTop = At(Frame(), ScreenOf({-1, 1, 0}));
    EXPECT_GT(renderer->opaqueWrites(), writes);
    EXPECT_GT(boxTop.b, boxTop.r + 60) << "the new colours are drawn";
}

// A board's cells each bring meshes of their own (channels, water surfaces, scenery, the ground
// tiles to come): the draw calls must not grow with them, still or moving.
TEST_F(RendererTest, DrawCallsStayTheSameHoweverManyMeshes) {
    auto lit = std::make_shared<engine::Material>("Tile", "lit");
    auto water = std::make_shared<engine::Material>("Sheet", "water");
    water->transparent = true;
    std::vector<engine::GameObject*> moving;
    auto addCell = [&](int i) {
        // The first 120 cells cover the area in every other row, the rest fill the rows between.
        const int row = (i / 20) % 6 * 2 + i / 120;
        const glm::vec3 at(-3.0f + 0.3f * static_cast<float>(i % 20), 0.1f,
                           -2.0f + 0.3f * static_cast<float>(row));
        moving.push_back(&MeshObject(scene.world, "Tile",
                                     MakeBox(glm::vec3(0.1f), {0.6f, 0.5f, 0.3f, 1}), lit, at));
        MeshObject(scene.world, "Sheet", MakeQuad(0.1f, {0.2f, 0.4f, 1, 0.5f}), water,
                   at + glm::vec3(0, 0.2f, 0));
    };
    auto callsWhileMoving = [&] {
        for (int frame = 0; frame < 40; ++frame) {
            for (auto* o : moving)
                o->transform().SetLocalEulerAngles({0.0f, 5.0f * static_cast<float>(frame), 0.0f});
            Frame();
        }
        return renderer->drawCalls();
    };
    // Off, so that no sprite, label or spray stands between sheets in the back-to-front order
    // (each would be one more run of water, whatever the number of cells).
    for (const char* name : {"Sprite", "Label", "Spray"})
        scene.world.Find(name)->SetActive(false);
    for (int i = 0; i < 120; ++i)
        addCell(i);
    const int someCells = callsWhileMoving();
    for (int i = 120; i < 240; ++i)
        addCell(i);
    EXPECT_EQ(callsWhileMoving(), someCells);
    moving.clear();
    for (int frame = 0; frame < 40; ++frame)
        Frame();
    EXPECT_LT(renderer->drawCalls(), someCells) << "still, they are drawn from the kept layer";
}

// What has stood still comes from the kept layer; the picture must be the one a renderer
// that has never seen the scene (and so draws it all) makes of the same moment.
TEST_F(RendererTest, TheKeptStillLayerShowsWhatAFreshRendererDraws) {
    for (int frame = 0; frame < 40; ++frame)
        Frame();
    const RgbaImage kept = Frame();
    EXPECT_LT(DifferingPixels(kept, FreshFrame(), 6), 20);
}

// A merged mesh (a board) whose one part moves keeps its other parts in the kept still layer;
// the frame still shows what a renderer that draws everything afresh makes of it.
TEST_F(RendererTest, OnePartOfAMergedMeshMovesWhileTheRestStaysInTheKeptLayer) {
    auto merged = MakeBox(glm::vec3(0.3f), {0.9f, 0.8f, 0.2f, 1});
    const std::size_t boxVertices = merged->vertices.size();
    const std::size_t boxIndices = merged->triangles.size();
    const auto second = MakeBox(glm::vec3(0.3f), {0.2f, 0.3f, 0.9f, 1});
    for (glm::vec3 v : second->vertices)
        merged->vertices.push_back(v + glm::vec3(1.2f, 0, 0));
    merged->normals.insert(merged->normals.end(), second->normals.begin(), second->normals.end());
    merged->colors.insert(merged->colors.end(), second->colors.begin(), second->colors.end());
    for (std::uint32_t i : second->triangles)
        merged->triangles.push_back(i + static_cast<std::uint32_t>(boxVertices));
    merged->parts = {{0, boxVertices, 0, boxIndices, 0},
                     {boxVertices, boxVertices, boxIndices, boxIndices, 0}};
    merged->MarkChanged();
    auto lit = std::make_shared<engine::Material>("Board", "standard");
    MeshObject(scene.world, "Board", merged, lit, {-1.5f, 0.3f, 1.0f});
    for (int frame = 0; frame < 40; ++frame)
        Frame();
    const std::size_t stillAtRest = renderer->stillVertices();

    for (int frame = 0; frame < 10; ++frame) {
        for (std::size_t v = boxVertices; v < 2 * boxVertices; ++v)
            merged->vertices[v].y += 0.05f;
        merged->MarkPartChanged(1);
        const RgbaImage moving = Frame();
        EXPECT_EQ(renderer->stillVertices(), stillAtRest - boxVertices) << "frame " << frame;
        const Rgb top = At(moving, ScreenOf({-0.3f, 0.6f + 0.05f * (frame + 1), 1.0f}));
        EXPECT_GT(top.b, top.r + 40) << "the moving part is drawn where it stands, frame " << frame;
    }
    for (int frame = 0; frame < 40; ++frame)
        Frame();
    EXPECT_EQ(renderer->stillVertices(), stillAtRest) << "back in the kept layer once still";
    const RgbaImage kept = Frame();
    EXPECT_LT(DifferingPixels(kept, FreshFrame(), 6), 20);
}

// A batch larger than one draw call takes is drawn in parts; the last part, past the first
// call's indices, must show as well.
TEST_F(RendererTest, ABatchOfMoreTrianglesThanOneDrawTakesIsDrawnWhole) {
    auto mesh = MakeBox(glm::vec3(0.3f), {0.2f, 0.3f, 0.9f, 1});
    std::vector<std::uint32_t> triangles(MeshBatch::kIndicesPerDraw + 3, 0);  // no area
    triangles.insert(triangles.end(), mesh->triangles.begin(), mesh->triangles.end());
    mesh->triangles = std::move(triangles);
    mesh->MarkChanged();
    scene.boxObject->SetActive(false);
    MeshObject(scene.world, "Big", mesh, std::make_shared<engine::Material>("Big", "standard"),
               {-1, 0.3f, 0});
    const Rgb top = At(Frame(), ScreenOf({-1, 0.6f, 0}));
    EXPECT_GT(top.b, top.r + 40) << "the box at the end of the indices is drawn";
}

// At a lower resolution scale the scene is drawn smaller and scaled up; the screen layer
// keeps its full sharpness.
TEST_F(RendererTest, ALowerResolutionScaleKeepsTheSceneAndTheScreenLayer) {
    scene.world.app().renderScale = 0.5f;
    const RgbaImage image = Frame();
    const Rgb corner = At(image, {5, 5});
    EXPECT_GT(corner.r, 240);
    EXPECT_LT(corner.g, 15);
    const Rgb boxTop = At(image, ScreenOf({-1, 1, 0}));
    EXPECT_GT(boxTop.r, boxTop.g + 60) << "the red box is still seen";
    const Rgb ground = At(image, ScreenOf({0, 0, -2.5f}));
    EXPECT_GT(ground.g, ground.r + 40) << "the green ground";
}

TEST_F(RendererTest, DrawsTheChineseLabel) {
    const RgbaImage with = Frame();
    scene.label->SetActive(false);
    const RgbaImage without = Frame();
    EXPECT_GT(DifferingPixels(with, without, 40), 150);
}

TEST_F(RendererTest, CanvasGroupAlphaFadesTheScreenLayer) {
    auto& group = scene.world.Find("Canvas")->AddComponent<engine::CanvasGroup>();
    group.alpha = 0.5f;
    const Rgb half = At(Frame(), {5, 5});
    EXPECT_GT(half.g, 40) << "what lies below shows through";
    EXPECT_LT(half.g, 215);
    group.alpha = 0.0f;
    const Rgb hidden = At(Frame(), {5, 5});
    EXPECT_GT(hidden.g, half.g);
}

TEST_F(RendererTest, PortraitFramesKeepTheScreenLayerInPlace) {
    const RgbaImage portrait = Frame({180, 320});
    EXPECT_EQ(portrait.width, 180);
    EXPECT_EQ(portrait.height, 320);
    EXPECT_EQ(scene.world.app().screenWidth, 180);
    const Rgb corner = At(portrait, {3, 3});
    EXPECT_GT(corner.r, 240);
    EXPECT_GT(corner.b, 240);
}

TEST_F(RendererTest, WithoutACameraTheSkyAndScreenLayerRemain) {
    scene.world.Find("Main Camera")->SetActive(false);
    const RgbaImage image = Frame();
    const Rgb sky = At(image, {300, 100});
    EXPECT_GT(sky.b, sky.r) << "a sky-blue clear colour";
    EXPECT_GT(At(image, {5, 5}).r, 240);
}

TEST_F(RendererTest, PngHoldsTheFramePixels) {
    const RgbaImage image = Frame();
    const auto path = testing_support::TempFolder("renderer") / "frame.png";
    std::string error;
    ASSERT_TRUE(PngWriter::Write(path, image, error)) << error;
    int w = 0, h = 0, channels = 0;
    stbi_uc* loaded = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(w, image.width);
    EXPECT_EQ(h, image.height);
    EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.end(), loaded));
    stbi_image_free(loaded);
}

TEST(PngWriterTest, RefusesAnEmptyImageAndAnUnwritablePath) {
    std::string error;
    EXPECT_FALSE(PngWriter::Write("/tmp/never.png", RgbaImage{}, error));
    RgbaImage one{1, 1, {1, 2, 3, 255}};
    EXPECT_FALSE(PngWriter::Write("/nonexistent-dir/x.png", one, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace desktop::testing
