// The switch request's form POST on the desktop: cpp-httplib on a worker thread.
#ifndef __EMSCRIPTEN__

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "game/services/BoundedClient.h"
#include "game/services/ReplyBudget.h"
#include "game/services/RequestServer.h"

namespace aqueduct {
namespace {

// Runs the switch request as one blocking POST on a detached worker thread and hands the reply
// back through a promise and its future. Start builds a ThreadedPost, whose thread calls Post on
// its own copy of the form, while the frame side only calls Poll. Inside Post the address is
// split, the request is built, and a Watchdog thread stops the client once the whole-request
// deadline passes. Failures that Post detects come back as a Reply with transportError set.
std::chrono::microseconds ToDuration(float seconds) {
    return std::chrono::microseconds(static_cast<long long>(seconds * 1e6f));
}

// "http://host:port/path" as its parts: whether it is https, the host (an IPv6 address without
// its brackets), the port (80 or 443 unless given) and the path.
struct Address {
    bool tls = false;
    std::string host;
    int port = 0;
    std::string path;
};

std::optional<int> Port(const std::string& text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || port < 1 ||
        port > 65535)
        return std::nullopt;
    return port;
}

std::optional<Address> SplitAddress(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos ||
        (url.substr(0, scheme) != "http" && url.substr(0, scheme) != "https"))
        return std::nullopt;
    Address address;
    address.tls = url.substr(0, scheme) == "https";
    const auto pathStart = url.find_first_of("/?#", scheme + 3);
    std::string authority = url.substr(scheme + 3, pathStart - (scheme + 3));
    address.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (address.path.front() != '/')
        return std::nullopt;
    // The port follows the last colon, unless that colon is inside an IPv6 address's brackets.
    const auto closing = authority.rfind(']');
    const auto colon = authority.rfind(':');
    std::string port;
    if (colon != std::string::npos && (closing == std::string::npos || colon > closing)) {
        port = authority.substr(colon + 1);
        authority.resize(colon);
    }
    if (authority.size() > 2 && authority.front() == '[' && authority.back() == ']')
        authority = authority.substr(1, authority.size() - 2);
    const auto number = port.empty() ? std::optional<int>(address.tls ? 443 : 80) : Port(port);
    if (authority.empty() || !number)
        return std::nullopt;
    address.host = authority;
    address.port = *number;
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
    Watchdog(httplib::ClientImpl& client, std::chrono::steady_clock::time_point deadline)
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

// The client for the address, its connections counted against `budget`.
std::unique_ptr<httplib::ClientImpl> ClientFor(const Address& address, ReplyBudget& budget) {
    if (address.tls)
        return std::make_unique<BoundedClient<httplib::SSLClient>>(address.host, address.port,
                                                                   budget);
    return std::make_unique<BoundedClient<httplib::ClientImpl>>(address.host, address.port, budget);
}

// The blocking POST, ended by the limits of the reply or the deadline.
RequestServer::Reply Post(const RequestServer::Form& form) {
    const auto address = SplitAddress(form.url);
    if (!address)
        return Failed("Switch request: \"" + form.url + "\" is not an http address");
    // The whole reply may take its head and, with chunk framing, a few times its body.
    ReplyBudget budget(form.maxHeadBytes, form.maxHeadLines,
                       form.maxHeadBytes + 4 * form.maxBodyBytes);
    const std::unique_ptr<httplib::ClientImpl> client = ClientFor(*address, budget);
    const auto timeout = ToDuration(form.timeoutSeconds);
    client->set_connection_timeout(timeout);
    client->set_read_timeout(timeout);
    client->set_write_timeout(timeout);
    httplib::Request request = FormRequest(address->path, form);
    RequestServer::Reply reply;
    bool tooLong = false;
    request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t,
                                   std::uint64_t) {
        tooLong = reply.body.size() + length > form.maxBodyBytes;
        if (!tooLong)
            reply.body.append(data, length);
        return !tooLong;
    };
    Watchdog watchdog(*client, std::chrono::steady_clock::now() + ToDuration(form.deadlineSeconds));
    auto result = client->send(request);
    if (tooLong)
        return Failed("Switch request failed: the reply is longer than " +
                      std::to_string(form.maxBodyBytes) + " bytes");
    if (budget.exceeded())
        return Failed("Switch request failed: " + *budget.exceeded());
    if (watchdog.expired())
        return Failed("Switch request failed: no whole reply within " +
                      std::to_string(form.deadlineSeconds) + " s");
    if (!result)
        return Failed("Switch request failed: " + httplib::to_string(result.error()));
    reply.status = result->status;
    return reply;
}

// The POST on a thread of its own, which owns everything it touches: dropping the pending
// request (its task stopped) never waits for the thread.
class ThreadedPost final : public RequestServer::Pending {
  public:
    explicit ThreadedPost(const RequestServer::Form& form) {
        std::promise<RequestServer::Reply> promise;
        reply_ = promise.get_future();
        // The form is copied because the caller's reference may end before the thread does. A
        // future obtained from a promise does not block when destroyed, so a dropped request just
        // leaves its reply unread.
        std::thread([form, promise = std::move(promise)]() mutable {
            promise.set_value(Post(form));
        }).detach();
    }

    std::optional<RequestServer::Reply> Poll() override {
        if (reply_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return std::nullopt;
        // Taking the reply empties the future, so Poll must not be called again after it has
        // returned one.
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
