#pragma once
// Digital-input page of a VexaA drive. Its "AllocInputSignal02" text (parameter 11) holds
// in its first character the input pin of the override function, which the drive reads;
// its four digits are the input functions of 0.11.

#include "framework/model/TzObject.h"
#include "framework/model/TzCompositeAttribute.h"

class VexaADigIn : public TzObject {
public:
    static constexpr int kClassId = -593;

    VexaADigIn();
    void Init() override;

    TzStringAttribute& GetOverrideAllocation() { return m_alloc02; }

private:
    TzCompositeAttribute m_alloc02{GetDevice(), false};
};
