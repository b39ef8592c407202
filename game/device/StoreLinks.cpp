// StoreLinks: reads the release's store-page links from "Resources/StoreLinks.json".

#include "game/device/StoreLinks.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/ShallowJson.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace aqueduct {

// Turns the release's JSON file into a fixed array of links, in the order of the names passed in.
// Load and LoadRatingPages differ only in their name list, from which N is deduced; each call
// reads the file afresh and checks only its own names, so a missing rating page does not cost the
// store links. The result is all or nothing.
template <std::size_t N>
std::optional<std::array<std::string, N>> StoreLinks::Read(
    const engine::Resources& resources, const std::array<const char*, N>& names) {
    auto file = resources.FindFile(kFile);
    if (!file) {
        engine::Log::Error(std::string("Store links ") + kFile + " are missing");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    bool tooDeep = false;
    const auto json = engine::ShallowJson::Parse(in, tooDeep);
    // Both a failed parse and valid JSON of another kind, such as a list, end here; tooDeep only
    // chooses the message.
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("Store links " + file->string() + " are " +
                           (tooDeep ? engine::ShallowJson::TooDeep() : "not a JSON object"));
        return std::nullopt;
    }
    std::array<std::string, N> links;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto link = json.find(names[i]);
        if (link == json.end() || !link->is_string()) {
            engine::Log::Error("Store links " + file->string() + ": \"" + names[i] +
                               "\" must be a text");
            return std::nullopt;
        }
        // The type of link depends on N, so the template keyword is required here.
        links[i] = link->template get<std::string>();
    }
    return links;
}

std::optional<std::array<std::string, 4>> StoreLinks::Load(const engine::Resources& resources) {
    // The order of kStoreNames must match AppStore, whose values index the result: Amazon is 2 in
    // both.
    return Read(resources, kStoreNames);
}

std::optional<std::array<std::string, 2>> StoreLinks::LoadRatingPages(
    const engine::Resources& resources) {
    return Read(resources, kRatingPageNames);
}

}  // namespace aqueduct
