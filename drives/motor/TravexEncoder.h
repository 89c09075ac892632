#pragma once
// The encoder page of a Travex drive: the encoder page engine with the Travex record (the two
// output-ratio counts as its only properties, the single turn reset from firmware 276, copies
// of the counts from Travex pages and from a VexaA or Brenn drive).

#include "drives/motor/TzEncoderPage.h"

class TravexEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -786;

    TravexEncoder() : TzEncoderPage(encoder_page::Travex()) {}
};
