#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/progress/save/LevelsData.h"

// The cloud text of the chapter list: {"Items":[{"LevelsState":[2,-1],"name":""}]}, members in
// that order, written compactly unless a pretty print is asked for.
class JsonHelper {
  public:
    static std::string ToJson(const std::vector<LevelsData>& list);
    static std::string ToJson(const std::vector<LevelsData>& list, bool prettyPrint);
    // The "Items" list of a cloud text, or nothing with the reason in `error` when the text is
    // not valid JSON or not of this shape (level states must be 32-bit integers).
    static std::optional<std::vector<LevelsData>> FromJson(const std::string& json,
                                                           std::string& error);
};
