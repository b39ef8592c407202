#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace aqueduct {

// The switch request: asks the publisher's server which advertising features are on for this
// game, platform and build, and writes the answer into the switches of Const. The request goes
// out without blocking (a worker thread on the desktop, the browser's fetch in the page); the
// frame task only looks for the reply once per frame and never holds up the frame loop.
class RequestServer {
  public:
    struct Form {
        std::string url;  // scheme, host, optional port and path
        int gameId = 0;
        int platId = 0;
        int versionCode = 0;
        float timeoutSeconds = 10.0f;  // for connecting, and for each read and write
        // For the whole request: a server that trickles its reply a byte at a time never
        // reaches the timeout of a single read.
        float deadlineSeconds = 20.0f;
        // A switch reply is a few hundred bytes; a longer body is cut off and refused.
        std::size_t maxBodyBytes = std::size_t{64} << 10;
        // Its head (status line and headers) is a dozen lines; a longer one is cut off too, as
        // is a single header line that never ends.
        std::size_t maxHeadBytes = std::size_t{16} << 10;
        std::size_t maxHeadLines = 100;
    };
    struct Reply {
        std::optional<std::string> transportError;  // set when no HTTP reply came back
        int status = 0;
        std::string body;
    };

    // A form POST under way.
    class Pending {
      public:
        virtual ~Pending() = default;
        // The reply once it has come, nothing while the request is still under way.
        virtual std::optional<Reply> Poll() = 0;
    };

    // The frame task: posts the form and applies the reply; every failure ends it with an error
    // line in the log and leaves the switches as they were.
    static engine::Task Run(Form form);
    // Sends the HTTP form POST ("gameid", "platid", "versionnumber") and returns at once. The
    // reply ends with a transport error when its body passes maxBodyBytes, its head
    // maxHeadBytes or maxHeadLines, or the deadline passes.
    static std::unique_ptr<Pending> Start(const Form& form);
    // Decodes a reply body (a JSON string holding a JSON object) and sets the switches it names.
    // A malformed body changes no switch and returns false with the reason.
    static bool ApplyReply(const std::string& body, std::string& error);
};

}  // namespace aqueduct
