// Yinsi: the privacy-policy button.

#include "game/services/Yinsi.h"

#include "game/services/AdsManagerInfo.h"

namespace aqueduct {

void Yinsi::Click_Yinsi() {
    if (AdsManagerInfo* bridge = AdsManagerInfo::Instance.get())
        bridge->Click_YinSibtn([] {});
}

}  // namespace aqueduct
