#pragma once
// The encoder page of a Pramo drive (a child of the drive object): the Pramo row of the
// encoder page engine (its output ratio with the Pramo gear-ratio update manager, the
// encoder options on the drive's composites, the absolute encoder reset and the Program
// Encoder sequence).

#include "drives/motor/TzEncoderPage.h"

class PramoEncoder final : public TzEncoderPage {
public:
    static constexpr int kClassId = -126;

    PramoEncoder() : TzEncoderPage(encoder_page::Pramo()) {}
};
