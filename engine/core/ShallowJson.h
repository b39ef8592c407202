#pragma once

#include <cstddef>
#include <istream>
#include <iterator>
#include <string>
#include <string_view>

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

    // The value of `text`, or a discarded value when it is not JSON or nests too deeply;
    // `tooDeep` tells which. With `exceptions`, text that is not JSON throws the library's
    // parse_error instead, as Json::parse does. The depth is found by one pass over the text
    // before the parser sees it: the library's parser with a call-back would bound it too, but
    // it looks through the whole of an array each time an object in it ends, which makes a long
    // array of objects (a cloud text of 120,000 chapters) take quadratic time.
    template <class Json = nlohmann::json>
    static Json Parse(std::string_view text, bool& tooDeep, bool exceptions = false) {
        tooDeep = NestsTooDeep(text);
        if (tooDeep)
            return Json(Json::value_t::discarded);
        return Json::parse(text.begin(), text.end(), nullptr, exceptions);
    }

    // The same for a stream, read whole first (the game's files are small).
    template <class Json = nlohmann::json>
    static Json Parse(std::istream& in, bool& tooDeep, bool exceptions = false) {
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        return Parse<Json>(text, tooDeep, exceptions);
    }

    // Whether arrays and objects nest deeper than kMaxDepth anywhere outside strings.
    static bool NestsTooDeep(std::string_view text) {
        std::size_t depth = 0;
        bool inString = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                if (c == '\\')
                    ++i;  // the escaped character is never a quote that ends the string
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++depth > kMaxDepth)
                    return true;
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            }
        }
        return false;
    }

    // What a caller says of text refused as too deep.
    static std::string TooDeep() {
        return "nested deeper than " + std::to_string(kMaxDepth) + " arrays and objects";
    }
};

}  // namespace engine
