#include "drives/io/TzSerialIOPage.h"

#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/VexaAnalogIOUpdateMgr.h"
#include "drives/tuning/TzTuningRecord.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzValRangeValidation.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kStatusWord = drive_param::Id(4, 0x0F);

void DefineDelay(TzUlongAttribute& delay, TzObject* page, int id, const char* name, std::uint32_t value,
                 const serial_io::Delays& delays)
{
    auto* range = new TzValRangeValidation();
    range->SetMin(0);
    range->SetMax(delays.max);
    delay.SetRangeValidation(range);
    delay.SetObject(page);
    delay.Define(id);
    delay.SetName(name);
    delay.SetUnits("ms");
    delay.SetInternalValue(value);
    delay.SetScale(delays.scale);
}

} // namespace

TzSerialIOPage::TzSerialIOPage(const serial_io::Page& record, VexaAnalogIOUpdateMgr& manager)
    : m_record(record), m_manager(manager)
{
    SetClass(record.classId);
    for (std::size_t i = 0; i < record.allocations.size(); ++i)
        m_allocations.push_back(
            std::make_unique<TzStringAttribute>(GetDevice(), 0, TzStringAttribute::NoPadding, ' '));
    for (int bit : record.stateBits)
        m_states.push_back(std::make_unique<TzBoolAttribute>(GetDevice(), record.stateSize, bit));
}

TzSerialIOPage::~TzSerialIOPage() = default;

void TzSerialIOPage::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    SetVersion(m_record.version);
    GetName()->SetValue(m_record.name, TzValueOrigin::Own);
    if (const serial_io::Delays* delays = m_record.delays) {
        DefineDelay(m_brakeActive, this, delays->activeId, "Brake Active Delay", delays->activeValue, *delays);
        DefineDelay(m_brakeInactive, this, delays->inactiveId, "Brake Inactive Delay", 0, *delays);
    }
    for (std::size_t i = 0; i < m_allocations.size(); ++i) {
        TzStringAttribute& allocation = *m_allocations[i];
        const serial_io::Allocation& row = m_record.allocations[i];
        allocation.SetObject(this);
        allocation.Define(row.id);
        allocation.SetName(row.name);
        allocation.SetValue(row.value, TzValueOrigin::Own);
        m_manager.AddAllocationString(&allocation, row.pattern);
    }
    for (int n = 1; n <= GetPinCount(); ++n) {
        TzAttribute& pin = DefinePin(n);
        for (auto& allocation : m_allocations)
            pin.AddRefreshAttribute(allocation.get());
        TzBoolAttribute& state = GetState(n);
        state.SetObject(this);
        state.Define(kStatusWord);
        state.SetName(pin.GetName() + " State");
        state.SetWritable(false);
        AddStatus(&state);
    }
    for (const serial_io::Factory& factory : m_record.factory)
        SetFactory(factory);
    for (auto& allocation : m_allocations)
        AddProperty(allocation.get());
    if (m_record.delays) {
        AddProperty(&m_brakeActive);
        AddProperty(&m_brakeInactive);
    }
}

void TzSerialIOPage::TakeAllocations(TzSerialIOPage& from)
{
    from.Refresh();
    for (int k = 0; k < from.GetAllocationCount() && k < GetAllocationCount(); ++k)
        GetAllocation(k).SetAsString(from.GetAllocation(k).GetAsString(), TzValueOrigin::Held);
    if (HasBrakeDelays() && from.HasBrakeDelays()) {
        m_brakeActive.SetAsString(from.m_brakeActive.GetAsString(), TzValueOrigin::Held);
        m_brakeInactive.SetAsString(from.m_brakeInactive.GetAsString(), TzValueOrigin::Held);
    }
}

// ---- inputs with bit fields -----------------------------------------------------------

TzBitFieldInputPage::TzBitFieldInputPage(const serial_io::Page& record, VexaAnalogIOUpdateMgr& manager)
    : TzSerialIOPage(record, manager)
{
    for (std::size_t i = 0; i < record.stateBits.size(); ++i)
        m_inputs.push_back(
            std::make_unique<TzLongBitField>(GetDevice(), static_cast<int>(record.functions.size()), 4));
}

TzAttribute& TzBitFieldInputPage::DefinePin(int n)
{
    TzLongBitField& input = GetInput(n);
    input.SetObject(this);
    input.Define(-1);
    input.SetName(std::string(m_record.pinWord) + " " + std::to_string(n));
    for (const serial_io::Function& function : m_record.functions)
        input.Add(function.value, function.name);
    input.SetValue(0, TzValueOrigin::Own);
    m_manager.AddFunctionAttribute(&input);
    return input;
}

void TzBitFieldInputPage::SetFactory(const serial_io::Factory& factory)
{
    GetInput(factory.pin).SetValue(factory.value, TzValueOrigin::Own);
}

// ---- one choice per pin -----------------------------------------------------------------

TzPinChoicePage::TzPinChoicePage(const serial_io::Page& record, VexaAnalogIOUpdateMgr& manager)
    : TzSerialIOPage(record, manager), m_functionCount(record.functions.size())
{
    for (std::size_t i = 0; i < record.stateBits.size(); ++i)
        m_pins.push_back(std::make_unique<TzIndexSelection>(GetDevice()));
}

TzAttribute& TzPinChoicePage::DefinePin(int n)
{
    TzIndexSelection& pin = GetPin(n);
    pin.SetObject(this);
    pin.Define(-1);
    pin.SetName(std::string(m_record.pinWord) + " " + std::to_string(n));
    pin.SetOptions(MakeOptions());
    pin.SetValue(0, TzValueOrigin::Own);
    m_manager.AddFunctionAttribute(&pin);
    return pin;
}

void TzPinChoicePage::SetFactory(const serial_io::Factory& factory)
{
    TzIndexSelection& pin = GetPin(factory.pin);
    pin.SetValue(factory.value, TzValueOrigin::Own);
    if (m_record.clearFactoryDefaults)
        pin.SetDefaultValue("");
}

TzOptions* TzPinChoicePage::MakeOptions()
{
    auto* options = new TzLongOptions(this, 2);
    const bool tarsk = tuning::IsTarsk();
    for (const serial_io::Function& function : m_record.functions.first(m_functionCount))
        if (!function.tarskOnly || tarsk)
            options->Add(function.value, function.name);
    return options;
}

void TzPinChoicePage::KeepFunctions(std::size_t count)
{
    count = std::min(count, m_record.functions.size());
    if (count == m_functionCount)
        return;
    m_functionCount = count;
    for (auto& pin : m_pins)
        pin->SetOptions(MakeOptions());
    m_manager.ReadTexts();
}
