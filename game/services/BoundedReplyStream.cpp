// BoundedReplyStream: a connection of the switch request, its reply counted as it is read.
#ifndef __EMSCRIPTEN__

#include "game/services/BoundedReplyStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace aqueduct {
namespace {

// The address of a socket's own end or its peer's, as text and port.
template <class GetName>
void AddressOf(socket_t socket, GetName getName, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // Both outputs are reset before the lookup, so a failed getName leaves an empty address and
    // port 0 rather than the caller's old values.
    ip.clear();
    port = 0;
    if (getName(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    // For a family other than IPv4 or IPv6 the zeroed text gives an empty string.
    ip = text;
}

// SSL_read and SSL_write take int lengths. A size of 3000000000 becomes 2147483647, and the
// returned count tells the caller how much was really moved.
int Clamped(size_t size) {
    return static_cast<int>(std::min<size_t>(size, INT_MAX));
}

}  // namespace

bool BoundedReplyStream::Wait(short events, int timeoutMs) const {
    pollfd watched{socket_, events, 0};
    int ready = 0;
    // A signal can interrupt poll before anything happened, so it is called again, with the full
    // timeout anew. A timeout gives 0 and counts as not ready.
    do
        ready = ::poll(&watched, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

bool BoundedReplyStream::is_readable() const {
    // The order matters: bytes already in buffer_ or decrypted inside the TLS session are
    // invisible to poll, which could wait out the whole read timeout although data is at hand.
    return begin_ < end_ || (tls_ && SSL_pending(tls_) > 0) || Wait(POLLIN, timeouts_.readMs);
}

bool BoundedReplyStream::is_writable() const {
    return Wait(POLLOUT, timeouts_.writeMs);
}

ssize_t BoundedReplyStream::read(char* ptr, size_t size) {
    if (budget_.exceeded())
        return -1;
    // The buffer is refilled only once it is used up. If Receive fails or meets the end, begin_
    // and end_ stay equal, so it still counts as empty.
    if (begin_ == end_) {
        if (!is_readable())
            return -1;
        const ssize_t received = Receive();
        if (received <= 0)
            return received;
        begin_ = 0;
        end_ = static_cast<std::size_t>(received);
    }
    // After 300 bytes arrive, a read of size 1 takes one and leaves 299 for the next calls; a read
    // of size 1000 gets 300, not a wait for more.
    const std::size_t count = std::min(size, end_ - begin_);
    // The budget is charged for bytes handed out, not for bytes received, and before the copy, so
    // a refused piece never reaches the caller.
    if (!budget_.Take(buffer_.data() + begin_, count))
        return -1;
    std::memcpy(ptr, buffer_.data() + begin_, count);
    begin_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t BoundedReplyStream::Receive() {
    if (!tls_) {
        ssize_t received = 0;
        do
            received = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
        while (received < 0 && errno == EINTR);
        return received;
    }
    while (true) {
        const int received = SSL_read(tls_, buffer_.data(), Clamped(buffer_.size()));
        if (received > 0)
            return received;
        const int why = SSL_get_error(tls_, received);
        // TLS may have to write in order to read, so the wait follows what the session asks for,
        // each direction with its own timeout.
        const bool again = (why == SSL_ERROR_WANT_READ && Wait(POLLIN, timeouts_.readMs)) ||
                           (why == SSL_ERROR_WANT_WRITE && Wait(POLLOUT, timeouts_.writeMs));
        // Only the peer's orderly TLS close counts as the end of the reply; a timed-out wait or
        // any other error is a failure.
        if (!again)
            return why == SSL_ERROR_ZERO_RETURN ? 0 : -1;
    }
}

ssize_t BoundedReplyStream::write(const char* ptr, size_t size) {
    if (!is_writable())
        return -1;
    return Send(ptr, size);
}

ssize_t BoundedReplyStream::Send(const char* ptr, size_t size) {
    if (!tls_) {
        ssize_t sent = 0;
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
        // SIGPIPE would by default end the process.
        do
            sent = ::send(socket_, ptr, size, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        return sent;
    }
    while (true) {
        // OpenSSL expects an unfinished write to be repeated with the same arguments, so ptr and
        // size stay unchanged through the loop.
        const int sent = SSL_write(tls_, ptr, Clamped(size));
        if (sent > 0)
            return sent;
        const int why = SSL_get_error(tls_, sent);
        const bool again = (why == SSL_ERROR_WANT_WRITE && Wait(POLLOUT, timeouts_.writeMs)) ||
                           (why == SSL_ERROR_WANT_READ && Wait(POLLIN, timeouts_.readMs));
        if (!again)
            return -1;
    }
}

void BoundedReplyStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    AddressOf(socket_, ::getpeername, ip, port);
}

void BoundedReplyStream::get_local_ip_and_port(std::string& ip, int& port) const {
    AddressOf(socket_, ::getsockname, ip, port);
}

}  // namespace aqueduct

#endif
