// RequestServer: the switch request.

#include "game/services/RequestServer.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "game/services/AdMessage.h"
#include "game/services/Const.h"

namespace aqueduct {
namespace {

// The switches a reply asks for; unset members leave their switch alone.
struct SwitchValues {
    std::optional<bool> adShow;
    std::optional<bool> permanentBanner;
    std::optional<bool> forceToExit;
    std::optional<bool> autoVedio;
};

// Reads a member that must be a string holding a decimal integer.
bool ReadStatus(const nlohmann::json& object, const std::string& where, std::optional<int>& out,
                std::string& error) {
    auto it = object.find("status");
    if (it == object.end())
        return true;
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

std::chrono::microseconds ToDuration(float seconds) {
    return std::chrono::microseconds(static_cast<long long>(seconds * 1e6f));
}

// "http://host:port/path" as the client's origin ("http://host:port") and the path.
struct Address {
    std::string origin;
    std::string path;
};

std::optional<Address> SplitAddress(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos ||
        (url.substr(0, scheme) != "http" && url.substr(0, scheme) != "https"))
        return std::nullopt;
    const auto pathStart = url.find_first_of("/?#", scheme + 3);
    Address address{url.substr(0, pathStart),
                    pathStart == std::string::npos ? "/" : url.substr(pathStart)};
    if (address.origin.size() == scheme + 3 || address.path.front() != '/')
        return std::nullopt;
    return address;
}

RequestServer::Reply Failed(std::string error) {
    RequestServer::Reply reply;
    reply.transportError = std::move(error);
    return reply;
}

// Stops the client's request in flight when the deadline passes, from a thread of its own
// (a blocking read cannot look at the clock itself).
class Watchdog {
  public:
    Watchdog(httplib::Client& client, std::chrono::steady_clock::time_point deadline)
        : thread_([this, &client, deadline] {
              std::unique_lock lock(mutex_);
              if (!wake_.wait_until(lock, deadline, [this] { return done_; })) {
                  expired_ = true;
                  client.stop();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    bool expired() {
        std::lock_guard lock(mutex_);
        return expired_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool expired_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};

httplib::Request FormRequest(const std::string& path, const RequestServer::Form& form) {
    const httplib::Params fields{{"gameid", std::to_string(form.gameId)},
                                 {"platid", std::to_string(form.platId)},
                                 {"versionnumber", std::to_string(form.versionCode)}};
    httplib::Request request;
    request.method = "POST";
    request.path = path;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.body = httplib::detail::params_to_query_str(fields);
    return request;
}

}  // namespace

RequestServer::Reply RequestServer::Post(const Form& form) {
    const auto address = SplitAddress(form.url);
    if (!address)
        return Failed("Switch request: \"" + form.url + "\" is not an http address");
    httplib::Client client(address->origin);
    const auto timeout = ToDuration(form.timeoutSeconds);
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    httplib::Request request = FormRequest(address->path, form);
    Reply reply;
    bool tooLong = false;
    request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t,
                                   std::uint64_t) {
        tooLong = reply.body.size() + length > form.maxBodyBytes;
        if (!tooLong)
            reply.body.append(data, length);
        return !tooLong;
    };
    Watchdog watchdog(client, std::chrono::steady_clock::now() + ToDuration(form.deadlineSeconds));
    auto result = client.send(request);
    if (tooLong)
        return Failed("Switch request failed: the reply is longer than " +
                      std::to_string(form.maxBodyBytes) + " bytes");
    if (watchdog.expired())
        return Failed("Switch request failed: no whole reply within " +
                      std::to_string(form.deadlineSeconds) + " s");
    if (!result)
        return Failed("Switch request failed: " + httplib::to_string(result.error()));
    reply.status = result->status;
    return reply;
}

bool RequestServer::ApplyReply(const std::string& body, std::string& error) {
    auto outer = nlohmann::json::parse(body, nullptr, false);
    if (outer.is_discarded() || !outer.is_string()) {
        error = "the reply is not a JSON string";
        return false;
    }
    auto reply = nlohmann::json::parse(outer.get<std::string>(), nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        error = "the reply does not hold a JSON object";
        return false;
    }
    SwitchValues values;
    if (!ReadSwitches(reply, values, error))
        return false;
    Apply(values);
    return true;
}

engine::Task RequestServer::Run(Form form) {
    std::promise<Reply> promise;
    auto pending = promise.get_future();
    // The worker owns everything it touches, so stopping this task never waits for it.
    std::thread([form, promise = std::move(promise)]() mutable {
        promise.set_value(Post(form));
    }).detach();
    while (pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await engine::NextFrame{};
    const Reply reply = pending.get();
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
