/*
 * Replaces the client's per-connection step, so that the library's callback talks to a stream
 * built with the caller's budget and the client's own time-outs. Left out of Emscripten builds.
 */
#pragma once
#ifndef __EMSCRIPTEN__

#include <ctime>
#include <functional>
#include <string>

#include <httplib.h>

#include "game/services/BoundedReplyStream.h"
#include "game/services/ReplyBudget.h"

namespace aqueduct {

// A cpp-httplib client (Base: httplib::ClientImpl for http, httplib::SSLClient for https) whose
// connections read through a BoundedReplyStream.
template <class Base>
class BoundedClient final : public Base {
  public:
    BoundedClient(const std::string& host, int port, ReplyBudget& budget)
        : Base(host, port), budget_(budget) {}

  private:
    bool process_socket(const typename Base::Socket& socket,
                        std::function<bool(httplib::Stream&)> callback) override {
        const BoundedReplyStream::Timeouts timeouts{
            Milliseconds(this->read_timeout_sec_, this->read_timeout_usec_),
            Milliseconds(this->write_timeout_sec_, this->write_timeout_usec_)};
        // The stream lives only for this call, while the budget carries over to the client's next
        // connection.
        BoundedReplyStream stream(socket.sock, socket.ssl, timeouts, budget_);
        return callback(stream);
    }
    // 1 s and 500000 µs give 1500; a remainder below one millisecond is dropped.
    static int Milliseconds(time_t seconds, time_t microseconds) {
        return static_cast<int>(seconds * 1000 + microseconds / 1000);
    }

    // Held by reference, so it must outlive the client.
    ReplyBudget& budget_;
};

}  // namespace aqueduct

#endif
