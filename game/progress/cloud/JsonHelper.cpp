// JsonHelper: the cloud text of the chapter list.

#include "game/progress/cloud/JsonHelper.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonInteger.h"
#include "engine/core/ShallowJson.h"

namespace {

using Json = nlohmann::ordered_json;

Json ChapterJson(const LevelsData& chapter) {
    Json entry = Json::object();
    entry["LevelsState"] = chapter.LevelsState;
    entry["name"] = chapter.name;
    return entry;
}

// Each check names the entry it failed on; the first failure wins.
bool ReadChapter(const Json& entry, std::size_t index, LevelsData& chapter, std::string& error) {
    const std::string where = "Items[" + std::to_string(index) + "]";
    if (!entry.is_object()) {
        error = where + " is not an object";
        return false;
    }
    auto levels = entry.find("LevelsState");
    if (levels == entry.end() || !levels->is_array()) {
        error = where + ".LevelsState is missing or not an array";
        return false;
    }
    // Any 32-bit value is kept, as the save file keeps it: a state this version does not know
    // leaves its one level button as it was, and the list is written back unchanged.
    for (const Json& state : *levels) {
        const auto value = engine::JsonInteger::Int32(state);
        if (!value) {
            error = where + ".LevelsState holds " + state.dump() + ", not a 32-bit level state";
            return false;
        }
        chapter.LevelsState.push_back(*value);
    }
    auto name = entry.find("name");
    if (name != entry.end()) {
        if (!name->is_string()) {
            error = where + ".name is not a string";
            return false;
        }
        chapter.name = name->get<std::string>();
    }
    return true;
}

}  // namespace

std::string JsonHelper::ToJson(const std::vector<LevelsData>& list) {
    return ToJson(list, false);
}

std::string JsonHelper::ToJson(const std::vector<LevelsData>& list, bool prettyPrint) {
    Json items = Json::array();
    for (const LevelsData& chapter : list) {
        items.push_back(ChapterJson(chapter));
    }
    Json wrapper = Json::object();
    wrapper["Items"] = std::move(items);
    // Names read from a file may hold bytes that are not UTF-8; they are replaced, not fatal.
    const auto replace = Json::error_handler_t::replace;
    return prettyPrint ? wrapper.dump(4, ' ', false, replace)
                       : wrapper.dump(-1, ' ', false, replace);
}

std::optional<std::vector<LevelsData>> JsonHelper::FromJson(const std::string& json,
                                                            std::string& error) {
    bool tooDeep = false;
    Json wrapper = engine::ShallowJson::Parse<Json>(json, tooDeep);
    if (wrapper.is_discarded()) {
        error = tooDeep ? "cloud text is " + engine::ShallowJson::TooDeep()
                        : "cloud text is not valid JSON";
        return std::nullopt;
    }
    if (!wrapper.is_object() || !wrapper.contains("Items") || !wrapper["Items"].is_array()) {
        error = "cloud text has no \"Items\" array";
        return std::nullopt;
    }
    std::vector<LevelsData> list;
    const Json& items = wrapper["Items"];
    for (std::size_t index = 0; index < items.size(); ++index) {
        LevelsData chapter;
        if (!ReadChapter(items[index], index, chapter, error)) {
            return std::nullopt;
        }
        list.push_back(std::move(chapter));
    }
    return list;
}
