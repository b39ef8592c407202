// The switch request's form POST on the desktop: cpp-httplib on a worker thread.
#ifndef __EMSCRIPTEN__

#include <chrono>
#include <future>
#include <thread>

#include <httplib.h>

#include "game/services/RequestServer.h"

namespace aqueduct {
namespace {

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

// The blocking POST.
RequestServer::Reply Post(const RequestServer::Form& form) {
    const auto address = SplitAddress(form.url);
    if (!address)
        return Failed("Switch request: \"" + form.url + "\" is not an http address");
    httplib::Client client(address->origin);
    const auto timeout = ToDuration(form.timeoutSeconds);
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    const httplib::Params fields{{"gameid", std::to_string(form.gameId)},
                                 {"platid", std::to_string(form.platId)},
                                 {"versionnumber", std::to_string(form.versionCode)}};
    auto result = client.Post(address->path, fields);
    if (!result)
        return Failed("Switch request failed: " + httplib::to_string(result.error()));
    RequestServer::Reply reply;
    reply.status = result->status;
    reply.body = result->body;
    return reply;
}

// The POST on a thread of its own, which owns everything it touches: dropping the pending
// request (its task stopped) never waits for the thread.
class ThreadedPost final : public RequestServer::Pending {
  public:
    explicit ThreadedPost(const RequestServer::Form& form) {
        std::promise<RequestServer::Reply> promise;
        reply_ = promise.get_future();
        std::thread([form, promise = std::move(promise)]() mutable {
            promise.set_value(Post(form));
        }).detach();
    }

    std::optional<RequestServer::Reply> Poll() override {
        if (reply_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return std::nullopt;
        return reply_.get();
    }

  private:
    std::future<RequestServer::Reply> reply_;
};

}  // namespace

std::unique_ptr<RequestServer::Pending> RequestServer::Start(const Form& form) {
    return std::make_unique<ThreadedPost>(form);
}

}  // namespace aqueduct

#endif
