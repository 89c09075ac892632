#pragma once
// The motor page of a Pramo drive: the built-in motor model of the maker's catalogue
// (parameter 1) besides the serial drives' motor model (950), the automatic motor
// identification switch and the motor temperature. It shares the Solt motor page's attach
// and re-read (the models first).

#include "drives/motor/SoltMotor.h"
#include "framework/model/TzIndexSelection.h"

class PramoMotor final : public SoltMotor {
public:
    static constexpr int kClassId = -127;

    PramoMotor();
    void Init() override;

    // Attaches the page (version 0) and reads its motor values.
    void AttachOnLine(TzDevice* device, int instance) { AttachToDevice(device, instance); }

    TzIndexSelection& GetCatalogueModel() { return m_catalogueModel; }

private:
    TzIndexSelection m_catalogueModel{GetDevice()};
};
