#pragma once

#include <cstdint>

#include "engine/events/EventArg.h"

namespace aqueduct {

// Every sound the game asks for by name; SoundManager knows the clip, source and fade of each.
enum class AudioClipEnum : std::int32_t {
    SluvetTap = 0,
    CloudsIn = 1,
    CloudsOut = 2,
    WaterMill = 3,
    WaterStreamIn = 4,
    WaterStreamOut = 5,
    WaterFallIn = 6,
    WaterFallOut = 7,
    GameMusic = 8,
    MenuMusic = 9,
    WinGame = 10,
    FirstStar = 11,
    SecondStar = 12,
    ThirdStar = 13,
    SluvetFinishRotate = 14,
    LockedLevel = 15,  // a tap on a level that is not open yet
};

}  // namespace aqueduct

namespace engine {
template <>
struct EnumNames<aqueduct::AudioClipEnum> {
    static const char* Name(aqueduct::AudioClipEnum clip);
};
}  // namespace engine
