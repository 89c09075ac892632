#pragma once
// The digital-input page of a Solt drive: the five input allocation strings "Pr-0.05" to
// "Pr-0.09" (one character per input function, naming its input), the seven inputs' function
// fields derived from them (not stored) and the seven input states. The drive reads the
// Drive Enable input from "Pr-0.05" and the Operation Mode Override input from "Pr-0.06".

#include "drives/models/SoltInputUpdateMgr.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"

#include <array>
#include <memory>

class SoltDigIn final : public TzObject {
public:
    static constexpr int kClassId = -146;
    static constexpr int kInputs = 7;
    static constexpr int kAllocations = 5;

    SoltDigIn();
    ~SoltDigIn() override;
    void Init() override;

    // Attaches the page (version 0: no firmware gate).
    void AttachToDevice(TzDevice* device, int instance) { Attach(device, instance, 0); }

    // "Pr-0.05" (0) to "Pr-0.09" (4).
    TzStringAttribute& GetAllocation(int index) { return *m_allocations.at(static_cast<std::size_t>(index)); }
    // Input 1 to 7: the functions it carries, and its state.
    TzLongBitField& GetInput(int input) { return *m_inputs.at(static_cast<std::size_t>(input - 1)); }
    TzBoolAttribute& GetInputState(int input) { return *m_states.at(static_cast<std::size_t>(input - 1)); }
    SoltInputUpdateMgr& GetUpdateMgr() { return m_manager; }

private:
    std::array<std::unique_ptr<TzStringAttribute>, kAllocations> m_allocations;
    std::array<std::unique_ptr<TzLongBitField>, kInputs> m_inputs;
    std::array<std::unique_ptr<TzBoolAttribute>, kInputs> m_states;
    SoltInputUpdateMgr m_manager; // goes before the attributes it observes
};
