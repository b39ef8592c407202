// The browser's persistent storage for the page's data.
#include "frontends/web/PersistentStorage.h"

#include "engine/app/Application.h"

// frontends/web/js/persist.js
extern "C" {
void aq_persist_query(void (*answer)(void*, int), void* user);
void aq_persist_ask(void (*answer)(void*, int), void* user);
}

namespace web {
namespace {

void Answer(void* user, int kept) {
    static_cast<engine::Application*>(user)->dataKept = kept != 0;
}

}  // namespace

void PersistentStorage::Attach(engine::Application& app) {
    app.keepData = [&app] { aq_persist_ask(&Answer, &app); };
    aq_persist_query(&Answer, &app);
}

}  // namespace web
