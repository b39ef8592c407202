// The first level with its water running, drawn by the renderer as the game draws it, and seen
// as a player with each of the three kinds of colour blindness sees it: a watered channel and a
// dry one stay apart by their lightness alone, and the water carries ripples that move (still
// where less motion is asked for).

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/water/WaterMeshAnim.h"
#include "support/FlowWorld.h"
#include "support/Lightness.h"

namespace desktop::testing {
namespace {

using testing_support::Contrast;
using testing_support::Luminance;
using Matrix = testing_support::VisionMatrix;

// Colour-vision deficiency at severity 1, in linear RGB (Machado, Oliveira and Fernandes 2009).
struct Vision {
    const char* name;
    Matrix matrix;
};
const Vision kVisions[] = {
    {"normal vision", testing_support::kNormalVision},
    {"protanopia",
     {{{0.152286f, 1.052583f, -0.204868f},
       {0.114503f, 0.786281f, 0.099216f},
       {-0.003882f, -0.048116f, 1.051998f}}}},
    {"deuteranopia",
     {{{0.367322f, 0.860646f, -0.227968f},
       {0.280085f, 0.672501f, 0.047413f},
       {-0.011820f, 0.042940f, 0.968881f}}}},
    {"tritanopia",
     {{{1.255528f, -0.076749f, -0.178779f},
       {-0.078411f, 0.930809f, 0.147602f},
       {0.004733f, 0.691367f, 0.303900f}}}},
};

constexpr glm::ivec2 kFrame{960, 540};

float Median(std::vector<float> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Where a channel's surface lies on the screen: the middles of the water surface's triangles,
// which cover the channel's floor whether water stands on it or not.
struct Channel {
    bool wet = false;
    std::vector<glm::ivec2> pixels;  // top row first, as the image is
};

std::vector<Channel> Channels(engine::World& world) {
    std::vector<Channel> channels;
    const engine::Camera* camera = engine::Camera::main();
    for (engine::GameObject* object : world.AllObjects()) {
        if (!object->activeInHierarchy() || !object->GetComponent<aqueduct::WaterMeshAnim>())
            continue;
        const auto* filter = object->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->mesh || filter->mesh->colors.empty())
            continue;
        const engine::Mesh& mesh = *filter->mesh;
        const auto [least, most] =
            std::minmax_element(mesh.colors.begin(), mesh.colors.end(),
                                [](const auto& a, const auto& b) { return a.a < b.a; });
        if (least->a < 0.99f && most->a > 0.01f)
            continue;  // filling or draining: neither wet nor dry yet
        Channel channel;
        channel.wet = least->a >= 0.99f;
        const glm::mat4 toWorld = object->transform().localToWorldMatrix();
        for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            glm::vec3 middle(0.0f);
            for (std::size_t k = 0; k < 3; ++k)
                middle += mesh.vertices[mesh.triangles[t + k]] / 3.0f;
            const glm::vec3 screen =
                camera->WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(middle, 1.0f)));
            channel.pixels.emplace_back(static_cast<int>(screen.x),
                                        kFrame.y - 1 - static_cast<int>(screen.y));
        }
        channels.push_back(std::move(channel));
    }
    return channels;
}

// The median luminance of the wet or the dry channels' pixels (a 3 x 3 patch at each point, so
// that a post or a snowflake over one point does not decide it).
float ChannelLuminance(const RgbaImage& image, const std::vector<Channel>& channels, bool wet,
                       const Matrix& vision) {
    std::vector<float> values;
    for (const Channel& channel : channels)
        for (const glm::ivec2 p : channel.pixels)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = std::clamp(p.x + dx, 0, image.width - 1);
                    const int y = std::clamp(p.y + dy, 0, image.height - 1);
                    if (channel.wet == wet)
                        values.push_back(Luminance(
                            &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4],
                            vision));
                }
    return values.empty() ? -1.0f : Median(values);
}

// How much the wet or the dry channels' pixels changed between two frames, on average (0 .. 255).
float ChannelChange(const RgbaImage& a, const RgbaImage& b, const std::vector<Channel>& channels,
                    bool wet) {
    double total = 0.0;
    int count = 0;
    for (const Channel& channel : channels) {
        if (channel.wet != wet)
            continue;
        for (const glm::ivec2 p : channel.pixels) {
            const std::size_t at = (static_cast<std::size_t>(p.y) * a.width + p.x) * 4;
            for (int c = 0; c < 3; ++c)
                total += std::abs(a.rgba[at + c] - b.rgba[at + c]);
            count += 3;
        }
    }
    return count ? static_cast<float>(total / count) : -1.0f;
}

class WaterReadsWithoutColour : public DisplayFixture {
  protected:
    // The first start's first level, two seconds after the sky cleared: the water has run
    // through the source and the first piece and stops at the second, which lies across.
    bool StartFirstLevel(bool reducedMotion) {
        game_.reset();  // one world at a time
        game_ = std::make_unique<aqueduct::FlowWorld>(
            aqueduct::FlowWorld::FreshDataDir("water-reads"), [reducedMotion](engine::World& w) {
                w.app().localDate = {2026, 6, 10};  // no snow falling over the channels
                w.app().systemPrefersReducedMotion = reducedMotion;
            });
        if (!game_->RunUntilEvent("SkyBecomeClear", {}, 30.0))
            return false;
        game_->RunFor(2.0);
        return true;
    }
    RgbaImage Frame() { return renderer->RenderToPixels(game_->world(), kFrame); }

    std::unique_ptr<aqueduct::FlowWorld> game_;
};

TEST_F(WaterReadsWithoutColour, WetAndDryChannelsStayApartByLightnessInEveryVision) {
    ASSERT_TRUE(StartFirstLevel(false));
    const RgbaImage image = Frame();
    const std::vector<Channel> channels = Channels(game_->world());
    ASSERT_GE(std::count_if(channels.begin(), channels.end(), [](auto& c) { return c.wet; }), 2)
        << "the source and the first piece hold water";
    ASSERT_GE(std::count_if(channels.begin(), channels.end(), [](auto& c) { return !c.wet; }), 2)
        << "the pieces past the one lying across are dry";
    for (const Vision& vision : kVisions) {
        const float wet = ChannelLuminance(image, channels, true, vision.matrix);
        const float dry = ChannelLuminance(image, channels, false, vision.matrix);
        EXPECT_GE(Contrast(wet, dry), 3.0f)
            << vision.name << ": wet " << wet << ", dry " << dry << " (luminance)";
        // The figure itself, in the test's report (--gtest_output=xml).
        RecordProperty(std::string("contrast, ") + vision.name, std::to_string(Contrast(wet, dry)));
    }
}

// The second cue: the water's pattern moves while the dry channels stand still; with less
// motion asked for, the pattern stays and stands still too.
TEST_F(WaterReadsWithoutColour, RipplesMoveOnTheWaterAloneAndStandStillWithReducedMotion) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        ASSERT_TRUE(StartFirstLevel(reduced));
        const RgbaImage first = Frame();
        game_->RunFor(0.3);
        const RgbaImage later = Frame();
        const std::vector<Channel> channels = Channels(game_->world());
        const float wetChange = ChannelChange(first, later, channels, true);
        const float dryChange = ChannelChange(first, later, channels, false);
        EXPECT_LT(dryChange, 1.0f);
        if (reduced)
            EXPECT_LT(wetChange, 1.0f) << "the ripples stand still";
        else
            EXPECT_GT(wetChange, 6.0f) << "the ripples travel";
        // The pattern itself: the wet pixels' lightness varies far more than the dry ones'.
        std::vector<float> wet, dry;
        for (const Channel& channel : channels)
            for (const glm::ivec2 p : channel.pixels)
                (channel.wet ? wet : dry)
                    .push_back(Luminance(
                        &later.rgba[(static_cast<std::size_t>(p.y) * later.width + p.x) * 4],
                        kVisions[0].matrix));
        const auto spread = [](std::vector<float> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() * 9 / 10] - v[v.size() / 10];
        };
        EXPECT_GT(spread(wet), 0.08f) << "bright crests and darker troughs";
    }
}

}  // namespace
}  // namespace desktop::testing
