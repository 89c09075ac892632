#pragma once
// The encoder page of the Brenn and Pramo drives as far as the drive needs it: the encoder
// output ratio, kept as two counts that the drive stores ("Output Ratio Output Counts" 303,
// "Output Ratio Motor Counts" 304) and shown as one text "Output Ratio" that the family's
// gear-ratio update manager keeps consistent with them.

#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <tuple>

template <int Id, class Manager>
class TzGearEncoderPage : public TzObject {
public:
    static constexpr int kClassId = Id;

    TzGearEncoderPage() { SetClass(Id); }
    void Init() override
    {
        TzObject::Init();
        SetClass(Id);
        m_ratio.SetObject(this);
        m_ratio.Define(-1);
        m_ratio.SetName("Output Ratio");
        m_ratio.SetUnits("Output Counts:Motor Counts");
        m_ratio.SetValue("1:1");
        for (auto [count, id, name] : {std::tuple{&m_outputCounts, 303, "Output Ratio Output Counts"},
                                       std::tuple{&m_motorCounts, 304, "Output Ratio Motor Counts"}}) {
            count->SetObject(this);
            count->Define(id);
            count->SetName(name);
            count->SetInternalValue(1);
        }
        AddProperty(&m_ratio);
        AddProperty(&m_outputCounts);
        AddProperty(&m_motorCounts);
    }

    TzStringAttribute& GetOutputRatio() { return m_ratio; }
    TzUlongAttribute& GetOutputCounts() { return m_outputCounts; }
    TzUlongAttribute& GetMotorCounts() { return m_motorCounts; }

private:
    TzUlongAttribute m_outputCounts{GetDevice(), 4};
    TzUlongAttribute m_motorCounts{GetDevice(), 4};
    TzStringAttribute m_ratio{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    // After the attributes: it goes first.
    Manager m_manager{&m_outputCounts, &m_motorCounts, &m_ratio};
};
