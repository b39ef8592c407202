#pragma once

#include <cstdint>

#include "engine/events/EventArg.h"

namespace aqueduct {

// The piece a cell holds.
enum class ShapeTypeEnum : std::int32_t {
    Empty = 0,
    Straight = 1,
    Corner = 2,
    Tee = 3,
    StraightFixed = 4,
    CornerFixed = 5,
    TeeFixed = 6,
    Watermill = 7,
    Screw = 8,
    Geyser = 9,
};

// A cell's role in the water network.
enum class LinkTypeEnum : std::int32_t { Regular = 0, In = 1, Out = 2 };

enum class GameModesEnum : std::int32_t { Simple = 0, LimitedSteps = 1, LimitedWater = 2 };

// A level's saved state; the values are stored in saved progress and never change.
enum class LevelStateEnum : std::int32_t {
    Locked = -2,
    Open = -1,
    Passed = 0,
    OneStar = 1,
    TwoStars = 2,
    ThreeStars = 3,
};

enum class ChapterState : std::int32_t { Locked = 0, Open = 1 };

// The kind of a finished turn.
enum class RotationType : std::int32_t { Normal = 0, Undo = 1 };

enum class RotationDirectionEnum : std::int32_t { Clockwise = 0, CounterClockwise = 1 };

bool IsFixedShape(ShapeTypeEnum type);

}  // namespace aqueduct

namespace engine {
template <>
struct EnumNames<aqueduct::ShapeTypeEnum> {
    static const char* Name(aqueduct::ShapeTypeEnum v);
};
template <>
struct EnumNames<aqueduct::LinkTypeEnum> {
    static const char* Name(aqueduct::LinkTypeEnum v);
};
template <>
struct EnumNames<aqueduct::GameModesEnum> {
    static const char* Name(aqueduct::GameModesEnum v);
};
template <>
struct EnumNames<aqueduct::LevelStateEnum> {
    static const char* Name(aqueduct::LevelStateEnum v);
};
template <>
struct EnumNames<aqueduct::RotationType> {
    static const char* Name(aqueduct::RotationType v);
};
}  // namespace engine
