#pragma once
// The encoder page of a VexaT drive: the encoder page engine with the VexaT record (hidden
// counts with Modbus registers, copies from VexaT pages only).

#include "drives/motor/TzEncoderPage.h"

class VexaTEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -689;

    VexaTEncoder() : TzEncoderPage(encoder_page::VexaT()) {}
};
