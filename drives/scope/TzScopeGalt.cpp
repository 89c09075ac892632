/*
 * Runs a scope whose channels are child objects of their own, each holding its input signal, scale
 * type, scale and offset, while the sweep and trigger settings belong to the scope itself. Init
 * builds and binds all of this, and one of the attach methods then ties the channels to the
 * drive's instances or to stored rows. ArmTrigger checks the settings and starts or restarts a
 * capture, after which the samples are read through each channel's data object. OnOwnUpdate keeps
 * the single trigger choice in step with the separate mode and edge attributes.
 */
#include "drives/scope/TzScopeGalt.h"

#include "drives/models/StoredChildren.h"
#include "drives/scope/TzChannelOptionListGalt.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzError.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"

#include <limits>

namespace {

constexpr int kIdle = 0;
// The status code given to BindSweep; here a finished capture shows its data and does not fall
// back to idle.
constexpr int kDisplayingData = 3;
constexpr std::uint32_t kChannelSettingsVersion = 2;
constexpr std::uint32_t kSamplesPerDivisionVersion = 3;

// Trigger choice positions.
constexpr int kChoiceFalling = 0;
// Positions in the m_triggerChoice list, not drive codes: OnOwnUpdate translates them into a mode
// and an edge.
constexpr int kChoiceImmediate = 1;
constexpr int kChoiceRising = 2;

void Range(TzAttribute& attribute, double minimum, double maximum)
{
    auto* range = new TzRangeValidation;
    range->SetMin(minimum);
    range->SetMax(maximum);
    attribute.SetRangeValidation(range);
}

} // namespace

TzScopeGalt::TzScopeGalt()
    : m_samplePeriod(GetDevice()), m_samplesPerDivision(GetDevice(), 4), m_triggerMode(GetDevice()),
      m_triggerEdge(GetDevice()), m_triggerChoice(GetDevice()), m_triggerThreshold(GetDevice()),
      m_triggerSource(GetDevice(), 3), m_triggerStatus(GetDevice()), m_arm(GetDevice()), m_stop(GetDevice()),
      m_rearm(GetDevice())
{
    for (int k = 0; k < kMaxChannels; ++k) {
        Channel& channel = m_channels[static_cast<std::size_t>(k)];
        // A plain pointer because ownership changes: the scope owns the channel until AddChild
        // takes it over in InitChannel. Scale and offset stay with the scope but use the channel's
        // device, since they are attributes of the channel object.
        channel.object = new TzScopeChannelGalt(k);
        channel.scale = std::make_unique<TzFloatAttribute>(channel.object->GetDevice());
        channel.offset = std::make_unique<TzFloatAttribute>(channel.object->GetDevice());
        channel.data = std::make_unique<TzChannelDataGalt>(GetDevice(), k);
    }
    SetClass(kClassId);
    SetVersion(kObjectVersion);
    SetFirstVersion(kFirstVersion);
}

// Unbinds and stops observing while the attributes still exist, so that nothing calls back into a
// half-destroyed scope.
TzScopeGalt::~TzScopeGalt()
{
    Unbind();
    for (TzAttribute* attribute : {&m_triggerEdge, &m_triggerMode, &m_triggerChoice})
        attribute->RemoveObserver(this);
    m_triggerThreshold.SetUnitsObject(nullptr);
    for (Channel& channel : m_channels) {
        channel.scale->SetUnitsObject(nullptr);
        channel.offset->SetUnitsObject(nullptr);
        // Once Init has added the channels as children they are no longer the scope's to delete;
        // without Init they would leak.
        if (!m_childrenAdded)
            delete channel.object;
    }
}

// Makes the channel a child, then defines the settings the scope adds to it. Their ids belong to
// the channel object, so each channel uses the same 0x83 to 0x85, unlike ids that count up with
// the channel.
void TzScopeGalt::InitChannel(int k)
{
    Channel& channel = m_channels[static_cast<std::size_t>(k)];
    TzScopeChannelGalt& object = *channel.object;
    AddChild(&object, false);
    object.Init();

    TzIndexSelection& type = *GetChnScaleType(k);
    DefineScaleType(k, &object, 0x83, 4);
    type.SetFirstVersion(kChannelSettingsVersion);

    TzFloatAttribute& scale = *channel.scale;
    scale.SetObject(&object);
    scale.Define(0x84);
    scale.SetName("Scale");
    scale.SetValue(0, TzValueOrigin::Own);
    // A scale may be 0 or any positive float; negative ones are out of range. The offset below has
    // no limits.
    Range(scale, 0, std::numeric_limits<float>::max());
    scale.SetFirstVersion(kChannelSettingsVersion);
    scale.SetHidden(true);

    TzFloatAttribute& offset = *channel.offset;
    offset.SetObject(&object);
    offset.Define(0x85);
    offset.SetName("Offset");
    offset.SetValue(0, TzValueOrigin::Own);
    offset.SetFirstVersion(kChannelSettingsVersion);
    offset.SetHidden(true);
    for (TzAttribute* attribute : {static_cast<TzAttribute*>(&type), static_cast<TzAttribute*>(&scale),
                                   static_cast<TzAttribute*>(&offset)})
        object.AddProperty(attribute);

    channel.data->SetObject(this);
    // No signal is chosen yet, so the data object starts without an option and the signal code is
    // 0, the value ArmTrigger counts as unset.
    channel.data->SetChannelOption(nullptr);
    object.GetInputSignal().SetInternalValue(0);
    BindChannel(k, {.signal = &object.GetInputSignal(), .scale = &scale, .offset = &offset});
}

void TzScopeGalt::Init()
{
    ParameterScope::Init();
    SetClass(kClassId);
    SetVersion(kObjectVersion);
    GetName()->Define(2);
    GetName()->SetValue("Oscilloscope", TzValueOrigin::Own);
    for (int k = 0; k < kMaxChannels; ++k)
        InitChannel(k);
    // From here on the destructor leaves the channels to the child list.
    m_childrenAdded = true;

    m_samplePeriod.SetObject(this);
    m_samplePeriod.Define(0x81);
    m_samplePeriod.SetName("Sample Period");
    m_samplePeriod.SetUnits("msec");
    // The default equals the lower limit. 0.125 is exact in binary, so the float does not fall
    // just below the double it is compared with.
    m_samplePeriod.SetValue(0.125f, TzValueOrigin::Own);
    Range(m_samplePeriod, 0.125, 5000);

    m_samplesPerDivision.SetObject(this);
    m_samplesPerDivision.Define(0x94);
    m_samplesPerDivision.SetName("Samples per division");
    m_samplesPerDivision.SetInternalValue(32);
    Range(m_samplesPerDivision, 1, 128);
    m_samplesPerDivision.SetFirstVersion(kSamplesPerDivisionVersion);

    m_triggerMode.SetObject(this);
    m_triggerMode.Define(0x91);
    m_triggerMode.SetName("Trigger Mode");
    m_triggerMode.SetOptions(MakeOptions(this, 4, {{0, "Manual"}, {1, "Auto"}}));
    m_triggerMode.SetValue(0, TzValueOrigin::Own);

    m_triggerEdge.SetObject(this);
    m_triggerEdge.Define(0x92);
    m_triggerEdge.SetName("Trigger Edge");
    m_triggerEdge.SetOptions(MakeOptions(this, 4, {{0, "Falling Edge"}, {1, "Rising Edge"}}));
    m_triggerEdge.SetValue(0, TzValueOrigin::Own);

    m_triggerChoice.SetObject(this);
    // The combined choice has no drive id and is left out of the property list below; it shares
    // the name "Trigger Mode" with the real mode attribute.
    m_triggerChoice.Define(-1);
    m_triggerChoice.SetName("Trigger Mode");
    m_triggerChoice.SetOptions(
        MakeOptions(this, 4, {{kChoiceFalling, "Falling Edge"}, {kChoiceImmediate, "Immediate"}, {kChoiceRising, "Rising Edge"}}));
    // Agrees with the defaults above: mode 0 (Manual) with edge 0 (Falling Edge) is the choice
    // "Falling Edge".
    m_triggerChoice.SetValue(kChoiceFalling, TzValueOrigin::Own);

    m_triggerThreshold.SetObject(this);
    m_triggerThreshold.Define(0x93);
    m_triggerThreshold.SetName("Trigger Threshold");
    m_triggerThreshold.SetValue(0, TzValueOrigin::Own);

    m_triggerSource.SetObject(this);
    m_triggerSource.Define(0x90);
    m_triggerSource.SetName("Trigger Source");
    m_triggerSource.SetInternalValue(0);

    for (TzAttribute* attribute :
         {static_cast<TzAttribute*>(&m_samplePeriod), static_cast<TzAttribute*>(&m_samplesPerDivision),
          static_cast<TzAttribute*>(&m_triggerMode), static_cast<TzAttribute*>(&m_triggerEdge),
          static_cast<TzAttribute*>(&m_triggerThreshold), static_cast<TzAttribute*>(&m_triggerSource)})
        AddProperty(attribute);

    m_triggerStatus.SetObject(this);
    // Id 0x80 is also that of a channel's Input Signal; the two do not clash because they belong
    // to different objects.
    m_triggerStatus.Define(0x80);
    m_triggerStatus.SetName("Trigger Status");
    m_triggerStatus.SetOptions(
        MakeOptions(this, 4, {{0, "Idle"}, {1, "Awaiting Trigger"}, {2, "Collecting Data"}, {3, "Displaying Data"}}));
    m_triggerStatus.SetValue(0, TzValueOrigin::Own);
    m_triggerStatus.SetWritable(false);
    AddStatus(&m_triggerStatus);
    BindSweep(&m_samplePeriod, &m_samplesPerDivision, &m_triggerSource, &m_triggerThreshold, &m_triggerStatus,
              kDisplayingData);
    // Observing starts after the defaults are set, so setting them does not run OnOwnUpdate.
    for (TzAttribute* attribute : {&m_triggerEdge, &m_triggerMode, &m_triggerChoice})
        attribute->AddObserver(this);

    // Three services replace the base's single arm command, which is detached just below;
    // ArmTrigger and Idle execute these directly.
    for (auto& [command, service] : {std::pair{&m_arm, kArmService}, {&m_stop, kStopService}, {&m_rearm, kRearmService}}) {
        command->SetObject(this);
        command->Define(service);
    }
    GetArmTrigger()->SetObject(nullptr);
    GetArmTrigger()->Define(0);
}

// ---- attach and copy --------------------------------------------------------------------------

void TzScopeGalt::AttachOnLineChildren()
{
    // Drive instances count from 1, so channel A (k = 0) is instance 1.
    for (int k = 0; k < kMaxChannels; ++k)
        GetChannel(k).Attach(GetDevice(), k + 1, 0);
    // Reading both from the drive lets a changed value reach the trigger choice through
    // OnOwnUpdate. If the mode reads Auto, the choice becomes Immediate and the edge read
    // afterwards leaves it so.
    m_triggerMode.Refresh(false);
    m_triggerEdge.Refresh(false);
}

void TzScopeGalt::AttachDBChildren()
{
    // A stored channel goes to the channel its stored name gives ("Channel C" to C), so that
    // a lost row does not move the settings of the rows after it; a row without such a name
    // takes its position, or the first channel still free. A row of another class is none of
    // the scope's.
    auto* db = GetDevice() ? dynamic_cast<DBStorage*>(GetDevice()->GetStorage()) : nullptr;
    std::array<bool, kMaxChannels> taken{};
    // With the row of B lost, the second row is named "Channel C" and goes to C although its
    // position says B. If the first row is "Channel B" and the second has no usable name, the
    // second finds its position taken and gets A. The result is -1 when all channels are taken.
    const auto channelOf = [&](std::size_t position, int classId, int instance) {
        std::string name;
        try {
            // The name has to be exactly "Channel " and one letter, nine characters in all. The
            // length is tested first, so name[8] exists when it is read.
            if (db && db->ReadString(classId, instance, 2, name) && name.size() == 9 && name.rfind("Channel ", 0) == 0 &&
                name[8] >= 'A' && name[8] < 'A' + kMaxChannels && !taken[static_cast<std::size_t>(name[8] - 'A')])
                return name[8] - 'A';
        } catch (const TzError&) {
        }
        if (position < taken.size() && !taken[position])
            return static_cast<int>(position);
        for (std::size_t k = 0; k < taken.size(); ++k)
            if (!taken[k])
                return static_cast<int>(k);
        return -1;
    };
    // Carries the channel from pageOf to attach for the same row, so attach must follow its own
    // pageOf before the next row is looked at.
    int chosen = -1;
    stored_children::ForEachAt(
        *this, "Corrupted project database. Data may have been lost.",
        {.pageOf = [&](std::size_t position, int classId, int instance) -> TzObject* {
             if (classId != TzScopeChannelGalt::kClassId)
                 return nullptr;
             chosen = channelOf(position, classId, instance);
             return chosen < 0 ? nullptr : &GetChannel(chosen);
         },
         .attach =
             [&](TzObject&, std::size_t, int instance) {
                 // Marked here and not in channelOf, so a row that is never attached does not use
                 // up a channel.
                 taken[static_cast<std::size_t>(chosen)] = true;
                 TzScopeChannelGalt& channel = GetChannel(chosen);
                 channel.Attach(GetDevice(), instance, 0);
                 // A row stored without a name gets the letter of the channel it landed on; any
                 // other stored name is kept.
                 if (channel.GetName()->GetValue().empty())
                     channel.GetName()->SetValue(channel.DefaultName(), TzValueOrigin::Own);
             }},
        kMaxChannels);
}

// Copies the scope's own attributes, then each channel onto the one with the same letter. A source
// that is not a TzScopeGalt leaves this scope unchanged, and the flag passed in has no effect.
void TzScopeGalt::Copy(TzObject* source, bool)
{
    auto* from = dynamic_cast<TzScopeGalt*>(source);
    if (!from)
        return;
    TzObject::Copy(source, false);
    for (int k = 0; k < kMaxChannels; ++k)
        GetChannel(k).Copy(&from->GetChannel(k), true);
}

// Works as a cursor: each call for the channel class hands out the next channel, and null after
// the last. A request for another class gives null and does not advance it.
TzObject* TzScopeGalt::GetChild(int classId)
{
    if (classId != TzScopeChannelGalt::kClassId || m_childPosition >= m_channels.size())
        return nullptr;
    return m_channels[m_childPosition++].object;
}

// ---- capture ----------------------------------------------------------------------------------

int TzScopeGalt::Status()
{
    // The status changes on the drive without the program's doing, so it is read again before each
    // use.
    m_triggerStatus.Refresh(false);
    return m_triggerStatus.GetValue();
}

// Refuses with a message when the settings cannot give a capture. In Manual mode a trigger source
// is required; the choice "Immediate" sets the mode to Auto and so needs none. The input signals
// are added up to find out whether at least one is chosen.
void TzScopeGalt::ArmTrigger()
{
    if (m_triggerMode.GetAsString() == "Manual" && m_triggerSource.GetInternalValue() == 0) {
        TzMsgBox().Show("Trigger Source must be selected unless using Immediate triggering.");
        return;
    }
    double sum = 0;
    for (int k = 0; k < kMaxChannels; ++k)
        sum += GetChannel(k).GetInputSignal().GetValue();
    if (static_cast<long long>(sum) == 0) {
        TzMsgBox().Show("No Input Signals selected!");
        return;
    }
    // Armed only once the drive took the service: a refused arm is never polled for data.
    TzCommand& command = Status() == kIdle ? m_arm : m_rearm;
    if (command.Execute(true))
        SetArmedFlag(true);
}

void TzScopeGalt::Idle()
{
    if (Status() == kIdle)
        return;
    // The answer to the stop is not looked at; the refresh that follows fetches the state the
    // drive is really in.
    m_stop.Execute(true);
    m_triggerStatus.Refresh(false);
}

// Built at the first call and kept. Unlike a list made for one drive, it takes no parent, so the
// time of that first call does not matter.
TzChannelOptionList* TzScopeGalt::GetChannelOptionList()
{
    if (!m_options) {
        m_options = std::make_unique<TzChannelOptionListGalt>();
        m_options->AddOptions();
    }
    return m_options.get();
}

// Indexes the array unchecked, as do the two methods below, so the channel must be between 0 and
// kMaxChannels - 1.
void TzScopeGalt::SetCaptureOption(int channel, TzChannelOption* option)
{
    m_channels[static_cast<std::size_t>(channel)].data->SetChannelOption(option);
}

bool TzScopeGalt::ReadCapture(int channel)
{
    return m_channels[static_cast<std::size_t>(channel)].data->ReadData();
}

void TzScopeGalt::CaptureValues(int channel, std::vector<double>& data)
{
    m_channels[static_cast<std::size_t>(channel)].data->GetData(data);
}

// Keeps the choice and the mode and edge pair equal in both directions. Each direction raises a
// flag while it writes, and the other one returns at once when it sees it. True means the update
// was one of these three attributes' and is dealt with; anything else returns false.
bool TzScopeGalt::OnOwnUpdate(platform::Subject* subject, int reason)
{
    if (reason != TzUpdate::ValueChanged)
        return false;
    if (subject == static_cast<platform::Subject*>(&m_triggerChoice)) {
        if (m_modeToChoice)
            return true;
        // Going from Immediate to Rising Edge with the edge still falling, the mode is written
        // first. Without this flag that write would set the choice back to Falling Edge before the
        // edge is written.
        m_choiceToMode = true;
        const int choice = m_triggerChoice.GetValue();
        // Immediate leaves the edge as it was, so the earlier edge is still stored when the mode
        // returns to Manual.
        if (choice == kChoiceImmediate) {
            m_triggerMode.SetValue(1, TzValueOrigin::Own);
        } else {
            m_triggerMode.SetValue(0, TzValueOrigin::Own);
            m_triggerEdge.SetValue(choice == kChoiceRising ? 1 : 0, TzValueOrigin::Own);
        }
        m_choiceToMode = false;
        return true;
    }
    const bool mode = subject == static_cast<platform::Subject*>(&m_triggerMode);
    if (!mode && subject != static_cast<platform::Subject*>(&m_triggerEdge))
        return false;
    if (m_choiceToMode)
        return true;
    m_modeToChoice = true;
    const bool automatic = m_triggerMode.GetValue() == 1;
    // An edge change in Auto mode takes neither branch, and the choice stays Immediate. In Manual
    // mode either attribute's change sets the choice from the edge: edge 1 gives Rising Edge, 0
    // gives Falling Edge.
    if (automatic && mode)
        m_triggerChoice.SetValue(kChoiceImmediate, TzValueOrigin::Own);
    else if (!automatic)
        m_triggerChoice.SetValue(m_triggerEdge.GetValue() != 0 ? kChoiceRising : kChoiceFalling, TzValueOrigin::Own);
    m_modeToChoice = false;
    return true;
}
