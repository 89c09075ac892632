#pragma once
// A default text that follows the motor: one text for rotary motors, one for linear
// motors, chosen by the "Motor Type" of the drive's Motor page; an empty text for another
// motor type and before the default observes one. The network drives' defaults are this
// one too.

#include "framework/model/TzDefault.h"

class VexaADefault : public TzDefault {
public:
    explicit VexaADefault(TzObject* drive);
    ~VexaADefault() override;

    std::string GetDefault() override;
    // Observes the "Motor Type" of the owner VexaA drive's Motor page.
    virtual void AttachToMotorType();

private:
    TzObject* m_drive;
};
