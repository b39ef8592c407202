// DemoArt: pictures and sounds the demo draws itself.

#include "DemoArt.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/audio/Pcm16.h"

namespace demo {
namespace {

// Rasterises a shape given by its coverage function (0 .. 1 per pixel centre) in one colour.
template <class Coverage>
std::shared_ptr<engine::Sprite> Paint(int size, float pixelsPerUnit, glm::vec3 rgb,
                                      Coverage coverage) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->width = sprite->height = size;
    sprite->pixelsPerUnit = pixelsPerUnit;
    // Rows are appended from y = 0, where p.y is close to -1, so the bottom of the shape comes
    // first in the pixel data.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Maps pixel centres to -1 .. 1: with size 64, x = 0 gives -0.984 and x = 63 gives
            // 0.984.
            const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float a = std::clamp(coverage(p), 0.0f, 1.0f);
            // Darkens towards the bottom, from 1.0 at p.y = 1 to 0.7 at p.y = -1.
            const float shade = 0.85f + 0.15f * p.y;
            for (float c : {rgb.r * shade, rgb.g * shade, rgb.b * shade})
                sprite->rgba.edit().push_back(
                    static_cast<std::uint8_t>(std::clamp(c, 0.0f, 1.0f) * 255));
            // Colour is stored at full strength even where alpha is 0; it is not multiplied by
            // coverage.
            sprite->rgba.edit().push_back(static_cast<std::uint8_t>(a * 255));
        }
    return sprite;
}

constexpr float kPi = 3.14159265f;

}  // namespace

std::shared_ptr<engine::Sprite> DemoArt::Star(int size, float pixelsPerUnit) {
    return Paint(size, pixelsPerUnit, {1.0f, 0.80f, 0.18f}, [size](glm::vec2 p) {
        // Distance to the outline of a five-pointed star with straight edges.
        const float sector = 2 * kPi / 5;
        // Folds the angle, measured from +y, into the 72 degree sector around the nearest tip,
        // giving -36 .. 36. For 80 degrees, (80 + 360 + 36) mod 72 is 44, less 36 is 8: eight
        // degrees past the tip at 72. The added full turn keeps fmod's input positive.
        const float angle =
            std::fmod(std::atan2(p.x, p.y) + 2 * kPi + sector / 2, sector) - sector / 2;
        // The absolute sine mirrors one half of the sector onto the other, so a single edge from
        // tip to notch describes the whole star.
        const glm::vec2 q = glm::length(p) * glm::vec2(std::fabs(std::sin(angle)), std::cos(angle));
        const glm::vec2 tip(0.0f, 0.95f),
            notch(0.40f * std::sin(sector / 2), 0.40f * std::cos(sector / 2));
        // This perpendicular points towards the centre, so the distance below is positive inside
        // the star.
        const glm::vec2 edge = glm::normalize(notch - tip), normal(edge.y, -edge.x);
        const float inside = glm::dot(q - tip, normal);
        // One unit of p is size / 2 pixels, so this is a distance in pixels. Paint clamps it to 0
        // .. 1, which leaves a soft edge about one pixel wide.
        return inside * static_cast<float>(size) * 0.5f;
    });
}

std::shared_ptr<engine::Sprite> DemoArt::Bush(int size, float pixelsPerUnit) {
    return Paint(size, pixelsPerUnit, {0.30f, 0.62f, 0.28f}, [size](glm::vec2 p) {
        // The sine gives seven lobes, with a radius between 0.77 and 0.93, so the bush stays
        // within the picture.
        const float lumpy = 0.85f + 0.08f * std::sin(std::atan2(p.y, p.x) * 7.0f);
        return (lumpy - glm::length(p)) * static_cast<float>(size) * 0.5f;
    });
}

std::shared_ptr<engine::AudioClip> DemoArt::Chord(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "demo chord";
    const int frames = static_cast<int>(seconds * clip->sampleRate);
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / clip->sampleRate;
        // Three sines of 0.12 add up to 0.36 at most, well inside the -1 .. 1 range.
        float v = 0.0f;
        for (float f : {220.0f, 277.2f, 329.6f})
            v += std::sin(2 * kPi * f * t) * 0.12f;
        // The swell runs between 0.4 and 1.0 and makes one full cycle over the clip, so its level
        // at the end meets its level at the start when looped.
        samples.push_back(v * (0.7f + 0.3f * std::sin(2 * kPi * t / seconds)));
    }
    clip->samples = engine::Pcm16::FromFloats(samples);
    return clip;
}

std::shared_ptr<engine::AudioClip> DemoArt::Drip() {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "demo drip";
    const int frames = clip->sampleRate / 5;
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / clip->sampleRate;
        // The pitch is the slope of the phase, 900 - 5000t Hz, so it falls twice as fast as the
        // 2500 suggests and reaches zero at 0.18 s. By then the decay has cut the level to about 1
        // percent, which hides the turn and the end of the clip.
        samples.push_back(std::sin(2 * kPi * (900.0f - 2500.0f * t) * t) * std::exp(-t * 25.0f) *
                          0.5f);
    }
    clip->samples = engine::Pcm16::FromFloats(samples);
    return clip;
}

}  // namespace demo
