#pragma once
// The service-information page of a Pramo drive: its "Firmware Version" is the drive's
// version text ("VER"), shown in the drive's monitor tree.

#include "drives/service/TzVersionTextPage.h"

class PramoServiceInfo final : public TzVersionTextPage {
public:
    static constexpr int kClassId = -122;

    PramoServiceInfo() : TzVersionTextPage(kClassId, 256) {}
};
