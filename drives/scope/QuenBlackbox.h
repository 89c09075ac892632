#pragma once
// The black-box recorder page of a Quen axis: the recorder under the Quen record (class
// -965, version 260, pretrigger 90 % with the default "90", the Quen channel list).

#include "drives/scope/VexaBlackbox.h"

class QuenBlackbox final : public VexaBlackbox {
public:
    static constexpr int kClassId = -965;
    QuenBlackbox() : VexaBlackbox(vexa_scope::kQuenBlackbox) {}
};
