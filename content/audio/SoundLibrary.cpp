// SoundLibrary: every sound of the game by name.

#include "content/audio/SoundLibrary.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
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

// The channel count and sample rate must agree with what render produces: Shared writes them into
// its clip before anything is rendered and later takes over only the samples.
struct Recipe {
    // Views one of the constants in SoundLibrary, so it stays valid for the whole run and can
    // serve as a map key.
    std::string_view name;
    bool loop;
    int channels;
    int sampleRate;
    std::function<Clip(std::string)> render;
};

// Peaks: effects near full scale (the sound sources set their playing volume), the music
// lower so that it sits under the effects.
constexpr float kEffectPeak = 0.9f;
constexpr float kSoftPeak = 0.7f;
constexpr float kLoopPeak = 0.8f;

// Renders nothing yet. The returned function holds copies of its arguments, so it can be called
// long after MakeRecipes has returned, and each call renders again.
std::function<Clip(std::string)> OneShot(const std::function<std::vector<float>()>& render,
                                         float peak, double fadeIn, double fadeOut) {
    return [=](std::string name) {
        return Mastering::FinishOneShot(std::move(name), render(), peak, fadeIn, fadeOut);
    };
}

// Works like OneShot, but also passes on the channel count and rate, because music is stereo and
// may run below the default rate.
std::function<Clip(std::string)> Loop(const std::function<std::vector<float>()>& render,
                                      int channels, float peak, int sampleRate = kSampleRate) {
    return [=](std::string name) {
        return Mastering::FinishLoop(std::move(name), channels, render(), peak, sampleRate);
    };
}

// The style is captured by value, since the one passed in is gone by the time the clip is
// rendered.
std::function<Clip(std::string)> Music(const MusicStyle& style) {
    return Loop([style] { return MusicSynth::Render(style); }, 2, MusicSynth::kPeak,
                style.sampleRate);
}

// The order of the pushes is the order Names reports. Names must be unique, because Find stops at
// the first match and a second recipe of the same name would never be reached.
std::vector<Recipe> MakeRecipes() {
    std::vector<Recipe> recipes;
    // The variant number indexes both the name and the sound, so kTaps needs at least kTapVariants
    // entries; the stars below pair up the same way.
    for (int variant = 0; variant < KnockSynth::kTapVariants; ++variant) {
        recipes.push_back(
            {SoundLibrary::kTaps[variant], false, 1, kSampleRate,
             OneShot([variant] { return KnockSynth::Tap(variant); }, kEffectPeak, 0.0005, 0.02)});
    }
    recipes.push_back({SoundLibrary::kTurnEnd, false, 1, kSampleRate,
                       OneShot(KnockSynth::Settle, kSoftPeak, 0.0005, 0.03)});
    recipes.push_back({SoundLibrary::kLocked, false, 1, kSampleRate,
                       OneShot(KnockSynth::Locked, kSoftPeak, 0.0005, 0.03)});
    recipes.push_back(
        {SoundLibrary::kWaterStream, true, 1, kSampleRate, Loop(WaterSynth::Stream, 1, kLoopPeak)});
    recipes.push_back(
        {SoundLibrary::kWaterFall, true, 1, kSampleRate, Loop(WaterSynth::Waterfall, 1, 0.95f)});
    recipes.push_back({SoundLibrary::kWaterMill, true, 1, kSampleRate,
                       Loop(WatermillSynth::Render, 1, kLoopPeak)});
    recipes.push_back({SoundLibrary::kCloudsWind, false, 1, kSampleRate,
                       OneShot(WindSynth::Render, kSoftPeak, 0.05, 0.1)});
    recipes.push_back({SoundLibrary::kWinGame, false, 1, kSampleRate,
                       OneShot(ChimeSynth::WinJingle, kEffectPeak, 0.002, 0.15)});
    for (int star = 0; star < ChimeSynth::kStars; ++star) {
        recipes.push_back(
            {SoundLibrary::kStars[star], false, 1, kSampleRate,
             OneShot([star] { return ChimeSynth::Star(star); }, kEffectPeak, 0.002, 0.1)});
    }
    // The rate is read from the style for the recipe as well as the clip, so the menu music is
    // declared at 22050 in both places.
    for (const auto& [name, style] : {std::pair{SoundLibrary::kMenuMusic, MusicSynth::MenuStyle()},
                                      std::pair{SoundLibrary::kGameMusic, MusicSynth::GameStyle()}})
        recipes.push_back({name, true, 2, style.sampleRate, Music(style)});
    return recipes;
}

// Built once on first use and not changed afterwards. Pointers into the vector therefore stay
// valid, which Find's callers and the deferred rendering in Shared rely on.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = MakeRecipes();
    return recipes;
}

// Exact, case-sensitive match; nullptr when no recipe has the name.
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

// An unknown name also gives false, so this cannot tell a one-shot from a missing sound.
bool SoundLibrary::IsLoop(std::string_view name) {
    const Recipe* recipe = Find(name);
    return recipe != nullptr && recipe->loop;
}

std::shared_ptr<engine::AudioClip> SoundLibrary::Synthesize(std::string_view name) {
    const Recipe* recipe = Find(name);
    return recipe == nullptr ? nullptr : recipe->render(std::string(name));
}

// One clip a name for the whole process, shared read-only by every world; its samples are
// rendered the first time a sound source plays or measures it.
std::shared_ptr<engine::AudioClip> SoundLibrary::Shared(std::string_view name) {
    const Recipe* recipe = Find(name);
    // Leaves before the map is touched, so unknown names add no entries.
    if (recipe == nullptr)
        return nullptr;
    static std::mutex mutex;
    static std::map<std::string_view, std::shared_ptr<engine::AudioClip>> made;
    // Guards the map and the setup of a new clip, so two threads asking for the same name get the
    // same clip.
    const std::lock_guard lock(mutex);
    // Keyed by the recipe's own name rather than the argument, whose characters may not outlive
    // the call. A first request inserts an empty pointer, which the next step fills.
    auto& clip = made[recipe->name];
    if (!clip) {
        clip = std::make_shared<engine::AudioClip>();
        // These fields are set at once so that they can be read without rendering the sound.
        clip->name = std::string(recipe->name);
        clip->channels = recipe->channels;
        clip->sampleRate = recipe->sampleRate;
        // Capturing the bare pointer works because the recipes live as long as the process.
        clip->samples.Defer([recipe] {
            auto rendered = recipe->render(std::string(recipe->name));
            // Moves the buffer out of the temporary clip instead of copying it; the rest of that
            // clip is dropped.
            return std::move(rendered->samples.edit());
        });
    }
    return clip;
}

std::shared_ptr<engine::AudioClip> SynthesizeSound(std::string_view name) {
    return SoundLibrary::Synthesize(name);
}

}  // namespace content
