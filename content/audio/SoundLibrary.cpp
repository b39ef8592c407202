// SoundLibrary: every sound of the game by name.

#include "content/audio/SoundLibrary.h"

#include <algorithm>
#include <functional>
#include <string>

#include "content/audio/ChimeSynth.h"
#include "content/audio/KnockSynth.h"
#include "content/audio/Mastering.h"
#include "content/audio/MusicSynth.h"
#include "content/audio/WaterSynth.h"
#include "content/audio/WatermillSynth.h"
#include "content/audio/WindSynth.h"

namespace content {

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

struct Recipe {
    std::string_view name;
    bool loop;
    std::function<Clip(std::string)> render;
};

// Peaks: effects near full scale (the sound sources set their playing volume), the music
// lower so that it sits under the effects.
constexpr float kEffectPeak = 0.9f;
constexpr float kSoftPeak = 0.7f;
constexpr float kLoopPeak = 0.8f;

std::function<Clip(std::string)> OneShot(const std::function<std::vector<float>()>& render,
                                         float peak, double fadeIn, double fadeOut) {
    return [=](std::string name) {
        return Mastering::FinishOneShot(std::move(name), render(), peak, fadeIn, fadeOut);
    };
}

std::function<Clip(std::string)> Loop(const std::function<std::vector<float>()>& render,
                                      int channels, float peak, int sampleRate = kSampleRate) {
    return [=](std::string name) {
        return Mastering::FinishLoop(std::move(name), channels, render(), peak, sampleRate);
    };
}

std::function<Clip(std::string)> Music(const MusicStyle& style) {
    return Loop([style] { return MusicSynth::Render(style); }, 2, MusicSynth::kPeak,
                style.sampleRate);
}

std::vector<Recipe> MakeRecipes() {
    std::vector<Recipe> recipes;
    for (int variant = 0; variant < KnockSynth::kTapVariants; ++variant) {
        recipes.push_back(
            {SoundLibrary::kTaps[variant], false,
             OneShot([variant] { return KnockSynth::Tap(variant); }, kEffectPeak, 0.0005, 0.02)});
    }
    recipes.push_back(
        {SoundLibrary::kTurnEnd, false, OneShot(KnockSynth::Settle, kSoftPeak, 0.0005, 0.03)});
    recipes.push_back(
        {SoundLibrary::kLocked, false, OneShot(KnockSynth::Locked, kSoftPeak, 0.0005, 0.03)});
    recipes.push_back({SoundLibrary::kWaterStream, true, Loop(WaterSynth::Stream, 1, kLoopPeak)});
    recipes.push_back({SoundLibrary::kWaterFall, true, Loop(WaterSynth::Waterfall, 1, 0.95f)});
    recipes.push_back({SoundLibrary::kWaterMill, true, Loop(WatermillSynth::Render, 1, kLoopPeak)});
    recipes.push_back(
        {SoundLibrary::kCloudsWind, false, OneShot(WindSynth::Render, kSoftPeak, 0.05, 0.1)});
    recipes.push_back(
        {SoundLibrary::kWinGame, false, OneShot(ChimeSynth::WinJingle, kEffectPeak, 0.002, 0.15)});
    for (int star = 0; star < ChimeSynth::kStars; ++star) {
        recipes.push_back(
            {SoundLibrary::kStars[star], false,
             OneShot([star] { return ChimeSynth::Star(star); }, kEffectPeak, 0.002, 0.1)});
    }
    recipes.push_back({SoundLibrary::kMenuMusic, true, Music(MusicSynth::MenuStyle())});
    recipes.push_back({SoundLibrary::kGameMusic, true, Music(MusicSynth::GameStyle())});
    return recipes;
}

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = MakeRecipes();
    return recipes;
}

const Recipe* Find(std::string_view name) {
    const auto& recipes = Recipes();
    const auto found = std::find_if(recipes.begin(), recipes.end(),
                                    [name](const Recipe& recipe) { return recipe.name == name; });
    return found == recipes.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<std::string_view>& SoundLibrary::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Recipe& recipe : Recipes()) {
            all.push_back(recipe.name);
        }
        return all;
    }();
    return names;
}

bool SoundLibrary::IsLoop(std::string_view name) {
    const Recipe* recipe = Find(name);
    return recipe != nullptr && recipe->loop;
}

std::shared_ptr<engine::AudioClip> SoundLibrary::Synthesize(std::string_view name) {
    const Recipe* recipe = Find(name);
    return recipe == nullptr ? nullptr : recipe->render(std::string(name));
}

std::shared_ptr<engine::AudioClip> SynthesizeSound(std::string_view name) {
    return SoundLibrary::Synthesize(name);
}

}  // namespace content
