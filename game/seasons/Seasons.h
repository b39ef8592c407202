#pragma once

#include <cstdint>

#include "engine/events/EventArg.h"

namespace aqueduct {

// The season of a run. Winter is honoured by the readers but never produced by the date rule;
// Easter is neither produced nor read; no reader treats Halloween differently from Normal.
enum class Seasons : std::int32_t {
    None = -1,
    Normal = 0,
    Winter = 1,
    Christmas = 2,
    Easter = 3,
    Halloween = 4,
};

// Whether the scenery dresses for the cold: snow falls and the dust after a turn is white.
constexpr bool IsWintry(Seasons season) {
    return season == Seasons::Winter || season == Seasons::Christmas;
}

}  // namespace aqueduct

namespace engine {
template <>
struct EnumNames<aqueduct::Seasons> {
    static const char* Name(aqueduct::Seasons season) {
        switch (season) {
            case aqueduct::Seasons::None:
                return "None";
            case aqueduct::Seasons::Normal:
                return "Normal";
            case aqueduct::Seasons::Winter:
                return "Winter";
            case aqueduct::Seasons::Christmas:
                return "Christmas";
            case aqueduct::Seasons::Easter:
                return "Easter";
            case aqueduct::Seasons::Halloween:
                return "Halloween";
        }
        return "None";
    }
};
}  // namespace engine
