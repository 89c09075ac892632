#pragma once
// The motor page of a Solt drive, and the base of the Brenn one: the motor model
// (parameter 950) that heads the drive's property page, the automatic motor
// identification switch and the motor temperature monitor. After a reset the drive asks it
// to read its motor values again, the model first.

#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"

class SoltMotor : public TzObject {
public:
    static constexpr int kClassId = -143;

    SoltMotor();
    void Init() override;

    // Attaches the page (version 0: no firmware gate) and reads its motor values.
    void AttachToDevice(TzDevice* device, int instance);
    // Re-reads the motor model, then the page's other properties and status values.
    void RefreshFromDrive();

    TzStringAttribute& GetModelAttribute() { return m_model; }
    TzBoolAttribute& GetAutoMotorIden() { return m_autoIden; }
    TzLongAttribute& GetMotorTemperature() { return m_temperature; }

protected:
    // The model's definition, shared by the motor pages of the serial families.
    void DefineModel(const char* value);

private:
    TzStringAttribute m_model{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    TzBoolAttribute m_autoIden{GetDevice(), 2, -1};
    TzLongAttribute m_temperature{GetDevice(), 2};
};
