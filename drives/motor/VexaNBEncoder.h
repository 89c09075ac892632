#pragma once
// The encoder page of a VexaNB drive: the encoder page engine with the VexaNB record
// (copies from VexaNB pages only).

#include "drives/motor/TzEncoderPage.h"

class VexaNBEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -848;

    VexaNBEncoder() : TzEncoderPage(encoder_page::VexaNB()) {}
};
