#pragma once
// The encoder page of a VexaNV drive: the encoder page engine with the VexaNV record
// (installed battery, single turn reset disabled; copies from VexaNV pages only).

#include "drives/motor/TzEncoderPage.h"

class VexaNVEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -1489;

    VexaNVEncoder() : TzEncoderPage(encoder_page::VexaNV()) {}
};
