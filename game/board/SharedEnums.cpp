// SharedEnums: the enumerations shared by the board, the water and the rules, by name.

#include "game/board/SharedEnums.h"

namespace aqueduct {

// Tells fixed pieces from the others and turns enum values into names. Apart from the one for
// RotationType, which compares values, the Name functions index a table that must keep the order
// of the enum's numbers.
bool IsFixedShape(ShapeTypeEnum type) {
    return type == ShapeTypeEnum::StraightFixed || type == ShapeTypeEnum::CornerFixed ||
           type == ShapeTypeEnum::TeeFixed;
}

}  // namespace aqueduct

namespace engine {

const char* EnumNames<aqueduct::ShapeTypeEnum>::Name(aqueduct::ShapeTypeEnum v) {
    static const char* names[] = {"Empty",       "Straight", "Corner",    "Tee",   "StraightFixed",
                                  "CornerFixed", "TeeFixed", "Watermill", "Screw", "Geyser"};
    const auto i = static_cast<int>(v);
    // The bound is written by hand, so a new kind needs both a table entry and a higher bound: 9
    // gives "Geyser", while 10 gives "Unknown" rather than a read past the table.
    return i >= 0 && i < 10 ? names[i] : "Unknown";
}

const char* EnumNames<aqueduct::LinkTypeEnum>::Name(aqueduct::LinkTypeEnum v) {
    static const char* names[] = {"Regular", "In", "Out"};
    const auto i = static_cast<int>(v);
    return i >= 0 && i < 3 ? names[i] : "Unknown";
}

const char* EnumNames<aqueduct::GameModesEnum>::Name(aqueduct::GameModesEnum v) {
    static const char* names[] = {"Simple", "LimitedSteps", "LimitedWater"};
    const auto i = static_cast<int>(v);
    return i >= 0 && i < 3 ? names[i] : "Unknown";
}

const char* EnumNames<aqueduct::LevelStateEnum>::Name(aqueduct::LevelStateEnum v) {
    static const char* names[] = {"Locked", "Open", "Passed", "OneStar", "TwoStars", "ThreeStars"};
    // The states begin at -2, so the shift makes them indices: Locked becomes 0 and ThreeStars
    // becomes 5.
    const auto i = static_cast<int>(v) + 2;
    return i >= 0 && i < 6 ? names[i] : "Unknown";
}

const char* EnumNames<aqueduct::RotationType>::Name(aqueduct::RotationType v) {
    return v == aqueduct::RotationType::Normal ? "Normal"
           : v == aqueduct::RotationType::Undo ? "Undo"
                                               : "Unknown";
}

}  // namespace engine
