#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace aqueduct {

// The texts exchanged with the native advertising layer: compact JSON objects whose members are
// all strings, in the order they were added.
class AdMessage {
  public:
    // The result of decoding a received text.
    struct Decoded {
        enum class Kind { Nothing, Malformed, Object };
        Kind kind = Kind::Nothing;
        std::string error;  // for Malformed
        nlohmann::ordered_json members = nlohmann::ordered_json::object();
    };

    // {"cmd":"<command>"}
    static std::string Command(int command);
    // The start-up command: {"cmd":"2","exit":"0"}, or "exit" "1" when the game must exit.
    static std::string InitAd(bool forceToExit);
    // {"cmd":"<command>","flag":"<flag>"}
    static std::string Close(int command, const char* flag);

    // Nothing for an empty text or the JSON null; Malformed unless the text is a JSON object
    // whose members are all strings.
    static Decoded Decode(const std::string& text);
    // A decimal 32-bit integer, optionally negative, with nothing else around it.
    static std::optional<int> ParseDecimal(const std::string& text);
    // The command number of a well-formed message, if it has one.
    static std::optional<int> CommandOf(const std::string& text);
};

}  // namespace aqueduct
