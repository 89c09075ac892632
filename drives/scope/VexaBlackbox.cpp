#include "drives/scope/VexaBlackbox.h"

#include "drives/models/TzBootDrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzScopeData.h"
#include "framework/model/TzUnits.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValRangeValidation.h"

#include <algorithm>

namespace {

constexpr unsigned kDigitalIO = 15;
constexpr unsigned kInitialSignals[] = {0, 3, 11, 16};
struct IOType {
    long value;
    const char* text;
};
constexpr IOType kIOTypes[] = {{1, "Digital Input #1"}, {2, "Digital Input #2"}, {4, "Digital Input #3"},
                               {8, "Digital Input #4"}, {16, "Digital Input #5"}, {2048, "Digital Output #1"}};

void Tell(TzAttribute& attribute, int reason)
{
    static_cast<TzMvcModel&>(attribute).UpdateAllObservers(reason);
}

// A range in drive units.
void SetRange(TzAttribute& attribute, double min, double max)
{
    auto* range = new TzValRangeValidation;
    range->SetMin(min);
    range->SetMax(max);
    attribute.SetRangeValidation(range);
}

} // namespace

// The recorder's drive commands as the capture cycle's link; it never arms.
class VexaBlackbox::Link : public VexaScopeLink {
public:
    explicit Link(VexaBlackbox& box) : m_box(box) {}
    bool Arm(const std::string&) override { return false; }
    bool Query(const std::string& argument, std::string& reply) override
    {
        DriveCommand& command = m_box.m_recall ? m_box.m_cmdMox : m_box.m_cmdMot;
        const bool done = command.ExecuteWithData(argument, true);
        reply = command.GetReply();
        return done;
    }
    bool Escape() override { return m_box.m_cmdEsc.Execute(true); }

private:
    VexaBlackbox& m_box;
};

VexaBlackbox::VexaBlackbox(const vexa_scope::BlackboxFamily& family)
    : m_family(family), m_link(std::make_unique<Link>(*this)), m_capture(family.capture, *m_link)
{
    for (std::size_t k = 0; k < 4; ++k) {
        m_signals[k] = std::make_unique<TzUlongAttribute>(GetDevice(), 4);
        m_ioTypes[k] = std::make_unique<TzIndexSelection>(GetDevice());
        m_scales[k] = std::make_unique<TzUlongAttribute>(GetDevice(), 4);
        m_offsets[k] = std::make_unique<TzLongAttribute>(GetDevice(), 4);
    }
    SetClass(family.capture.classId);
}

VexaBlackbox::~VexaBlackbox()
{
    // The list's scales and units go before the attributes that show through them.
    for (std::size_t k = 0; k < 4; ++k) {
        for (TzValAttribute* attribute : std::initializer_list<TzValAttribute*>{m_scales[k].get(), m_offsets[k].get()}) {
            attribute->SetScaleObject(nullptr);
            attribute->SetUnitsObject(nullptr);
            attribute->RemoveObserver(this);
        }
        m_signals[k]->RemoveObserver(this);
        GetChnScaleType(static_cast<int>(k))->RemoveObserver(this);
    }
}

void VexaBlackbox::Init()
{
    TzScope::Init();
    SetClass(m_family.capture.classId);
    SetVersion(m_family.capture.version);
    GetName()->SetValue("Blackbox", TzValueOrigin::Own);
    m_capture.SetFirmware(0); // always 300 samples in 31 blocks at most

    m_settings.SetObject(this);
    m_settings.Define((6 << 16) | 604);
    m_settings.SetName("Blackbox Settings");
    m_settings.SetValue("0000", TzValueOrigin::Own);
    m_settings.SetDefaultValue("0000");
    m_scaling.SetObject(this);
    m_scaling.Define(959);
    m_scaling.SetName("Scope Scaling");
    m_scaling.SetValue(vexa_scope::kDefault959, TzValueOrigin::Own);

    for (std::size_t k = 0; k < 4; ++k) {
        TzIndexSelection& type = *GetChnScaleType(static_cast<int>(k));
        type.SetObject(this);
        type.Define(-1);
        type.SetName("Scale Type");
        type.SetOptions(vexa_scope::MakeScaleTypes(this, static_cast<int>(k)));
        type.SetValue(0, TzValueOrigin::Own);
        type.AddObserver(this);
        TzUlongAttribute& scale = *m_scales[k];
        scale.SetObject(this);
        scale.Define(-1);
        scale.SetName("Scale");
        scale.SetInternalValue(0);
        scale.SetHidden(true);
        scale.AddObserver(this);
        TzLongAttribute& offset = *m_offsets[k];
        offset.SetObject(this);
        offset.Define(-1);
        offset.SetName("Offset");
        offset.SetInternalValue(0);
        offset.SetHidden(true);
        offset.AddObserver(this);

        TzUlongAttribute& signal = *m_signals[k];
        signal.SetObject(this);
        signal.Define(((6 << 16) | 605) + static_cast<int>(k));
        signal.SetName("Input Signal");
        signal.SetInternalValue(kInitialSignals[k]);
        auto* types = new TzLongOptions(this, 2);
        for (const IOType& type : kIOTypes)
            types->Add(type.value, type.text);
        TzIndexSelection& io = *m_ioTypes[k];
        io.SetObject(this);
        io.Define(-1);
        io.SetName("I/O Monitoring Type");
        io.SetOptions(types);
        io.SetValue(0, TzValueOrigin::Own);
        io.SetHidden(kInitialSignals[k] != kDigitalIO);
        AddProperty(&signal);
        signal.AddObserver(this);
    }

    m_samplePeriod.SetObject(this);
    m_samplePeriod.Define(-1);
    m_samplePeriod.SetName("Sample Period");
    m_samplePeriod.SetUnits("ms");
    m_samplePeriod.SetPrecision(1);
    m_samplePeriod.SetScale(10);
    m_samplePeriod.SetIncrement(0.1);
    SetRange(m_samplePeriod, 1, 200);
    m_samplePeriod.SetDefaultValue("1.0");
    m_samplePeriod.SetField(new TzAttributeField(&m_samplePeriod, &m_settings, 2, 2));
    m_samplePeriod.SetInternalValue(10);
    m_samplePeriod.AddRefreshAttribute(&m_settings);

    m_pretrigger.SetObject(this);
    m_pretrigger.Define(-1);
    m_pretrigger.SetName("Pretrigger, %10");
    m_pretrigger.SetUnits("% of screen");
    m_pretrigger.SetScale(0.1);
    SetRange(m_pretrigger, 1, 9);
    if (m_family.pretriggerDefault)
        m_pretrigger.SetDefaultValue(m_family.pretriggerDefault);
    m_pretrigger.SetField(new TzAttributeField(&m_pretrigger, &m_settings, 0, 2));
    m_pretrigger.SetInternalValue(m_family.pretrigger);
    m_pretrigger.AddRefreshAttribute(&m_settings);

    auto* states = new TzLongOptions(this, 2);
    states->Add(0, "Disable");
    states->Add(1, "Ready");
    states->Add(2, "Captured");
    m_triggerStatus.SetObject(this);
    m_triggerStatus.Define((5 << 16) | 123);
    m_triggerStatus.SetName("Trigger Status");
    m_triggerStatus.SetOptions(states);
    m_triggerStatus.SetValue(0, TzValueOrigin::Own);
    m_triggerStatus.SetWritable(false);

    m_sampleTime.SetObject(this);
    m_sampleTime.Define((4 << 16) | 78);
    m_sampleTime.SetName("Sample Time");
    m_sampleTime.SetInternalValue(200);
    m_sampleTime.SetWritable(false);

    m_cmdStart.SetObject(this);
    m_cmdStart.Define("ETC27", "", 0);
    m_cmdMox.SetObject(this);
    m_cmdMox.Define("MOX", "", 2);
    m_cmdMot.SetObject(this);
    m_cmdMot.Define("MOT", "", 2);
    m_cmdEsc.SetObject(this);
    m_cmdEsc.Define("ESC", "", 0);

    AddProperty(&m_settings);
    AddProperty(&m_scaling);
    AddStatus(&m_triggerStatus);
    for (int k = 0; k < 4; ++k)
        OnInputSignal(k);
}

void VexaBlackbox::OnInputSignal(int channel)
{
    const auto k = static_cast<std::size_t>(channel);
    TzUlongAttribute& signal = *m_signals[k];
    TzChannelOptionList* list = GetChannelOptionList();
    if (!list)
        return;
    TzChannelOption* option = list->FindOption(signal.GetInternalValue());
    if (!option) {
        // A code this drive does not know becomes 0, the stored value too.
        m_guard = true;
        signal.SetInternalValue(0);
        m_guard = false;
        option = list->FindOption(0);
    }
    TzChannelScale* scale = option ? option->GetScaleObject() : nullptr;
    TzUnits* units = option ? option->GetUnitsObject() : nullptr;
    for (TzValAttribute* attribute : std::initializer_list<TzValAttribute*>{m_scales[k].get(), m_offsets[k].get()}) {
        attribute->SetScaleObject(scale);
        attribute->SetUnitsObject(units);
    }
    m_capture.Invalidate(channel);
    UpdateAllObservers(TzUpdate::ValueChanged);
    UpdateAllObservers(TzUpdate::UnitsChanged);
    m_guard = true;
    for (TzAttribute* attribute : std::initializer_list<TzAttribute*>{m_scales[k].get(), m_offsets[k].get()}) {
        Tell(*attribute, TzUpdate::ValueChanged);
        Tell(*attribute, TzUpdate::UnitsChanged);
    }
    m_guard = false;
    m_ioTypes[k]->SetHidden(signal.GetInternalValue() != kDigitalIO);
}

void VexaBlackbox::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (m_guard)
        return;
    const int reason = TzUpdate::ReasonOf(message);
    for (std::size_t k = 0; k < 4; ++k) {
        TzIndexSelection& type = *GetChnScaleType(static_cast<int>(k));
        TzUlongAttribute& scale = *m_scales[k];
        TzLongAttribute& offset = *m_offsets[k];
        if (subject == m_signals[k].get()) {
            if (reason == TzUpdate::ValueChanged) {
                OnInputSignal(static_cast<int>(k));
            } else if (reason == TzUpdate::EnabledChanged) {
                const bool enabled = m_signals[k]->GetEnabled();
                m_guard = true;
                for (TzAttribute* dependent :
                     std::initializer_list<TzAttribute*>{&type, &scale, &offset, m_ioTypes[k].get()})
                    dependent->SetEnabled(enabled);
                m_guard = false;
                UpdateAllObservers(TzUpdate::ValueChanged);
            }
            return;
        }
        if (subject == &type && reason == TzUpdate::ValueChanged) {
            const bool manual = type.GetAsString() == "Manual";
            scale.SetHidden(!manual);
            offset.SetHidden(!manual);
            UpdateAllObservers(TzUpdate::ValueChanged);
            UpdateAllObservers(TzUpdate::UnitsChanged);
            return;
        }
        if (subject == &scale || subject == &offset) {
            if (reason == TzUpdate::ValueChanged) {
                UpdateAllObservers(TzUpdate::ValueChanged);
                UpdateAllObservers(TzUpdate::UnitsChanged);
            } else if (reason == TzUpdate::UnitsChanged) {
                UpdateAllObservers(TzUpdate::ValueChanged);
            }
            return;
        }
    }
}

void VexaBlackbox::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzScope::Attach(device, instance, version);
    if (!VexaAScope::IsFixedSamplePeriod())
        UpdateSampleTimeBase();
}

void VexaBlackbox::UpdateSampleTimeBase()
{
    m_sampleTime.Refresh(true);
    int base = static_cast<int>(m_sampleTime.GetValue());
    if (base <= 0)
        base = 125;
    const int scale = 1000 / base;
    if (scale > 0)
        m_samplePeriod.SetScale(scale);
    m_samplePeriod.SetIncrement(base * 0.001);
}

void VexaBlackbox::Copy(TzObject* source, bool children)
{
    if (source && source->GetClass() == GetClass())
        TzObject::Copy(source, children);
}

bool VexaBlackbox::OnLine()
{
    return GetDevice() && !GetDevice()->IsOffLine();
}

bool VexaBlackbox::Start()
{
    return OnLine() && m_cmdStart.Execute(true);
}

bool VexaBlackbox::PrepareRecall()
{
    m_recall = true;
    m_capture.ClearStop();
    return m_cmdMox.ExecuteWithData("", true) && m_cmdMox.GetReply() == "TOK";
}

TzChannelOptionList* VexaBlackbox::GetChannelOptionList()
{
    if (!m_channelList) {
        if (auto* drive = dynamic_cast<VexaNetworkDrive*>(GetParent())) {
            m_channelList = std::make_unique<VexaChannelCatalog>(
                VexaChannelCatalog::BindingsOf(*drive), VexaChannelCatalog::FamilyOf(*drive), m_family.channelMasks,
                boot_mode::IsEngineeringMode());
            m_channelList->BuildScopeOptions();
            m_channelList->AddPPModeOptions(0x3FFFFFF);
        }
    }
    return m_channelList.get();
}

bool VexaBlackbox::ReadRecording(int channel)
{
    // The first enabled channel reads all four; the others find the recording read.
    for (int k = 0; k < channel; ++k)
        if (m_signals[static_cast<std::size_t>(k)]->GetEnabled())
            return !m_capture.IsStopped();
    if (channel < 0 || channel >= 4 || !m_signals[static_cast<std::size_t>(channel)]->GetEnabled())
        return false;
    std::array<VexaScopeCapture::ChannelDecode, 4> decode{};
    TzChannelOptionList* list = GetChannelOptionList();
    for (std::size_t k = 0; k < 4; ++k) {
        const unsigned code = m_signals[k]->GetInternalValue();
        TzChannelOption* option = list ? list->FindOption(code) : nullptr;
        double factor = 1.0;
        if (!option || !option->GetScaleObject() || !option->GetScaleObject()->GetScaleFactor(factor) || factor == 0)
            factor = 1.0;
        std::uint32_t mask = 0;
        const int index = m_ioTypes[k]->GetValue();
        if (code == kDigitalIO && index >= 0 && index < static_cast<int>(std::size(kIOTypes)))
            mask = static_cast<std::uint32_t>(kIOTypes[index].value);
        decode[k] = {factor, mask};
    }
    const bool complete = m_capture.Read(decode);
    m_recall = false;
    return complete;
}

void VexaBlackbox::OnOpen()
{
    m_capture.ClearStop();
    if (OnLine())
        m_cmdEsc.Execute(true);
}

void VexaBlackbox::OnClose()
{
    if (!OnLine())
        return;
    const bool idle = m_capture.GetStatus() == VexaScopeCapture::Status::Idle;
    m_capture.Stop();
    if (idle)
        m_cmdEsc.Execute(true);
}

void VexaBlackbox::Idle()
{
    m_capture.Idle();
}

void VexaBlackbox::ArmTrigger()
{
    m_capture.ClearStop();
    ResetSnapShotTuning();
    TzScope::ArmTrigger();
}

void VexaBlackbox::EnableChannel(int channel, bool enable)
{
    if (channel >= 0 && channel < 4)
        m_signals[static_cast<std::size_t>(channel)]->SetEnabled(enable);
}

bool VexaBlackbox::IsChannelEnabled(int channel)
{
    return channel >= 0 && channel < 4 && m_signals[static_cast<std::size_t>(channel)]->GetEnabled();
}

bool VexaBlackbox::IsChannelDataValid(int channel)
{
    return channel >= 0 && channel < 4 && m_capture.IsValid(channel);
}

void VexaBlackbox::GetChannelData(int channel, std::vector<double>& data)
{
    if (channel < 0 || channel >= 4)
        return;
    const std::vector<double>& samples = m_capture.GetData(channel);
    const std::size_t count = std::min({data.size(), samples.size(), static_cast<std::size_t>(GetChannelCapacity())});
    std::copy_n(samples.begin(), count, data.begin());
}

int VexaBlackbox::GetChannelCapacity()
{
    return std::min(m_capture.FileCapacity(), 300);
}

void VexaBlackbox::SetChannelData(int channel, const std::vector<double>& data)
{
    if (channel >= 0 && channel < 4)
        m_capture.SetData(channel, data);
}

TzChannelOption* VexaBlackbox::Option(int channel)
{
    TzChannelOptionList* list = GetChannelOptionList();
    return list ? list->FindOption(m_signals[static_cast<std::size_t>(channel)]->GetInternalValue()) : nullptr;
}

std::string VexaBlackbox::GetChannelLegend(int channel)
{
    if (channel < 0 || channel >= 4)
        return {};
    const auto k = static_cast<std::size_t>(channel);
    if (m_signals[k]->GetInternalValue() == kDigitalIO) {
        // An input or output pin: the function the drive's digital page assigns to it, else the pin.
        const int index = m_ioTypes[k]->GetValue();
        if (index >= 0 && index < static_cast<int>(std::size(kIOTypes))) {
            const bool input = kIOTypes[index].value != 2048;
            const std::string function = VexaAScope::PinFunction(GetParent(), input, input ? index + 1 : 1);
            return function.empty() ? kIOTypes[index].text : function;
        }
    }
    TzChannelOption* option = Option(channel);
    return option ? option->GetName() : "Unassigned";
}

double VexaBlackbox::GetChannelOffset(int channel)
{
    return channel >= 0 && channel < 4 ? m_offsets[static_cast<std::size_t>(channel)]->GetValue() : 0.0;
}

double VexaBlackbox::GetChannelScale(int channel)
{
    return channel >= 0 && channel < 4 ? m_scales[static_cast<std::size_t>(channel)]->GetValue() : 0.0;
}

std::string VexaBlackbox::GetChannelUnits(int channel)
{
    TzChannelOption* option = channel >= 0 && channel < 4 ? Option(channel) : nullptr;
    return option && option->GetUnitsObject() ? option->GetUnitsObject()->GetUnits() : std::string();
}

double VexaBlackbox::GetSampleInterval()
{
    return m_samplePeriod.GetInternalValue() / m_samplePeriod.GetScale();
}

vexa_scope::SnapShotSource VexaBlackbox::SnapShotOf()
{
    return {*this, m_capture, 300, GetSampleInterval(), m_family.capture.captionsWithUnits};
}

bool VexaBlackbox::ShowSnapShot()
{
    return vexa_scope::ShowSnapShot(SnapShotOf(), m_snapShot);
}

void VexaBlackbox::ShowSnapShotTuning()
{
    ResetSnapShotTuning();
    auto* drive = dynamic_cast<VexaNetworkDrive*>(GetParent());
    vexa_scope::ShowSnapShotTuning(SnapShotOf(), m_snapShotTuning, drive ? drive->Find("In Position Size") : nullptr);
}

void VexaBlackbox::UpdateSweepParameters(int direction)
{
    if (direction == 0) {
        SetPretrigger(m_pretrigger.GetAsString());
        for (int k = 0; k < 4; ++k) {
            SetChnName(k, GetChannelLegend(k));
            SetChnNameNum(k, static_cast<int>(m_signals[static_cast<std::size_t>(k)]->GetInternalValue()));
        }
        return;
    }
    vexa_scope::SetChanged(m_pretrigger, TzScope::GetPretrigger());
    for (int k = 0; k < 4; ++k)
        vexa_scope::SetChanged(*m_signals[static_cast<std::size_t>(k)], static_cast<std::uint32_t>(GetChnNameNum(k)));
}

bool VexaBlackbox::CheckSweepParameters(Refusal& refusal)
{
    if (!vexa_scope::CheckText(m_pretrigger, "Pretrigger", TzScope::GetPretrigger(), refusal))
        return false;
    for (int k = 0; k < 4; ++k)
        if (!vexa_scope::CheckSignal(GetChannelOptionList(), *m_signals[static_cast<std::size_t>(k)],
                                     TzScopeData::SignalRow(k), GetChnNameNum(k), refusal))
            return false;
    return true;
}
