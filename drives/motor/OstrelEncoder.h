#pragma once
// The encoder page of an Ostrel axis: the encoder page engine with the Ostrel record (every
// row on every firmware, copies from Ostrel pages, and the output-ratio counts of a VexaA or
// Brenn drive copied in).

#include "drives/motor/TzEncoderPage.h"

class OstrelEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -1189;

    OstrelEncoder() : TzEncoderPage(encoder_page::Ostrel()) {}
};
