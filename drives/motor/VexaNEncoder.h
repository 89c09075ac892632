#pragma once
// The encoder page of a VexaN drive: the encoder page engine with the VexaN record (the
// single turn reset from firmware 262, the newer names from 276 outside the HBR edition;
// copies from VexaN, VexaA and Brenn pages).

#include "drives/motor/TzEncoderPage.h"

class VexaNEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -548;

    VexaNEncoder() : TzEncoderPage(encoder_page::VexaN()) {}
};
