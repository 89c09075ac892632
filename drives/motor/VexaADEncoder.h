#pragma once
// The encoder page of a VexaAD drive: the encoder page engine with the VexaAD record.

#include "drives/motor/TzEncoderPage.h"

class VexaADEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -1289;

    VexaADEncoder() : TzEncoderPage(encoder_page::VexaAD()) {}
};
