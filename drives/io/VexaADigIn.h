#pragma once
// Digital-input page of a VexaA drive. Its "AllocInputSignal02" text (parameter 11) holds
// in its first character the input pin of the override function, which the drive reads.

#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"

class VexaADigIn : public TzObject {
public:
    static constexpr int kClassId = -593;

    VexaADigIn();
    void Init() override;

    TzStringAttribute& GetOverrideAllocation() { return m_alloc02; }

private:
    TzStringAttribute m_alloc02{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
};
