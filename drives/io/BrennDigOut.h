#pragma once
// The digital-output page of a Brenn drive: its two brake delays (parameters 508 and 506).

#include "framework/model/TzObject.h"
#include "framework/model/TzUlongAttribute.h"

class BrennDigOut final : public TzObject {
public:
    static constexpr int kClassId = -112;

    BrennDigOut();
    void Init() override;
    // Attaches the page (version 0).
    void AttachOnLine(TzDevice* device, int instance) { Attach(device, instance, 0); }

private:
    TzUlongAttribute m_brakeActive{GetDevice(), 4};
    TzUlongAttribute m_brakeInactive{GetDevice(), 4};
};
