#pragma once
// The encoder page of a VexaA drive: the encoder page engine with the VexaA record (the
// single turn reset from firmware 259, the feedback loss monitoring, copies by firmware).

#include "drives/motor/TzEncoderPage.h"

class VexaAEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -589;

    VexaAEncoder() : TzEncoderPage(encoder_page::VexaA()) {}
};
