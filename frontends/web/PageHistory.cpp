// The browser's back as the game's back key, while the game takes that key.
#include "frontends/web/PageHistory.h"

#include <emscripten/emscripten.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"

// frontends/web/js/history.js
extern "C" void aq_history_hold(int hold);

extern "C" EMSCRIPTEN_KEEPALIVE void aq_history_back() {
    web::PageHistory::Back();
}

namespace web {

PageHistory* PageHistory::current_ = nullptr;

PageHistory::PageHistory(engine::Input& input) : input_(input) {
    current_ = this;
}

PageHistory::~PageHistory() {
    if (current_ == this)
        current_ = nullptr;
    if (holding_)
        aq_history_hold(0);
}

void PageHistory::Update(const engine::Application& app) {
    if (app.gameTakesBackKey == holding_)
        return;
    holding_ = app.gameTakesBackKey;
    aq_history_hold(holding_ ? 1 : 0);
}

// The entry is gone with the browser's step back: the next frame takes one again if the game
// still wants the key after answering it.
void PageHistory::Back() {
    if (!current_)
        return;
    current_->holding_ = false;
    current_->input_.KeyUp(engine::Key::Escape);
}

}  // namespace web
