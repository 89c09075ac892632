#include "drives/io/SoltDigOut.h"

#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzValRangeValidation.h"

#include <string>

namespace {

// The output functions by index; the value is the function's position in the joined
// allocation strings plus 1.
struct FunctionRow {
    std::int32_t value;
    const char* name;
};
constexpr FunctionRow kFunctions[] = {
    {0, "Unassigned"},  {12, "Absolute Position Valid"}, {2, "Brake"},        {8, "Current Limited"},
    {11, "Ready"},      {3, "Up to Speed"},              {7, "Velocity Limited"}, {5, "Warning"},
    {6, "Within Near Window"}, {4, "Within Position Window"}, {1, "Within Speed Window"},
};

constexpr int kStatusWord = drive_param::Id(4, 0x0F);

// A brake delay: drive units of 10 ms, 0 to 1000.
void DefineDelay(TzUlongAttribute& delay, TzObject* page, int id, const char* name, std::uint32_t value)
{
    auto* range = new TzValRangeValidation();
    range->SetMin(0);
    range->SetMax(1000);
    delay.SetRangeValidation(range);
    delay.SetObject(page);
    delay.Define(id);
    delay.SetName(name);
    delay.SetUnits("ms");
    delay.SetInternalValue(value);
    delay.SetScale(0.1);
}

} // namespace

SoltDigOut::SoltDigOut()
{
    SetClass(kClassId);
    for (int i = 0; i < kOutputs; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        m_allocations[slot] = std::make_unique<TzStringAttribute>(GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
        m_outputs[slot] = std::make_unique<TzIndexSelection>(GetDevice());
        m_states[slot] = std::make_unique<TzBoolAttribute>(GetDevice(), 2, i + 8);
    }
}

SoltDigOut::~SoltDigOut() = default;

void SoltDigOut::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    SetVersion(77);
    GetName()->SetValue("Digital Outputs");
    DefineDelay(m_brakeActive, this, 507, "Brake Active Delay", 50);
    DefineDelay(m_brakeInactive, this, 505, "Brake Inactive Delay", 0);
    for (int i = 0; i < kOutputs; ++i) {
        TzStringAttribute& allocation = GetAllocation(i);
        allocation.SetObject(this);
        allocation.Define(10 + i);
        allocation.SetName("Pr-0." + std::to_string(10 + i));
        allocation.SetValue("0000");
        m_manager.AddAllocationString(&allocation);
    }
    for (int n = 1; n <= kOutputs; ++n) {
        TzIndexSelection& output = GetOutput(n);
        output.SetObject(this);
        output.Define(-1);
        output.SetName("Output " + std::to_string(n));
        auto* options = new TzLongOptions(this, 2);
        for (const FunctionRow& function : kFunctions)
            options->Add(function.value, function.name);
        output.SetOptions(options);
        output.SetValue(0);
        for (auto& allocation : m_allocations)
            output.AddRefreshAttribute(allocation.get());
        m_manager.AddFunctionSelection(&output);
        TzBoolAttribute& state = GetOutputState(n);
        state.SetObject(this);
        state.Define(kStatusWord);
        state.SetName(output.GetName() + " State");
        state.SetWritable(false);
        AddStatus(&state);
    }
    for (auto& allocation : m_allocations)
        AddProperty(allocation.get());
    AddProperty(&m_brakeActive);
    AddProperty(&m_brakeInactive);
}
