#pragma once
// The digital-input page of a Brenn drive: its "AllocInputSignal02" (parameter 11), whose
// first character is the input of the Operation Mode Override function, which the drive reads.

#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"

class BrennDigIn final : public TzObject {
public:
    static constexpr int kClassId = -113;

    BrennDigIn();
    void Init() override;
    // Attaches the page (version 0).
    void AttachOnLine(TzDevice* device, int instance) { Attach(device, instance, 0); }

    TzStringAttribute& GetOverrideAllocation() { return m_alloc02; }

private:
    TzStringAttribute m_alloc02{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
};
