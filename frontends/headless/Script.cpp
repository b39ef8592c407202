// Script: a JSON array of steps, checked as a whole before anything runs.

#include "frontends/headless/Script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/JsonInteger.h"
#include "engine/core/ShallowJson.h"

namespace aqueduct {
namespace {

// A key as scripts spell it, with the engine's key and whether control is held with it.
struct NamedKey {
    const char* name;
    engine::Key key;
    bool control;
};

// Names match exactly, in lower case. The brackets are second names for the page keys. KeyNames
// lists the table in this order.
constexpr NamedKey kKeys[] = {{"escape", engine::Key::Escape, false},
                              {"u", engine::Key::U, false},
                              {"ctrl+z", engine::Key::Z, true},
                              {"r", engine::Key::R, false},
                              {"h", engine::Key::H, false},
                              {"n", engine::Key::N, false},
                              {"space", engine::Key::Space, false},
                              {"enter", engine::Key::Enter, false},
                              {"left", engine::Key::Left, false},
                              {"right", engine::Key::Right, false},
                              {"up", engine::Key::Up, false},
                              {"down", engine::Key::Down, false},
                              {"f11", engine::Key::F11, false},
                              {"pageup", engine::Key::PageUp, false},
                              {"pagedown", engine::Key::PageDown, false},
                              {"[", engine::Key::PageUp, false},
                              {"]", engine::Key::PageDown, false},
                              {"backspace", engine::Key::Backspace, false}};

// Zero passes too, so {"wait": 0} is a valid step. The type is tested first because get<double>
// throws on a value that is not a number.
bool PositiveNumber(const nlohmann::json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0.0;
}

// Fills in the target and the one field that goes with it. The caller has already set the step's
// kind; on failure `why` holds the reason.
bool ParseTap(const nlohmann::json& tap, ScriptStep& step, std::string& why) {
    // Exactly one member is allowed, so the order of the lookups below cannot change which target
    // is chosen.
    if (!tap.is_object() || tap.size() != 1) {
        why = "\"tap\" takes one of {\"cell\": N}, {\"object\": NAME} or {\"screen\": [x, y]}";
        return false;
    }
    if (auto it = tap.find("cell"); it != tap.end()) {
        // No value and a negative one fail alike; 0 is the lowest index accepted. Whether the
        // board has such a cell is not checked here.
        const auto cell = engine::JsonInteger::Int32(*it);
        if (!cell || *cell < 0) {
            why = "\"cell\" must be a cell index (0 .. 2147483647)";
            return false;
        }
        step.target = ScriptStep::Target::Cell;
        step.cell = *cell;
        return true;
    }
    if (auto it = tap.find("object"); it != tap.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) {
            why = "\"object\" must be an object's name";
            return false;
        }
        step.target = ScriptStep::Target::Object;
        step.object = it->get<std::string>();
        return true;
    }
    if (auto it = tap.find("screen"); it != tap.end()) {
        // Both elements are checked before get<float>, which would throw on a string. Their range
        // is left open.
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            why = "\"screen\" must be [x, y] in pixels from the top left corner";
            return false;
        }
        step.target = ScriptStep::Target::Screen;
        step.screen = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        return true;
    }
    // Reached when the single member has some other name, such as {"button": 1}.
    why = "\"tap\" takes one of \"cell\", \"object\" or \"screen\"";
    return false;
}

// The first key found, in the order wait, waitFor, tap, key, type, quit, decides the kind, and
// unrelated keys are ignored: {"wait": 1, "quit": true} just waits.
bool ParseStep(const nlohmann::json& item, ScriptStep& step, std::string& why) {
    if (!item.is_object()) {
        why = "a step must be an object";
        return false;
    }
    // The step's own JSON is kept in compact form, whichever kind it turns out to be.
    step.text = item.dump();
    if (auto it = item.find("wait"); it != item.end()) {
        if (!PositiveNumber(*it)) {
            why = "\"wait\" must be a number of seconds";
            return false;
        }
        step.kind = ScriptStep::Kind::Wait;
        step.seconds = it->get<double>();
        return true;
    }
    if (auto it = item.find("waitFor"); it != item.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) {
            why = "\"waitFor\" must be an event name";
            return false;
        }
        step.kind = ScriptStep::Kind::WaitFor;
        step.event = it->get<std::string>();
        // Optional: without it the step keeps the timeout that ScriptStep starts with.
        if (auto t = item.find("timeout"); t != item.end()) {
            if (!PositiveNumber(*t)) {
                why = "\"timeout\" must be a number of seconds";
                return false;
            }
            step.timeout = t->get<double>();
        }
        if (auto w = item.find("with"); w != item.end()) {
            if (!w->is_object()) {
                why = "\"with\" must be an object of fields";
                return false;
            }
            // Goes through text to become ordered_json, the type EventStream uses for its lines.
            // The fields arrive in the sorted order of nlohmann::json, not in the order the script
            // wrote them.
            step.with = nlohmann::ordered_json::parse(w->dump());
        }
        return true;
    }
    if (auto it = item.find("tap"); it != item.end()) {
        // Set before the target is parsed; if that fails, Parse gives up the whole script, so the
        // half-filled step is never used.
        step.kind = ScriptStep::Kind::Tap;
        return ParseTap(*it, step, why);
    }
    if (auto it = item.find("key"); it != item.end()) {
        // A value that is not a string counts as an unknown name, so both mistakes get the message
        // listing the valid keys.
        const auto key = it->is_string() ? Script::KeyNamed(it->get<std::string>()) : std::nullopt;
        if (!key) {
            why = "\"key\" must be one of " + Script::KeyNames();
            return false;
        }
        step.kind = ScriptStep::Kind::Key;
        step.key = it->get<std::string>();
        step.keyCode = key->first;
        step.control = key->second;
        return true;
    }
    if (auto it = item.find("type"); it != item.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) {
            why = "\"type\" takes the text to type";
            return false;
        }
        step.kind = ScriptStep::Kind::Type;
        step.typed = it->get<std::string>();
        return true;
    }
    // The presence of the key is enough; its value is not looked at, so {"quit": false} quits as
    // well.
    if (auto it = item.find("quit"); it != item.end()) {
        step.kind = ScriptStep::Kind::Quit;
        return true;
    }
    why = "unknown step (expected wait, waitFor, tap, key, type or quit)";
    return false;
}

}  // namespace

// Gives the key and its control flag: "ctrl+z" yields Z with true, while "z" alone is not in the
// table and yields nothing.
std::optional<std::pair<engine::Key, bool>> Script::KeyNamed(std::string_view name) {
    for (const NamedKey& k : kKeys)
        if (name == k.name)
            return std::make_pair(k.key, k.control);
    return std::nullopt;
}

// Built from the table, so a key added there shows up in the error message by itself. The result
// begins "escape", "u", "ctrl+z", each name in quotes.
std::string Script::KeyNames() {
    std::string names;
    for (const NamedKey& k : kKeys)
        names += (names.empty() ? "\"" : ", \"") + std::string(k.name) + "\"";
    return names;
}

// All or nothing: the first bad step ends the parse and no script is returned. An empty array is
// valid and gives a script without steps.
std::optional<Script> Script::Parse(const nlohmann::json& json, std::string& error) {
    if (!json.is_array()) {
        error = "a script must be a JSON array of steps";
        return std::nullopt;
    }
    Script script;
    for (std::size_t i = 0; i < json.size(); ++i) {
        ScriptStep step;
        std::string why;
        if (!ParseStep(json[i], step, why)) {
            // Steps are counted from 1 for the reader, so a fault at index 0 is reported as "step
            // 1".
            error = "step " + std::to_string(i + 1) + ": " + why;
            return std::nullopt;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script " + path;
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    bool tooDeep = false;
    auto json = engine::ShallowJson::Parse(buffer.str(), tooDeep);
    // A failed parse shows as a discarded value, and tooDeep tells nesting beyond the limit from
    // text that is not JSON.
    if (json.is_discarded()) {
        error =
            "script " + path +
            (tooDeep ? " is " + engine::ShallowJson::TooDeep() : std::string(" is not valid JSON"));
        return std::nullopt;
    }
    // Parse knows nothing of the file, so the path is put in front of its message here: "script
    // a.json: step 2: a step must be an object".
    auto script = Parse(json, error);
    if (!script)
        error = "script " + path + ": " + error;
    return script;
}

}  // namespace aqueduct
