#pragma once
// The fully closed system object of a VexaAD drive: the set-up object engine with the fully
// closed record (load-side encoder, conversion ratio, protection, the converter EEPROM
// image read with "CRF" and written with "CWF01" to "CWF03").

#include "drives/motor/TzSetupObject.h"

class VexaADFullyClosed final : public TzSetupObject {
public:
    static constexpr int kClassId = -1199;

    VexaADFullyClosed() : TzSetupObject(setup_object::VexaADFullyClosed()) {}
};
