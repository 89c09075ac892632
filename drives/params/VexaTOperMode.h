#pragma once
// The operation-mode page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; the VexaA object under a VexaT record that has no pages yet.

#include "drives/params/VexaAOperMode.h"

class VexaTOperMode final : public VexaAOperMode {
public:
    static constexpr int kClassId = -699;

    VexaTOperMode() : VexaAOperMode(mode_tables::VexaT()) {}
};
