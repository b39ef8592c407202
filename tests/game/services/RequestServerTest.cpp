// Tests of RequestServer: the switch request.

#include "game/services/RequestServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/services/AdsManagerInfo.h"
#include "game/services/Const.h"
#include "game/services/ScriptedAdLayer.h"
#include "support/SelfSignedCert.h"
#include "support/SwitchGuard.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

// Runs the switch request of AdsManagerInfo as a task over real HTTP against small servers in the
// same process, then checks the log and the four switches in Const. A test starts a server, puts
// its address in Const::SERVER_URL, sets the answer and calls RunRequest, which steps the world
// until the task has ended. The servers answer on their own threads, so real time and frame time
// both pass during a request. The servers are locals of the tests, and their destructors stop and
// join those threads.
constexpr const char* kPath = "/s/SwitchingState.aspx";

// The publisher's server on the loopback interface: it answers every switch request with the
// body it is given and remembers the form it received. Given a certificate, it speaks https.
class LoopbackServer {
  public:
    explicit LoopbackServer(const SelfSignedCert* tls = nullptr)
        : server_(tls ? std::make_unique<httplib::SSLServer>(tls->certificate.c_str(),
                                                             tls->privateKey.c_str())
                      : std::make_unique<httplib::Server>()),
          scheme_(tls ? "https" : "http") {
        server_->Post(kPath, [this](const httplib::Request& request, httplib::Response& response) {
            for (int line = 0; line < extraHeaders_; ++line)
                response.set_header("X-Padding-" + std::to_string(line), "0123456789");
            form_ = {request.get_param_value("gameid"), request.get_param_value("platid"),
                     request.get_param_value("versionnumber")};
            contentType_ = request.get_header_value("Content-Type");
            if (hold_)
                hold_->wait_for(std::chrono::seconds(5));
            response.status = status_;
            response.set_content(body_, "text/plain");
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        ReleaseAnswers();
        server_->stop();
        thread_.join();
    }

    std::string url() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + kPath; }
    // Header lines beside the ones every reply has.
    void AddHeaders(int count) { extraHeaders_ = count; }
    void Answer(std::string body, int status = 200) {
        body_ = std::move(body);
        status_ = status;
    }
    // Holds every answer back until ReleaseAnswers or the server goes.
    void HoldAnswers() {
        release_ = std::make_unique<std::promise<void>>();
        hold_ = std::make_unique<std::shared_future<void>>(release_->get_future().share());
    }
    void ReleaseAnswers() {
        if (release_)
            release_->set_value();
        release_.reset();
    }
    const std::vector<std::string>& form() const { return form_; }
    const std::string& contentType() const { return contentType_; }

  private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int extraHeaders_ = 0;
    std::thread thread_;
    int port_ = 0;
    std::string body_;
    int status_ = 200;
    std::vector<std::string> form_;
    std::string contentType_;
    std::unique_ptr<std::promise<void>> release_;
    std::unique_ptr<std::shared_future<void>> hold_;
};

// A loopback port that refuses connections: its socket is bound, so no one else takes the port,
// but never listens.
class ClosedPort {
  public:
    ClosedPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The zeroed address leaves the port at 0, which asks the system to pick a free one.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        // getsockname writes the chosen port back into the same struct. If any of the three calls
        // fails, port_ stays 0, which the test using this class checks before it goes on.
        if (socket_ >= 0 && ::bind(socket_, raw, length) == 0 &&
            ::getsockname(socket_, raw, &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() {
        if (socket_ >= 0)
            ::close(socket_);
    }
    // A copy would close the same descriptor a second time.
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    int port() const { return port_; }

  private:
    int socket_;
    int port_ = 0;
};

// A reply as the publisher's server writes it: a JSON string holding the JSON object.
std::string ServerBody(const nlohmann::json& reply) {
    // The inner dump gives the object's text and the outer one quotes that text as a JSON string:
    // {"status":"1"} goes out as "{\"status\":\"1\"}".
    return nlohmann::json(reply.dump()).dump();
}

class RequestServerTest : public ::testing::Test {
  protected:
    RequestServerTest() {
        engine::ConstructionScope scope;
        auto& object = world.CreateObject("AdsManager");
        bridge = &object.AddComponent<AdsManagerInfo>();
        bridge->nativeLayer = std::make_shared<ScriptedAdLayer>();
        Const::GAME_ID = 1207;
        Const::PLAT_ID = 3;
        Const::VERSION_CODE = 12;
    }
    // Steps frames until the switch request has ended. The reply comes over a real socket, in
    // real time; the minute is only there so that a request that never ends fails the test
    // instead of hanging it, and no test depends on how long a request takes.
    void RunRequest() { RunRequest(bridge->StartTask(bridge->RequestServer())); }
    void RunRequest(const engine::TaskHandle& handle) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (handle.Running() && std::chrono::steady_clock::now() < giveUp) {
            world.Step(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(handle.Running());
    }
    static std::vector<bool> Switches() {
        return {Const::adShow, Const::permanent_banner, Const::forceToExit, Const::autoVedio};
    }

    // Members are destroyed from the last to the first, so the world and its components go before
    // the guard. `bridge` points into the world and doesn't own the component.
    testing::SwitchGuard switches;
    engine::World world;
    AdsManagerInfo* bridge = nullptr;
};

// The top-level status sets adShow, and the entries under "data" set the others: "1002"
// permanent_banner, "1011" forceToExit and "1014" autoVedio. forceToExit starts as true, so its
// "0" has to clear it rather than merely leave it alone.
TEST_F(RequestServerTest, GoodReplySetsTheSwitches) {
    LoopbackServer server;
    Const::SERVER_URL = server.url();
    Const::forceToExit = true;
    const auto body = ServerBody(
        {{"gameid", "1207"},
         {"gamename", "Aqueduct"},
         {"platid", "3"},
         {"platname", "store"},
         {"status", "1"},
         {"data",
          {{"1002", {{"status", "1"}}}, {"1011", {{"status", "0"}}}, {"1014", {{"status", "1"}}}}},
         {"Versionnumber", "12"}});
    server.Answer(body);
    engine::LogCapture log;
    RunRequest();

    EXPECT_EQ(server.form(), (std::vector<std::string>{"1207", "3", "12"}));
    EXPECT_EQ(server.contentType(), "application/x-www-form-urlencoded");
    EXPECT_TRUE(log.Contains("===================" + body));
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(Switches(), (std::vector<bool>{true, true, false, true}));
}

// Only "1014" is in the data, so autoVedio turns on while permanent_banner stays false and
// forceToExit stays true. A missing entry is thus not read as "0".
TEST_F(RequestServerTest, FeaturesTheReplyLeavesOutKeepTheirSwitch) {
    LoopbackServer server;
    Const::SERVER_URL = server.url();
    Const::forceToExit = true;
    server.Answer(ServerBody({{"status", "1"}, {"data", {{"1014", {{"status", "1"}}}}}}));
    RunRequest();
    EXPECT_EQ(Switches(), (std::vector<bool>{true, false, true, true}));
}

// While the server holds its answer the frames go on and the task waits; the answer, once it
// comes, is taken.
TEST_F(RequestServerTest, FramesGoOnWhileTheServerHoldsItsAnswer) {
    LoopbackServer server;
    server.HoldAnswers();
    server.Answer(ServerBody({{"status", "1"}}));
    Const::SERVER_URL = server.url();
    bridge->serverTimeoutSeconds = 60.0f;
    const engine::TaskHandle handle = bridge->StartTask(bridge->RequestServer());
    for (int frame = 0; frame < 30; ++frame)
        world.Step(1 / 60.f);
    EXPECT_TRUE(handle.Running()) << "the answer is held: the frames did not wait for it";
    EXPECT_FALSE(Const::adShow);
    server.ReleaseAnswers();
    RunRequest(handle);
    EXPECT_TRUE(Const::adShow);
}

// A loopback server whose reply body comes from `chunk`, called again and again until it fails.
class StreamingServer {
  public:
    using Chunk = std::function<bool(httplib::DataSink&)>;
    // The callable is copied into the handler and again into the content provider, so the caller's
    // own copy need not outlive the constructor. A false result from it ends the reply.
    explicit StreamingServer(Chunk chunk) {
        server_.Post(kPath, [chunk](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "text/plain",
                [chunk](std::size_t, httplib::DataSink& sink) { return chunk(sink); });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        listener_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // stop() comes first because join() waits for the listening loop to return.
    ~StreamingServer() {
        server_.stop();
        listener_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + kPath; }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread listener_;
};

// A server that fails the switch request, started for one case; `start` answers its address and
// what keeps it running.
struct FailingServer {
    const char* name;
    std::function<std::shared_ptr<void>(std::string& url)> start;
    const char* logged;  // the error the request ends with
    bool replyLogged;    // whether an HTTP reply came back, its body logged as it is
    float timeoutSeconds = 10.0f;
    float deadlineSeconds = 20.0f;
};

// A loopback server answering every request with `body` and `status`.
std::function<std::shared_ptr<void>(std::string&)> Answering(std::string body, int status = 200) {
    return [body, status](std::string& url) {
        auto server = std::make_shared<LoopbackServer>();
        server->Answer(body, status);
        url = server->url();
        return std::shared_ptr<void>(server);
    };
}

std::function<std::shared_ptr<void>(std::string&)> Streaming(StreamingServer::Chunk chunk) {
    return [chunk](std::string& url) {
        auto server = std::make_shared<StreamingServer>(chunk);
        url = server->url();
        return std::shared_ptr<void>(server);
    };
}

void PrintTo(const FailingServer& c, std::ostream* os) {
    *os << c.name;
}

class RequestServerFailure : public RequestServerTest,
                             public ::testing::WithParamInterface<FailingServer> {};

TEST_P(RequestServerFailure, EndsWithAnErrorAndChangesNoSwitch) {
    const FailingServer& c = GetParam();
    std::string url;
    const std::shared_ptr<void> server = c.start(url);
    testing::SwitchGuard::Set(false, true, false, false);
    engine::LogCapture log;
    RunRequest(bridge->StartTask(RequestServer::Run({.url = url,
                                                     .gameId = Const::GAME_ID,
                                                     .platId = Const::PLAT_ID,
                                                     .versionCode = Const::VERSION_CODE,
                                                     .timeoutSeconds = c.timeoutSeconds,
                                                     .deadlineSeconds = c.deadlineSeconds})));
    EXPECT_TRUE(log.Contains(c.logged, true)) << c.logged;
    EXPECT_EQ(log.Contains("==================="), c.replyLogged);
    EXPECT_EQ(Switches(), (std::vector<bool>{false, true, false, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, RequestServerFailure,
    ::testing::Values(
        FailingServer{"AnObjectInsteadOfAString", Answering(R"({"status":"1"})"),
                      "not a JSON string", true},
        FailingServer{"NotJson", Answering("<html>busy</html>"), "not a JSON string", true},
        FailingServer{"AStringWithoutAnObject", Answering(ServerBody("just text")),
                      "does not hold a JSON object", true},
        FailingServer{"ANumericStatus", Answering(ServerBody({{"status", 1}})),
                      "\"status\" is not a string", true},
        FailingServer{
            "ANumericFeatureStatus",
            Answering(ServerBody({{"status", "1"}, {"data", {{"1002", {{"status", 1}}}}}})),
            "data \"1002\" \"status\" is not a string", true},
        FailingServer{"AStatusThatIsNoNumber", Answering(ServerBody({{"status", "yes"}})),
                      "\"status\" is not an integer", true},
        FailingServer{"AServerError", Answering(ServerBody({{"status", "1"}}), 500),
                      "HTTP status 500", false},
        // A loopback port whose socket is bound, so that no one else takes it, but never listens.
        FailingServer{"AClosedPort",
                      [](std::string& url) {
                          auto closed = std::make_shared<ClosedPort>();
                          // No port bound: no address, and the request fails otherwise.
                          if (closed->port() > 0)
                              url = "http://127.0.0.1:" + std::to_string(closed->port()) + kPath;
                          return std::shared_ptr<void>(closed);
                      },
                      "Switch request failed: ", false},
        // A server that never answers: the request times out.
        FailingServer{"ASilentServer",
                      [](std::string& url) {
                          auto server = std::make_shared<LoopbackServer>();
                          server->HoldAnswers();
                          server->Answer(ServerBody({{"status", "1"}}));
                          url = server->url();
                          return std::shared_ptr<void>(server);
                      },
                      "Switch request failed: ", false, 0.2f, 0.4f},
        // A reply that never ends is cut off at the body limit (it used to grow the process by
        // gigabytes).
        FailingServer{"AnEndlessReply", Streaming([](httplib::DataSink& sink) {
                          const std::string chunk(16384, '"');
                          return sink.write(chunk.data(), chunk.size());
                      }),
                      "the reply is longer than 65536 bytes", false},
        // A byte every 0.1 s never lets a read time out (a read may wait a minute here); the
        // request as a whole ends at its deadline.
        FailingServer{"ATricklingServer", Streaming([](httplib::DataSink& sink) {
                          std::this_thread::sleep_for(std::chrono::milliseconds(100));
                          return sink.write("\"", 1);
                      }),
                      "no whole reply within", false, 60.0f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// A server on the loopback interface that answers the first connection with `first` and then
// `more` again and again, 16 KB a millisecond, until the client hangs up.
class EndlessHeadServer {
  public:
    EndlessHeadServer(std::string first, const std::string& more) : first_(std::move(first)) {
        while (block_.size() < 16384)
            block_ += more;
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if (::bind(listener_, raw, length) == 0 && ::listen(listener_, 1) == 0 &&
            ::getsockname(listener_, raw, &length) == 0)
            port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~EndlessHeadServer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    EndlessHeadServer(const EndlessHeadServer&) = delete;
    EndlessHeadServer& operator=(const EndlessHeadServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + kPath; }

  private:
    void Serve() {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0)
            return;
        char request[4096];
        (void)::recv(connection, request, sizeof request, 0);
        bool open = ::send(connection, first_.data(), first_.size(), MSG_NOSIGNAL) >= 0;
        while (open) {
            open = ::send(connection, block_.data(), block_.size(), MSG_NOSIGNAL) > 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::close(connection);
    }

    std::string first_;
    std::string block_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// A server whose head never ends used to grow the process until the deadline (400 MB of header
// lines took 839 MB); the request now ends when the head passes its limit, well before.
TEST_F(RequestServerTest, AHeadThatNeverEndsIsCutOffAtItsLimit) {
    const std::string status = "HTTP/1.1 200 OK\r\n";
    const struct {
        const char* name;
        std::string first;
        std::string more;
        const char* logged;
    } cases[] = {
        {"header lines", status, "X-Padding: 0123456789\r\n",
         "the reply's head has more than 100 lines"},
        {"one header line", status + "X-Padding: ", "0123456789abcdef",
         "the reply's head passes 16384 bytes"},
        {"interim heads", "", "HTTP/1.1 100 Continue\r\n\r\n",
         "the reply's head passes 16384 bytes"},
    };
    for (const auto& c : cases) {
        EndlessHeadServer server(c.first, c.more);
        Const::SERVER_URL = server.url();
        bridge->serverTimeoutSeconds = 0.5f;  // the deadline is twice that
        engine::LogCapture log;
        RunRequest();
        EXPECT_TRUE(log.Contains("Switch request failed: " + std::string(c.logged), true))
            << c.name;
        EXPECT_FALSE(Const::adShow) << c.name;
    }
}

// The https reply comes through the same bounded reading: a good one sets the switches, one
// with a head of more lines than any server sends changes nothing.
TEST_F(RequestServerTest, AnHttpsReplyIsReadAndItsHeadIsBounded) {
    const auto folder = testing_support::TempFolder("loopback-tls");
    const SelfSignedCert cert = SelfSignedCert::WriteInto(folder);
    ASSERT_FALSE(cert.certificate.empty());
    ::setenv("SSL_CERT_FILE", cert.certificate.c_str(), 1);
    const struct {
        int extraHeaders;
        std::vector<bool> switches;
        const char* logged;
    } cases[] = {
        {10, {true, true, false, false}, "==================="},
        {150, {false, false, false, false}, "the reply's head has more than 100 lines"},
    };
    for (const auto& c : cases) {
        LoopbackServer server(&cert);
        server.Answer(ServerBody({{"status", "1"}, {"data", {{"1002", {{"status", "1"}}}}}}));
        server.AddHeaders(c.extraHeaders);
        Const::SERVER_URL = server.url();
        testing::SwitchGuard::Set(false, false, false, false);
        engine::LogCapture log;
        RunRequest();
        EXPECT_TRUE(log.Contains(c.logged)) << c.extraHeaders;
        EXPECT_EQ(Switches(), c.switches) << c.extraHeaders;
    }
    ::unsetenv("SSL_CERT_FILE");
}

// The fixture sets the three numbers but no SERVER_URL. The task has to end inside StartTask
// itself: no frame is stepped before the handle is checked.
TEST_F(RequestServerTest, MissingReleaseSettingsSendNothing) {
    engine::LogCapture log;
    auto handle = bridge->StartTask(bridge->RequestServer());
    EXPECT_FALSE(handle.Running());
    EXPECT_TRUE(log.Contains("release settings unusable", true));
}

}  // namespace
}  // namespace aqueduct
