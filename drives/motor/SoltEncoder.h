#pragma once
// The encoder page of a Solt drive (a child of the drive object): the Solt row of the
// encoder page engine (its output ratio with the Solt gear-ratio update manager, the
// encoder options on the drive's composites, the absolute encoder reset and the Program
// Encoder sequence).

#include "drives/motor/TzEncoderPage.h"

class SoltEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -142;

    SoltEncoder() : TzEncoderPage(encoder_page::Solt()) {}
};
