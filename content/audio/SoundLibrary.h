#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

// Every sound of the game by name. Synthesize renders a clip afresh (the same samples every
// time); Shared hands out the one clip of the process, rendered on first use.
class SoundLibrary {
  public:
    static constexpr std::string_view kTaps[] = {"Sfx/Tap1", "Sfx/Tap2", "Sfx/Tap3", "Sfx/Tap4"};
    static constexpr std::string_view kTurnEnd = "Sfx/TurnEnd";
    static constexpr std::string_view kLocked = "Sfx/Locked";
    static constexpr std::string_view kWaterStream = "Sfx/WaterStream";
    static constexpr std::string_view kWaterFall = "Sfx/WaterFall";
    static constexpr std::string_view kWaterMill = "Sfx/WaterMill";
    static constexpr std::string_view kCloudsWind = "Sfx/CloudsWind";
    static constexpr std::string_view kWinGame = "Sfx/WinGame";
    static constexpr std::string_view kStars[] = {"Sfx/Star1", "Sfx/Star2", "Sfx/Star3"};
    static constexpr std::string_view kMenuMusic = "Music/main";
    static constexpr std::string_view kGameMusic = "Music/game";

    // Every name, in a fixed order.
    static const std::vector<std::string_view>& Names();
    // True for the sounds meant to be played looping (water and music).
    static bool IsLoop(std::string_view name);
    // The rendered clip, or nullptr for a name that is not one of ours.
    static std::shared_ptr<engine::AudioClip> Synthesize(std::string_view name);
    // The clip every world shares, or nullptr for a name that is not one of ours.
    static std::shared_ptr<engine::AudioClip> Shared(std::string_view name);
};

// Shorthand for SoundLibrary::Synthesize.
std::shared_ptr<engine::AudioClip> SynthesizeSound(std::string_view name);

}  // namespace content
