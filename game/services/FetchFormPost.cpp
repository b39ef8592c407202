// The switch request's form POST in the browser: the page's own fetch.
#ifdef __EMSCRIPTEN__

#include <emscripten/fetch.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "game/services/RequestServer.h"

namespace aqueduct {
namespace {

// The form fields as a URL-encoded body; the values are decimal numbers and need no escaping.
std::string FormBody(const RequestServer::Form& form) {
    return "gameid=" + std::to_string(form.gameId) + "&platid=" + std::to_string(form.platId) +
           "&versionnumber=" + std::to_string(form.versionCode);
}

class FetchPost final : public RequestServer::Pending {
  public:
    explicit FetchPost(const RequestServer::Form& form)
        : body_(FormBody(form)), maxBodyBytes_(form.maxBodyBytes) {
        static const char* const kHeaders[] = {"Content-Type", "application/x-www-form-urlencoded",
                                               nullptr};
        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strcpy(attributes.requestMethod, "POST");
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attributes.requestHeaders = kHeaders;
        attributes.requestData = body_.data();  // not copied: it lives as long as this
        attributes.requestDataSize = body_.size();
        // The browser's timeout covers the whole request: the deadline, not a single read.
        attributes.timeoutMSecs = static_cast<unsigned long>(form.deadlineSeconds * 1000.0f);
        attributes.userData = this;
        attributes.onsuccess = &FetchPost::Done;
        attributes.onerror = &FetchPost::Done;
        fetch_ = emscripten_fetch(&attributes, form.url.c_str());
        if (!fetch_)
            Fail("Switch request failed: the browser refused to send it");
    }

    // A request still under way is aborted; its error call-back, run by the close, is ignored.
    ~FetchPost() override {
        if (!fetch_)
            return;
        closing_ = true;
        emscripten_fetch_close(fetch_);
    }

    std::optional<RequestServer::Reply> Poll() override { return std::exchange(reply_, {}); }

  private:
    static void Done(emscripten_fetch_t* fetch) {
        auto* self = static_cast<FetchPost*>(fetch->userData);
        if (self->closing_)
            return;
        self->Take(*fetch);
        self->fetch_ = nullptr;
        emscripten_fetch_close(fetch);
    }

    // A status of 0 is the browser's word for "no HTTP reply" (refused, timed out, blocked).
    void Take(const emscripten_fetch_t& fetch) {
        if (fetch.status == 0) {
            const std::string why = fetch.statusText[0] ? std::string(fetch.statusText)
                                                        : "no reply from " + std::string(fetch.url);
            Fail("Switch request failed: " + why);
            return;
        }
        if (static_cast<std::uint64_t>(fetch.numBytes) > maxBodyBytes_) {
            Fail("Switch request failed: the reply is longer than " +
                 std::to_string(maxBodyBytes_) + " bytes");
            return;
        }
        RequestServer::Reply reply;
        reply.status = fetch.status;
        reply.body.assign(fetch.data, static_cast<std::size_t>(fetch.numBytes));
        reply_ = std::move(reply);
    }

    void Fail(std::string error) {
        RequestServer::Reply reply;
        reply.transportError = std::move(error);
        reply_ = std::move(reply);
    }

    std::string body_;
    std::size_t maxBodyBytes_;
    emscripten_fetch_t* fetch_ = nullptr;  // the browser's request, closed once it is done
    bool closing_ = false;
    std::optional<RequestServer::Reply> reply_;
};

}  // namespace

std::unique_ptr<RequestServer::Pending> RequestServer::Start(const Form& form) {
    return std::make_unique<FetchPost>(form);
}

}  // namespace aqueduct

#endif
