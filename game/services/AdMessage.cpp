// AdMessage: the texts exchanged with the native advertising layer.

#include "game/services/AdMessage.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/ShallowJson.h"

namespace aqueduct {
namespace {

// True for an empty text too, since all_of holds on an empty range. The unsigned char parameter
// keeps bytes above 127 from reaching isspace as negative values, which would be undefined
// behaviour.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::string AdMessage::Command(int command) {
    nlohmann::ordered_json message = nlohmann::ordered_json::object();
    message["cmd"] = std::to_string(command);
    return message.dump();
}

std::string AdMessage::InitAd(bool forceToExit) {
    nlohmann::ordered_json message = nlohmann::ordered_json::object();
    message["cmd"] = std::to_string(2);
    message["exit"] = forceToExit ? "1" : "0";
    return message.dump();
}

std::string AdMessage::Close(int command, const char* flag) {
    nlohmann::ordered_json message = nlohmann::ordered_json::object();
    message["cmd"] = std::to_string(command);
    message["flag"] = flag;
    return message.dump();
}

AdMessage::Decoded AdMessage::Decode(const std::string& text) {
    Decoded result;
    // Blank text is not valid JSON, so without this early return it would be reported as Malformed
    // instead of Nothing.
    if (IsBlank(text))
        return result;
    bool tooDeep = false;
    auto parsed = engine::ShallowJson::Parse<nlohmann::ordered_json>(text, tooDeep);
    if (parsed.is_null())
        return result;
    // Every return from here until the member check has passed reports Malformed, with error
    // saying why.
    result.kind = Decoded::Kind::Malformed;
    if (parsed.is_discarded()) {
        result.error = tooDeep ? engine::ShallowJson::TooDeep() : "not JSON";
        return result;
    }
    if (!parsed.is_object()) {
        result.error = "not a JSON object";
        return result;
    }
    // CommandOf relies on this check: get<std::string>() throws on a member of another type.
    for (auto& [key, value] : parsed.items())
        if (!value.is_string()) {
            result.error = "member \"" + key + "\" is not a string";
            return result;
        }
    result.kind = Decoded::Kind::Object;
    result.members = std::move(parsed);
    return result;
}

std::optional<int> AdMessage::ParseDecimal(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    int value = 0;
    // from_chars accepts a minus sign but no plus sign or leading space, and stops at the first
    // non-digit: "12a" yields 12 with stop at the 'a', so the comparison with end rejects it.
    // Empty text and 2147483648 come back as errors.
    auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// {"cmd":"2","exit":"0"} gives 2, while {"cmd":2} gives nullopt because Decode refuses the numeric
// member.
std::optional<int> AdMessage::CommandOf(const std::string& text) {
    auto decoded = Decode(text);
    if (decoded.kind != Decoded::Kind::Object || !decoded.members.contains("cmd"))
        return std::nullopt;
    return ParseDecimal(decoded.members["cmd"].get<std::string>());
}

}  // namespace aqueduct
