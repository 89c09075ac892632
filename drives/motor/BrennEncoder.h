#pragma once
// The encoder page of a Brenn drive (a child of the drive object): the Brenn row of the
// encoder page engine (its output ratio with the Brenn gear-ratio update manager, the
// encoder options on the drive's composites, the absolute encoder reset and the Program
// Encoder sequence).

#include "drives/motor/TzEncoderPage.h"

class BrennEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -109;

    BrennEncoder() : TzEncoderPage(encoder_page::Brenn()) {}
};
