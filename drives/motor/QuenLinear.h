#pragma once
// The linear motor set-up object of a Quen axis (the converter EEPROM and its image, the
// BiSS and hall sensorless angle searches, the direction set-up and the protection
// levels): the set-up object engine with the Quen record. The "Linear Motor Setup" folder
// and the rotary "Hall Sensorless Type" page show it.

#include "drives/motor/TzSetupObject.h"

class QuenLinear final : public TzSetupObject {
public:
    static constexpr int kClassId = -969;

    QuenLinear() : TzSetupObject(setup_object::QuenLinear()) {}
};
