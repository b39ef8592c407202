// Yinsi: the privacy-policy button.

#include "game/services/Yinsi.h"

#include "engine/core/GameObject.h"
#include "game/services/AdsManagerInfo.h"

namespace aqueduct {

// Reaches the native layer through the shared AdsManagerInfo instance: without one the button's
// object is deactivated on the first frame, and a click does nothing.
void Yinsi::OnFirstFrame() {
    const AdsManagerInfo* bridge = AdsManagerInfo::Instance.get();
    if (!bridge || !bridge->CanShowPrivacyPolicy())
        gameObject().SetActive(false);
}

void Yinsi::Click_Yinsi() {
    if (AdsManagerInfo* bridge = AdsManagerInfo::Instance.get())
        bridge->Click_YinSibtn([] {});
}

}  // namespace aqueduct
