// AudioClipEnum: every sound the game asks for by name.

#include "game/audio/AudioClipEnum.h"

namespace engine {

// Maps each sound request to the fixed text that SoundManager writes into its event log when a
// sound starts or stops. The strings are literals, so the returned pointer stays valid for the
// whole run and callers need not free it.
const char* EnumNames<aqueduct::AudioClipEnum>::Name(aqueduct::AudioClipEnum clip) {
    using aqueduct::AudioClipEnum;
    // There is no default label, so a compiler that checks enum switches can point out an
    // enumerator added without a name here.
    switch (clip) {
        case AudioClipEnum::SluvetTap:
            return "SluvetTap";
        case AudioClipEnum::CloudsIn:
            return "CloudsIn";
        case AudioClipEnum::CloudsOut:
            return "CloudsOut";
        case AudioClipEnum::WaterMill:
            return "WaterMill";
        case AudioClipEnum::WaterStreamIn:
            return "WaterStreamIn";
        case AudioClipEnum::WaterStreamOut:
            return "WaterStreamOut";
        case AudioClipEnum::WaterFallIn:
            return "WaterFallIn";
        case AudioClipEnum::WaterFallOut:
            return "WaterFallOut";
        case AudioClipEnum::GameMusic:
            return "GameMusic";
        case AudioClipEnum::MenuMusic:
            return "MenuMusic";
        case AudioClipEnum::WinGame:
            return "WinGame";
        case AudioClipEnum::FirstStar:
            return "FirstStar";
        case AudioClipEnum::SecondStar:
            return "SecondStar";
        case AudioClipEnum::ThirdStar:
            return "ThirdStar";
        case AudioClipEnum::SluvetFinishRotate:
            return "SluvetFinishRotate";
        case AudioClipEnum::LockedLevel:
            return "LockedLevel";
    }
    // Reached only by a value outside the listed enumerators, such as an integer cast to the type;
    // callers still get a printable string, not null.
    return "Unknown";
}

}  // namespace engine
