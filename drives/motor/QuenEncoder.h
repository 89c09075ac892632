#pragma once
// The encoder page of a Quen axis: the encoder page engine with the Quen record (every row on
// every firmware, copies from Quen pages, and the output-ratio counts of a VexaA or Brenn
// drive copied in).

#include "drives/motor/TzEncoderPage.h"

class QuenEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -989;

    QuenEncoder() : TzEncoderPage(encoder_page::Quen()) {}
};
