#pragma once
// The digital-output page of a Solt drive: the three output allocation strings "Pr-0.10"
// to "Pr-0.12", the brake delays, the three outputs' functions derived from the strings
// (not stored) and the three output states.

#include "drives/models/SoltIOUpdateMgr.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <array>
#include <memory>

class SoltDigOut final : public TzObject {
public:
    static constexpr int kClassId = -145;
    static constexpr int kOutputs = 3;

    SoltDigOut();
    ~SoltDigOut() override;
    void Init() override;

    // Attaches the page (version 0: no firmware gate).
    void AttachToDevice(TzDevice* device, int instance) { Attach(device, instance, 0); }

    // "Pr-0.10" (0) to "Pr-0.12" (2).
    TzStringAttribute& GetAllocation(int index) { return *m_allocations.at(static_cast<std::size_t>(index)); }
    // Output 1 to 3: the function it shows, and its state.
    TzIndexSelection& GetOutput(int output) { return *m_outputs.at(static_cast<std::size_t>(output - 1)); }
    TzBoolAttribute& GetOutputState(int output) { return *m_states.at(static_cast<std::size_t>(output - 1)); }

private:
    std::array<std::unique_ptr<TzStringAttribute>, kOutputs> m_allocations;
    std::array<std::unique_ptr<TzIndexSelection>, kOutputs> m_outputs;
    std::array<std::unique_ptr<TzBoolAttribute>, kOutputs> m_states;
    TzUlongAttribute m_brakeActive{GetDevice(), 4};
    TzUlongAttribute m_brakeInactive{GetDevice(), 4};
    SoltIOUpdateMgr m_manager; // goes before the attributes it observes
};
