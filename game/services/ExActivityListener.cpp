// ExActivityListener: the listener the bridge registers with the native advertising layer.

#include "game/services/ExActivityListener.h"

#include "engine/log/Log.h"
#include "game/services/AdsManagerInfo.h"

namespace aqueduct {

void ExActivityListener::onReceive(const std::string& text) {
    engine::Log::Info("==============" + text);
    if (AdsManagerInfo* bridge = AdsManagerInfo::Instance.get())
        bridge->ReceiveJavaMessage(text);
}

}  // namespace aqueduct
