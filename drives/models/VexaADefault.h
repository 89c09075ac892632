#pragma once
// A default text that follows the motor: one text for rotary motors, one for linear
// motors, chosen by the "Motor Type" of the drive's Motor page.

#include "framework/model/TzDefault.h"

class TzAttribute;

class VexaADefault : public TzDefault {
public:
    explicit VexaADefault(TzObject* drive);
    ~VexaADefault() override;

    std::string GetDefault() override;
    // Observes the "Motor Type" of the owner drive's Motor page.
    virtual void AttachToMotorType();
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    TzObject* m_drive;
    TzAttribute* m_motorType = nullptr;
};
