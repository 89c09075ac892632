#include "drives/io/SoltDigIn.h"

#include "drives/models/DriveParameterBuilder.h"

#include <string>

namespace {

struct AllocationRow {
    int id;
    const char* name;
    const char* value;
    const char* pattern; // what a position takes when its input gives the function up
};
constexpr AllocationRow kAllocationRows[] = {
    {.id = 5, .name = "Pr-0.05", .value = "0881", .pattern = "0888"},
    {.id = 6, .name = "Pr-0.06", .value = "0000", .pattern = "0000"},
    {.id = 7, .name = "Pr-0.07", .value = "0000", .pattern = "0000"},
    {.id = 8, .name = "Pr-0.08", .value = "0000", .pattern = "0000"},
    {.id = 9, .name = "Pr-0.09", .value = "0000", .pattern = "0000"},
};

// The input functions by code (2 to the power of their position in the joined strings), in
// the order of the check list.
struct FunctionRow {
    std::int32_t code;
    const char* name;
};
constexpr FunctionRow kFunctions[] = {
    {0, "Unassigned"},
    {8192, "Alternate Gain Select"},
    {64, "Current Limit - Negative"},
    {32, "Current Limit - Positive"},
    {8, "Drive Enable"},
    {128, "Fault Reset"},
    {1, "Integrator Inhibit"},
    {16, "Operation Mode Override"},
    {2, "Overtravel - Negative"},
    {4, "Overtravel - Positive"},
    {16384, "Pause Follower"},
    {524288, "Position Strobe"},
    {2048, "Preset Direction"},
    {1024, "Preset Select 1"},
    {512, "Preset Select 2"},
    {256, "Preset Select 3"},
    {4096, "Reset Multiturn Data"},
    {32768, "Zero Speed Clamp Enable"},
};

constexpr int kStatusWord = drive_param::Id(4, 0x0F);

} // namespace

SoltDigIn::SoltDigIn()
{
    SetClass(kClassId);
    for (auto& allocation : m_allocations)
        allocation = std::make_unique<TzStringAttribute>(GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
    for (int i = 0; i < kInputs; ++i) {
        m_inputs[static_cast<std::size_t>(i)] =
            std::make_unique<TzLongBitField>(GetDevice(), static_cast<int>(std::size(kFunctions)), 4);
        m_states[static_cast<std::size_t>(i)] = std::make_unique<TzBoolAttribute>(GetDevice(), 2, i);
    }
}

SoltDigIn::~SoltDigIn() = default;

void SoltDigIn::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    SetVersion(77);
    GetName()->SetValue("Digital Inputs");
    for (std::size_t i = 0; i < m_allocations.size(); ++i) {
        TzStringAttribute& allocation = *m_allocations[i];
        allocation.SetObject(this);
        allocation.Define(kAllocationRows[i].id);
        allocation.SetName(kAllocationRows[i].name);
        allocation.SetValue(kAllocationRows[i].value);
    }
    for (std::size_t i = 0; i < m_allocations.size(); ++i)
        m_manager.AddAllocationString(m_allocations[i].get(), kAllocationRows[i].pattern);
    for (int n = 1; n <= kInputs; ++n) {
        TzLongBitField& input = GetInput(n);
        input.SetObject(this);
        input.Define(-1);
        input.SetName("Input " + std::to_string(n));
        for (const FunctionRow& function : kFunctions)
            input.Add(function.code, function.name);
        input.SetValue(0);
        for (auto& allocation : m_allocations)
            input.AddRefreshAttribute(allocation.get());
        m_manager.AddFunctionAttribute(&input);
        TzBoolAttribute& state = GetInputState(n);
        state.SetObject(this);
        state.Define(kStatusWord);
        state.SetName(input.GetName() + " State");
        state.SetWritable(false);
        AddStatus(&state);
    }
    // Drive Enable on input 1, as the allocation text already says.
    GetInput(1).SetValue(8);
    for (auto& allocation : m_allocations)
        AddProperty(allocation.get());
}
