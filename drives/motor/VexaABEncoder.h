#pragma once
// The encoder page of a VexaAB drive: the encoder page engine with the VexaAB record.

#include "drives/motor/TzEncoderPage.h"

class VexaABEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -889;

    VexaABEncoder() : TzEncoderPage(encoder_page::VexaAB()) {}
};
