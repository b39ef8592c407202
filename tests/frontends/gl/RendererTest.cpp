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

TEST_F(RendererTest, UploadsAMeshAgainOnlyWhenItsVersionChanges) {
    Frame();
    const auto uploads = renderer->meshes().uploads();
    Frame();
    EXPECT_EQ(renderer->meshes().uploads(), uploads);
    scene.box->colors.assign(scene.box->colors.size(), glm::vec4(0.1f, 0.2f, 0.9f, 1));
    scene.box->MarkChanged();
    const Rgb boxTop = At(Frame(), ScreenOf({-1, 1, 0}));
    EXPECT_EQ(renderer->meshes().uploads(), uploads + 1);
    EXPECT_GT(boxTop.b, boxTop.r + 60) << "the new colours are drawn";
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
    const auto path = std::filesystem::temp_directory_path() / "aqueduct-renderer-test.png";
    std::string error;
    ASSERT_TRUE(PngWriter::Write(path, image, error)) << error;
    int w = 0, h = 0, channels = 0;
    stbi_uc* loaded = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(w, image.width);
    EXPECT_EQ(h, image.height);
    EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.end(), loaded));
    stbi_image_free(loaded);
    std::filesystem::remove(path);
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
