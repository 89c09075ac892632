#pragma once
// The service-information page of a Solt drive: its "Firmware Version" is the drive's
// version text ("VER"), shown in the drive's monitor tree.

#include "drives/service/TzVersionTextPage.h"

class SoltServiceInfo final : public TzVersionTextPage {
public:
    static constexpr int kClassId = -138;

    SoltServiceInfo() : TzVersionTextPage(kClassId, 77) {}
};
