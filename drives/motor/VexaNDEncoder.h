#pragma once
// The encoder page of a VexaND drive: the encoder page engine with the VexaND record
// (copies from VexaND pages, and the output-ratio counts of a VexaA or Brenn drive copied in).

#include "drives/motor/TzEncoderPage.h"

class VexaNDEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -1248;

    VexaNDEncoder() : TzEncoderPage(encoder_page::VexaND()) {}
};
