// RequestServer: the switch request: the reply read into the advertising switches.

// The switch request: its frame task and the reading of the server's reply.
#include "game/services/RequestServer.h"

#include <nlohmann/json.hpp>

#include "engine/core/ShallowJson.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "game/services/AdMessage.h"
#include "game/services/Const.h"

namespace aqueduct {
namespace {

// The switches a reply asks for; unset members leave their switch alone.
struct SwitchValues {
    // Never set to false: a reply whose own status is not 1 leaves it unset, so a reply can turn
    // this switch on but not off.
    std::optional<bool> adShow;
    std::optional<bool> permanentBanner;
    std::optional<bool> forceToExit;
    std::optional<bool> autoVedio;
};

// Reads a member that must be a string holding a decimal integer.
bool ReadStatus(const nlohmann::json& object, const std::string& where, std::optional<int>& out,
                std::string& error) {
    // A missing "status" is no error: the call succeeds and `out` stays empty, which callers tell
    // apart from a status of 0.
    auto it = object.find("status");
    if (it == object.end())
        return true;
    // The type is checked before get<std::string>(), which throws on any other type; so "1" is
    // read, while a bare 1 is refused.
    if (!it->is_string()) {
        error = where + "\"status\" is not a string";
        return false;
    }
    out = AdMessage::ParseDecimal(it->get<std::string>());
    if (!out) {
        error = where + "\"status\" is not an integer";
        return false;
    }
    return true;
}

// Three results for a feature: status "1" sets `out` to true, any other integer sets it to false,
// and a missing feature or status leaves it unset.
bool ReadFeature(const nlohmann::json& data, const char* feature, std::optional<bool>& out,
                 std::string& error) {
    auto it = data.find(feature);
    if (it == data.end())
        return true;
    const std::string where = std::string("data \"") + feature + "\" ";
    if (!it->is_object()) {
        error = where + "is not an object";
        return false;
    }
    std::optional<int> status;
    if (!ReadStatus(*it, where, status, error))
        return false;
    if (status)
        out = *status == 1;
    return true;
}

bool ReadSwitches(const nlohmann::json& reply, SwitchValues& values, std::string& error) {
    std::optional<int> status;
    if (!ReadStatus(reply, "", status, error))
        return false;
    // An empty optional also differs from 1, so a reply without a status stops here too: it
    // succeeds, sets nothing, and its "data" is not even checked.
    if (status != 1)
        return true;
    values.adShow = true;
    auto data = reply.find("data");
    if (data == reply.end() || data->is_null())
        return true;
    if (!data->is_object()) {
        error = "\"data\" is not an object";
        return false;
    }
    // Stops at the first malformed feature; those read before it stay in `values`, which the
    // caller then drops.
    return ReadFeature(*data, "1002", values.permanentBanner, error) &&
           ReadFeature(*data, "1011", values.forceToExit, error) &&
           ReadFeature(*data, "1014", values.autoVedio, error);
}

void Apply(const SwitchValues& values) {
    Const::adShow = values.adShow.value_or(Const::adShow);
    Const::permanent_banner = values.permanentBanner.value_or(Const::permanent_banner);
    Const::forceToExit = values.forceToExit.value_or(Const::forceToExit);
    Const::autoVedio = values.autoVedio.value_or(Const::autoVedio);
}

}  // namespace

// Parses twice, as the body is JSON text wrapped in a JSON string: "{\"status\":\"1\"}" first
// yields {"status":"1"}, which then yields the object.
bool RequestServer::ApplyReply(const std::string& body, std::string& error) {
    bool tooDeep = false;
    auto outer = engine::ShallowJson::Parse(body, tooDeep);
    if (outer.is_discarded() || !outer.is_string()) {
        error = "the reply is not a JSON string";
        return false;
    }
    auto reply = engine::ShallowJson::Parse(outer.get<std::string>(), tooDeep);
    if (reply.is_discarded() || !reply.is_object()) {
        error = tooDeep ? "the reply is " + engine::ShallowJson::TooDeep()
                        : "the reply does not hold a JSON object";
        return false;
    }
    // Gathered here first, so an error in the last feature cannot leave the earlier ones already
    // applied to Const.
    SwitchValues values;
    if (!ReadSwitches(reply, values, error))
        return false;
    Apply(values);
    return true;
}

// `form` is taken by value so that the coroutine keeps its own copy across its waits.
engine::Task RequestServer::Run(Form form) {
    const std::unique_ptr<Pending> pending = Start(form);
    std::optional<Reply> polled;
    // Polls before the first wait, and stops polling once a reply has come, since that reply is
    // moved out below.
    while (!(polled = pending->Poll()))
        co_await engine::NextFrame{};
    const Reply reply = std::move(*polled);
    // Tested before the status, which stays at its default 0 when no HTTP reply came and would be
    // logged as a misleading HTTP status.
    if (reply.transportError) {
        engine::Log::Error(*reply.transportError);
        co_return;
    }
    if (reply.status < 200 || reply.status > 299) {
        engine::Log::Error("Switch request failed: HTTP status " + std::to_string(reply.status));
        co_return;
    }
    engine::Log::Info("===================" + reply.body);
    std::string error;
    if (!ApplyReply(reply.body, error))
        engine::Log::Error("Switch request: " + error);
}

}  // namespace aqueduct
