#pragma once
// Keeps the automatic motor identification on while the chosen motor has an intelligent
// encoder ("SRS/SRM" or "SKS/SKM"): entering "Disabled" is then refused.

#include "framework/model/TzValidation.h"

class TzValAutoMotorIden : public TzValidation {
public:
    // The motor's "Encoder" attribute, and the "Auto Motor Iden" choice checked.
    TzValAutoMotorIden(TzAttribute* encoder, TzAttribute* autoMotorIden)
        : m_encoder(encoder), m_autoMotorIden(autoMotorIden)
    {
    }

    bool Test(std::string& message) override;

private:
    TzAttribute* m_encoder;
    TzAttribute* m_autoMotorIden;
};
