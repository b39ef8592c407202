// The browser's full screen as the game wishes it.
#include "frontends/web/PageFullScreen.h"

#include "engine/app/Application.h"

// frontends/web/js/fullscreen.js
extern "C" {
int aq_fullscreen_news();
void aq_fullscreen_set(int on);
}

namespace web {

void PageFullScreen::Update(engine::Application& app) {
    const int news = aq_fullscreen_news();
    if (news >= 0) {
        asked_ = news == 1;
        app.fullScreen = asked_;
    }
    if (app.fullScreen == asked_)
        return;
    asked_ = app.fullScreen;
    aq_fullscreen_set(asked_ ? 1 : 0);
}

}  // namespace web
