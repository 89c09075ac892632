#pragma once
// The black-box recorder page of an Ostrel axis: the recorder under the Ostrel record
// (class -1165, version 256, pretrigger 50 %, the Ostrel channel list).

#include "drives/scope/VexaBlackbox.h"

class OstrelBlackbox final : public VexaBlackbox {
public:
    static constexpr int kClassId = -1165;
    OstrelBlackbox() : VexaBlackbox(vexa_scope::kOstrelBlackbox) {}
};
