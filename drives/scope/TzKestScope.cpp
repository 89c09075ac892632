/*
 * Sets up the scope's capture settings as drive parameters and hands them to the ParameterScope
 * base, which is given each channel through BindChannel and the sweep and trigger settings through
 * BindSweep. Init must run before the scope is used, as it gives the attributes their ids, ranges
 * and defaults. A capture starts in ArmTrigger, which raises the armed flag once the drive accepts
 * the request; the overrides at the end then pass the reading and scaling of samples to the
 * channel's FennChannelData.
 */
#include "drives/scope/TzKestScope.h"

#include "drives/models/TzDrive.h"
#include "drives/scope/TzKestChannelOptionList.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValRangeValidation.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kScaleTypeVersion = 0x11D00;
constexpr std::uint32_t kScaleVersion = 0x10C18;
constexpr std::uint32_t kTriggerPositionVersion = 0x12007;
// Has to equal the code of "Idle" in the trigger status options, since BindSweep receives it
// together with that attribute.
constexpr int kIdleStatus = 2;

} // namespace

// ---- the scope --------------------------------------------------------------------------------

TzKestScope::TzKestScope()
    : m_samplePeriod(GetDevice(), 2), m_samplesPerDivision(GetDevice(), 1), m_triggerMode(GetDevice()),
      m_triggerThreshold(GetDevice(), 4), m_triggerSource(GetDevice(), 1), m_triggerPosition(GetDevice(), 1),
      m_triggerStatus(GetDevice())
{
    // The per-channel objects exist from construction on, so the destructor and the accessors can
    // dereference them even when Init has not run.
    for (int k = 0; k < kMaxChannels; ++k) {
        Channel& channel = m_channels[static_cast<std::size_t>(k)];
        channel.signal = std::make_unique<TzUlongAttribute>(GetDevice(), 1);
        channel.scale = std::make_unique<TzLongAttribute>(GetDevice(), 4);
        channel.offset = std::make_unique<TzLongAttribute>(GetDevice(), 4);
        channel.data = std::make_unique<FennChannelData>(GetDevice(), k);
    }
    SetClass(kClassId);
    SetVersion(kVersion);
}

// Cuts the ties to the base and to the units and scale objects while all members still exist.
// Members are destroyed in reverse order of declaration, so the signal list goes before the
// channels' attributes, and these must not hold on to outside objects by then.
TzKestScope::~TzKestScope()
{
    Unbind();
    for (TzAttribute* attribute : {static_cast<TzAttribute*>(&m_triggerThreshold)})
        attribute->SetUnitsObject(nullptr);
    for (Channel& channel : m_channels)
        for (TzLongAttribute* attribute : {channel.scale.get(), channel.offset.get()}) {
            attribute->SetScaleObject(nullptr);
            attribute->SetUnitsObject(nullptr);
        }
    m_triggerThreshold.SetScaleObject(nullptr);
}

// Defines one channel's four settings, lists them as properties and binds them. The channel number
// is the low part of each id: channel 2 has its signal at 0x009F0002 and its scale at 0x01B70002.
void TzKestScope::InitChannel(int k)
{
    Channel& channel = m_channels[static_cast<std::size_t>(k)];
    TzUlongAttribute& signal = *channel.signal;
    signal.SetObject(this);
    signal.Define(0x009F0000 + k);
    signal.SetName("Input Signal");
    // Code 0 stands for no signal; ArmTrigger relies on that when it adds up the codes.
    signal.SetInternalValue(0);

    TzIndexSelection& type = *GetChnScaleType(k);
    DefineScaleType(k, this, 0x01C10000 + k, 1);
    type.SetFirstVersion(kScaleTypeVersion);

    // Scale and Offset differ in id and name alone. Both start hidden at 0 and carry the firmware
    // version from which they exist.
    const auto manual = [&](TzLongAttribute& attribute, int id, const char* name) {
        attribute.SetObject(this);
        attribute.Define(id + k);
        attribute.SetName(name);
        attribute.SetInternalValue(0);
        attribute.SetFirstVersion(kScaleVersion);
        attribute.SetHidden(true);
    };
    manual(*channel.scale, 0x01B70000, "Scale");
    // Only the scale gets a lower limit of 0; an offset may be negative.
    auto* minimum = new TzRangeValidation;
    minimum->SetMin(0);
    channel.scale->SetRangeValidation(minimum);
    manual(*channel.offset, 0x01B80000, "Offset");

    for (TzAttribute* attribute : {static_cast<TzAttribute*>(&signal), static_cast<TzAttribute*>(&type),
                                   static_cast<TzAttribute*>(channel.scale.get()),
                                   static_cast<TzAttribute*>(channel.offset.get())})
        AddProperty(attribute);
    // Binding comes after the ids, defaults and limits are in place, so the base receives finished
    // attributes.
    BindChannel(k, {.signal = &signal, .scale = channel.scale.get(), .offset = channel.offset.get()});

    FennChannelData& data = *channel.data;
    data.SetObject(this);
    data.SetName(std::string("Channel ") + static_cast<char>('A' + k));
    // The samples are not a setting: they are read-only, stay out of the property list, and have
    // no option until SetCaptureOption gives one.
    data.SetWritable(false);
    data.SetChannelOption(nullptr);
}

void TzKestScope::Init()
{
    ParameterScope::Init();
    // Repeated after the base's Init so that the scope's own class and version stand whatever the
    // base has set.
    SetClass(kClassId);
    SetVersion(kVersion);
    if (GetName())
        GetName()->SetValue("Oscilloscope", TzValueOrigin::Own);
    SetScaleObjectsFollowSignal(true);
    for (int k = 0; k < kMaxChannels; ++k)
        InitChannel(k);

    m_samplePeriod.SetObject(this);
    m_samplePeriod.Define(0x00A1FFFF);
    m_samplePeriod.SetName("Sample Period");
    m_samplePeriod.SetUnits("msec");
    m_samplePeriod.SetPrecision(2);
    m_samplePeriod.SetScale(1);
    m_samplePeriod.SetInternalValue(1);
    auto* period = new TzValRangeValidation;
    period->SetMin(1);
    // 65535 is the largest value two unsigned bytes can hold.
    period->SetMax(65535);
    m_samplePeriod.SetRangeValidation(period);

    // One unsigned byte: the drive takes 1 to 255 samples per division.
    m_samplesPerDivision.SetObject(this);
    m_samplesPerDivision.Define(0x01C2FFFF);
    m_samplesPerDivision.SetName("Samples per division");
    m_samplesPerDivision.SetInternalValue(32);
    auto* perDivision = new TzRangeValidation;
    perDivision->SetMin(1);
    perDivision->SetMax(255);
    m_samplesPerDivision.SetRangeValidation(perDivision);
    m_samplesPerDivision.SetFirstVersion(kScaleTypeVersion);

    m_triggerMode.SetObject(this);
    m_triggerMode.Define(0x00A2FFFF);
    m_triggerMode.SetName("Trigger Mode");
    // The options are listed by name, not by code: "Falling Edge" comes first but has code 2. The
    // default is therefore chosen by its text, which does not depend on either order.
    m_triggerMode.SetOptions(MakeOptions(this, 1, {{2, "Falling Edge"}, {0, "Immediate"}, {1, "Rising Edge"}}));
    m_triggerMode.SetAsString("Immediate", TzValueOrigin::Own);

    m_triggerThreshold.SetObject(this);
    m_triggerThreshold.Define(0x00A3FFFF);
    m_triggerThreshold.SetName("Trigger Threshold");
    m_triggerThreshold.SetScale(1);
    m_triggerThreshold.SetInternalValue(0);

    m_triggerSource.SetObject(this);
    m_triggerSource.Define(0x00A0FFFF);
    m_triggerSource.SetName("Trigger Source");
    m_triggerSource.SetInternalValue(0);

    m_triggerPosition.SetObject(this);
    m_triggerPosition.Define(0x01CFFFFF);
    m_triggerPosition.SetName("Trigger Position");
    // The raw range of 0 to 127 shows as a percentage: 127 / 1.27 = 100, and a raw 64 is about
    // 50.4 % of the screen.
    m_triggerPosition.SetScale(1.27);
    m_triggerPosition.SetUnits("% of screen");
    m_triggerPosition.SetInternalValue(0);
    auto* position = new TzValRangeValidation;
    position->SetMin(0);
    position->SetMax(127);
    m_triggerPosition.SetRangeValidation(position);
    m_triggerPosition.SetFirstVersion(kTriggerPositionVersion);

    for (TzAttribute* attribute : {static_cast<TzAttribute*>(&m_samplePeriod), static_cast<TzAttribute*>(&m_samplesPerDivision),
                                   static_cast<TzAttribute*>(&m_triggerMode), static_cast<TzAttribute*>(&m_triggerThreshold),
                                   static_cast<TzAttribute*>(&m_triggerSource),
                                   static_cast<TzAttribute*>(&m_triggerPosition)})
        AddProperty(attribute);

    m_triggerStatus.SetObject(this);
    m_triggerStatus.Define(0x00A5FFFF);
    m_triggerStatus.SetName("Trigger Status");
    m_triggerStatus.SetOptions(MakeOptions(this, 1, {{0, "Awaiting Trigger"}, {1, "Collecting Data"}, {2, "Idle"}}));
    m_triggerStatus.SetAsString("Idle", TzValueOrigin::Own);
    // The drive reports this value, so it is read-only and goes to AddStatus, apart from the
    // settings given to AddProperty.
    m_triggerStatus.SetWritable(false);
    AddStatus(&m_triggerStatus);
    BindSweep(&m_samplePeriod, &m_samplesPerDivision, &m_triggerSource, &m_triggerThreshold, &m_triggerStatus,
              kIdleStatus);

    TzCommand* arm = GetArmTrigger();
    arm->SetObject(this);
    arm->Define(kArmRequest);
}

// Does nothing, without a message, when no channel has a signal. The codes are unsigned and added
// as doubles, so they can neither cancel out nor wrap to 0: one chosen channel is enough to go on.
void TzKestScope::ArmTrigger()
{
    double sum = 0;
    for (const Channel& channel : m_channels)
        sum += channel.signal->GetValue();
    if (static_cast<long long>(sum) == 0)
        return;
    // Armed only once the drive took the request: a refused arm is never polled for data.
    ResetSnapShotTuning();
    if (GetArmTrigger()->Execute(true))
        SetArmedFlag(true);
}

// The list is built once for the parent found at the first call and then kept, so the scope must
// already belong to its drive by then. A parent that is not a TzDrive gives the list a null drive.
TzChannelOptionList* TzKestScope::GetChannelOptionList()
{
    if (!m_options) {
        m_options = std::make_unique<TzKestChannelOptionList>(dynamic_cast<TzDrive*>(GetParent()));
        m_options->AddOptions();
    }
    return m_options.get();
}

// The channel number indexes the array unchecked here and in the two methods below, so it must lie
// between 0 and kMaxChannels - 1. A null option clears the channel, as InitChannel does.
void TzKestScope::SetCaptureOption(int channel, TzChannelOption* option)
{
    m_channels[static_cast<std::size_t>(channel)].data->SetChannelOption(option);
}

bool TzKestScope::ReadCapture(int channel)
{
    return m_channels[static_cast<std::size_t>(channel)].data->Refresh(false);
}

void TzKestScope::CaptureValues(int channel, std::vector<double>& data)
{
    m_channels[static_cast<std::size_t>(channel)].data->GetScaledData(data);
}
