// The game's channel to the page's advertising hook.
#include "frontends/web/PageAdChannel.h"

#include <emscripten/emscripten.h>

// frontends/web/js/page.js
extern "C" void aq_page_ad_command(const char* text);

// Carries texts between the game and the page's script: Send passes a command out, and the
// exported function brings an answer in through the static Answer to the channel registered in
// current_.
extern "C" EMSCRIPTEN_KEEPALIVE void aq_page_ad_answer(const char* text) {
    web::PageAdChannel::Answer(text);
}

namespace web {

PageAdChannel* PageAdChannel::current_ = nullptr;

PageAdChannel::PageAdChannel() {
    current_ = this;
}

PageAdChannel::~PageAdChannel() {
    // A channel created later may have taken over current_, and must stay registered.
    if (current_ == this)
        current_ = nullptr;
}

void PageAdChannel::Send(const std::string& text) {
    aq_page_ad_command(text.c_str());
}

void PageAdChannel::Answer(const char* text) {
    // An answer that comes after the channel is gone is dropped.
    if (current_ && text)
        current_->Deliver(text);
}

}  // namespace web
