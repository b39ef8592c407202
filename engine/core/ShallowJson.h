#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// JSON text from outside the program (files, the cloud, scripts, messages) parsed only when its
// arrays and objects nest no deeper than kMaxDepth. The JSON library reads any depth, but
// printing, copying or comparing a value recurses once per level, so 100,000 nested arrays (a
// few hundred kilobytes) overflow the stack the first time anything walks them. No file or
// message of the game nests more than a handful of levels.
class ShallowJson {
  public:
    static constexpr std::size_t kMaxDepth = 64;

    // The value of `input` (a string or a stream), or a discarded value when it is not JSON or
    // nests too deeply; `tooDeep` tells which. With `exceptions`, text that is not JSON throws
    // the library's parse_error instead, as Json::parse does.
    template <class Json = nlohmann::json, class Input>
    static Json Parse(Input&& input, bool& tooDeep, bool exceptions = false) {
        tooDeep = false;
        // The parser hands every value to this callback with the number of arrays and objects
        // around it; past the limit everything is dropped, so nothing deep is ever built.
        auto bound = [&tooDeep](int depth, typename Json::parse_event_t event, Json&) {
            const bool opens = event == Json::parse_event_t::object_start ||
                               event == Json::parse_event_t::array_start;
            if (opens && static_cast<std::size_t>(depth) >= kMaxDepth)
                tooDeep = true;
            return !tooDeep;
        };
        Json json = Json::parse(std::forward<Input>(input), bound, exceptions);
        return tooDeep ? Json(Json::value_t::discarded) : json;
    }

    // What a caller says of text refused as too deep.
    static std::string TooDeep() {
        return "nested deeper than " + std::to_string(kMaxDepth) + " arrays and objects";
    }
};

}  // namespace engine
