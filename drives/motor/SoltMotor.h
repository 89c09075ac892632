#pragma once
// The motor page of a Solt drive, and the base of the Brenn one: the motor model
// (parameter 950) that heads the drive's property page, the automatic motor
// identification switch, the motor type, maximum speeds and continuous current the drive's
// units follow, and the motor temperature monitor. After a reset the drive asks it to read
// its motor values again, the model first.

#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <memory>
#include <string>

class TzMotorRS;

class SoltMotor : public TzObject {
public:
    static constexpr int kClassId = -143;

    SoltMotor();
    ~SoltMotor() override;
    void Init() override;

    // Attaches the page (version 0: no firmware gate) and reads its motor values.
    void AttachToDevice(TzDevice* device, int instance);
    // Re-reads the motor model, then the page's other properties and status values.
    void RefreshFromDrive();

    TzStringAttribute& GetModelAttribute() { return m_model; }
    TzBoolAttribute& GetAutoMotorIden() { return m_autoIden; }
    TzLongAttribute& GetMotorTemperature() { return m_temperature; }
    TzIndexSelection& GetMotorType() { return m_motorType; }
    TzUlongAttribute& GetMaxRotarySpeed() { return m_maxRotarySpeed; }
    TzUlongAttribute& GetMaxLinearSpeed() { return m_maxLinearSpeed; }
    TzUlongAttribute& GetContinuousCurrent() { return m_continuousCurrent; }
    // The motor table of the program's motor database, and the criteria by which the page
    // lists its motors (each motor once, through its flux saturation row of index 8).
    TzMotorRS* GetMotorRS();
    std::string GetMotorFilter() const { return m_motorFilter; }

protected:
    // The model's definition, shared by the motor pages of the serial families.
    void DefineModel(const char* value);
    // "Motor Type" (901: "Rotary", "Linear", "Induction"), initially "Rotary".
    void DefineMotorType();
    // The rotary (913, RPM) and linear (918, m/s, shown through the scale) maximum speeds
    // and the continuous current (905, Amps in 1/128 A); not listed here.
    struct LinearSpeed {
        double scale;  // 0: none
        int precision; // -1: the attribute's own
        std::uint32_t internal;
    };
    void DefineRatings(const LinearSpeed& linear);

private:
    TzStringAttribute m_model{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    TzBoolAttribute m_autoIden{GetDevice(), 2, -1};
    TzLongAttribute m_temperature{GetDevice(), 2};
    TzIndexSelection m_motorType{GetDevice()};
    TzUlongAttribute m_maxRotarySpeed{GetDevice(), 4};
    TzUlongAttribute m_maxLinearSpeed{GetDevice(), 4};
    TzUlongAttribute m_continuousCurrent{GetDevice(), 4};
    std::unique_ptr<TzMotorRS> m_motorRS;
    std::string m_motorFilter = "[Motor].[MotorID] = [FluxSaturation].[MotorID] AND [Index] = 8";
};
