#pragma once
#ifndef __EMSCRIPTEN__

#include <array>
#include <cstddef>
#include <string>

#include <httplib.h>

#include "game/services/ReplyBudget.h"

namespace aqueduct {

// One connection of the switch request as cpp-httplib reads and writes it, over plain TCP or
// TLS, with every byte of the reply counted against a ReplyBudget: once the reply passes it,
// reading fails and the library gives up the request. It stands in for the library's own stream
// (through BoundedClient), which counts nothing.
class BoundedReplyStream final : public httplib::Stream {
  public:
    struct Timeouts {
        int readMs = 0;
        int writeMs = 0;
    };

    // `tls` is the connection's TLS session, or null for plain HTTP.
    BoundedReplyStream(socket_t socket, SSL* tls, Timeouts timeouts, ReplyBudget& budget)
        : socket_(socket), tls_(tls), timeouts_(timeouts), budget_(budget) {}

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

  private:
    bool Wait(short events, int timeoutMs) const;
    // One receive into the buffer from the socket or the TLS session: bytes read, 0 at the end,
    // -1 on failure.
    ssize_t Receive();
    ssize_t Send(const char* ptr, size_t size);

    socket_t socket_;
    SSL* tls_;
    Timeouts timeouts_;
    ReplyBudget& budget_;
    // The library reads a reply's lines a byte at a time; they come from here, not one system
    // call each.
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace aqueduct

#endif
