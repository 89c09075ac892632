#include "drives/tuning/TzGainTuning.h"

#include "drives/models/VexaADrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzKeptAccess.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"

#include <algorithm>
#include <string>

using namespace tuning;

TzGainTuningBase::TzGainTuningBase(const GainTuningRecord& record) : m_record(record), m_body(this, GetDevice())
{
    SetClass(record.page.classId);
    SetVersion(record.page.version);
}

TzGainTuningBase::~TzGainTuningBase()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
}

void TzGainTuningBase::Init()
{
    TzObject::Init();
    SetIdentity(*this, m_record.page);
    m_body.Build(m_record.page);
    if (InEdition(Edition::Eng))
        for (const Ref& ref : m_record.currentMonitors) {
            auto* monitor = dynamic_cast<TzValAttribute*>(Find(ref));
            if (!monitor)
                continue;
            monitor->SetScaleObject(nullptr);
            monitor->SetUnits("Amps");
            monitor->SetScale(1000);
            monitor->SetPrecision(3);
        }
    const auto observe = [this](TzAttribute* attribute) {
        if (attribute && std::find(m_observed.begin(), m_observed.end(), attribute) == m_observed.end()) {
            attribute->AddObserver(this);
            m_observed.push_back(attribute);
        }
    };
    m_body.ApplyRanges(m_record.page.ranges, DriveFirmware(this));
    observe(Find(Ref{m_record.iGainMode, m_record.iGainModeId}));
    if (m_record.mask)
        observe(Find(m_record.mask));
    if (m_record.mask && m_record.maskFollowsTarget) {
        observe(Find(m_record.maskTarget));
        if (m_record.maskField)
            observe(Find(m_record.maskField));
        FollowMaskTarget();
    }
    for (const char* name : m_record.resetOnWrite)
        observe(Find(name));
    for (const RelativeRow& row : m_record.relatives)
        observe(Find(row.monitor));
    ApplyThresholdUnits(true);
    m_body.ApplyTexts(m_record.initTexts, DriveFirmware(this));
}

void TzGainTuningBase::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    // On line the drive hands its pages the firmware it has just asked for, before its own
    // firmware attribute is read again.
    if (!m_record.page.gates.empty())
        m_body.ApplyGates(m_record.page, version ? version : DriveFirmware(this), GateForm::Apply);
    m_body.ApplySpecialFirmware(m_record.page);
    TzObject::Attach(device, instance, version);
}

void TzGainTuningBase::ApplyGates(GateForm form)
{
    if (m_record.page.gates.empty())
        return;
    // The copy forms keep a connected drive's parameters from being read or written; a file
    // is read and written as its page has it outside the copy (TzCopyScope).
    const bool ownVersion = GetDevice() && GetVersion() && !m_record.page.gatesByDrive;
    m_body.ApplyGates(m_record.page, ownVersion ? GetVersion() : DriveFirmware(this), form);
}

void TzGainTuningBase::AttachDBChildren()
{
    TzObject::AttachDBChildren();
    if (!m_record.page.gates.empty())
        m_body.ZeroAbsent(m_record.page, DriveFirmware(this));
    ClearPositionReferences();
}

void TzGainTuningBase::AttachOnLineChildren()
{
    TzObject::AttachOnLineChildren();
    ClearPositionReferences();
}

TzAttribute* TzGainTuningBase::SystemGainAttribute()
{
    return m_record.systemGain ? Find(m_record.systemGain) : nullptr;
}

DriveCommand* TzGainTuningBase::GetAutotuningCommand() const
{
    const drive_param::Command& first = m_record.page.commands.front();
    return m_body.Command(first.mnemonic, first.argument);
}

void TzGainTuningBase::ClearPositionReferences()
{
    m_references.fill(0);
}

void TzGainTuningBase::SetPositionZero()
{
    for (std::size_t i = 0; i < m_record.relatives.size() && i < m_references.size(); ++i) {
        TzAttribute* monitor = Find(m_record.relatives[i].monitor);
        monitor->Refresh(true);
        m_references[i] = Shown(monitor);
        SetComputed(Find(m_record.relatives[i].relative), 0);
    }
}

void TzGainTuningBase::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        std::erase(m_observed, static_cast<TzAttribute*>(subject));
        return;
    }
    if (reason == TzUpdate::ValueWritten) {
        for (const char* name : m_record.resetOnWrite)
            if (subject == Find(name) && IsOnLine(this))
                ScheduleDriveReset(this);
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    if (subject == Find(Ref{m_record.iGainMode, m_record.iGainModeId})) {
        ApplyThresholdUnits();
        return;
    }
    if (m_record.mask && subject == Find(m_record.mask)) {
        ApplyMask();
        return;
    }
    if (m_record.maskFollowsTarget && subject == Find(m_record.maskTarget)) {
        FollowMaskTarget();
        return;
    }
    if (m_record.maskField && subject == Find(m_record.maskField)) {
        // While the drive is enabled the choice follows the mask: the choice's own write
        // notifies more than once (from its field and when it has its value), and each
        // notification after the last one of the choice's write is answered.
        if (m_withdrawing && !m_restoring) {
            FollowMaskTarget();
            auto* choice = static_cast<TzAttribute*>(subject);
            int index = -1;
            m_restoring = true;
            if (TzAttributeField* field = choice->GetField(); field && field->GetIndex(index))
                SetShown(choice, index, TzValueOrigin::Own);
            m_restoring = false;
        }
        return;
    }
    for (std::size_t i = 0; i < m_record.relatives.size() && i < m_references.size(); ++i)
        if (subject == Find(m_record.relatives[i].monitor)) {
            auto* monitor = static_cast<TzAttribute*>(subject);
            SetComputed(Find(m_record.relatives[i].relative), Shown(monitor) - m_references[i]);
        }
}

void TzGainTuningBase::ApplyThresholdUnits(bool newPage)
{
    TzAttribute* mode = Find(Ref{m_record.iGainMode, m_record.iGainModeId});
    auto* threshold = dynamic_cast<TzValAttribute*>(Find(m_record.threshold));
    if (!mode || !threshold)
        return;
    const std::string text = mode->GetAsString();
    const auto rule = std::find_if(m_record.thresholdRules.begin(), m_record.thresholdRules.end(),
                                   [&](const ThresholdRule& r) { return text == r.mode; });
    if (rule == m_record.thresholdRules.end())
        return;
    if (rule->units == ThresholdUnits::Hidden) {
        if (newPage)
            return;
        threshold->SetHidden(true);
        threshold->SetScaleObject(nullptr);
        threshold->SetUnitsObject(nullptr);
        return;
    }
    threshold->SetHidden(false);
    switch (rule->units) {
    case ThresholdUnits::Text:
        threshold->SetScaleObject(nullptr);
        threshold->SetUnitsObject(nullptr);
        threshold->SetUnits(rule->text ? rule->text : "");
        break;
    case ThresholdUnits::Velocity:
        threshold->SetScaleObject(DriveScale(this, "VelocityScale"));
        threshold->SetUnitsObject(DriveUnits(this, "VelocityUnits"));
        threshold->UpdateAllObservers(TzUpdate::ValueChanged);
        break;
    case ThresholdUnits::Position:
        threshold->SetScaleObject(DriveScale(this, "PositionScale"));
        threshold->SetUnitsObject(DriveUnits(this, "PositionUnits"));
        threshold->UpdateAllObservers(TzUpdate::ValueChanged);
        break;
    case ThresholdUnits::Hidden:
        break;
    }
    threshold->UpdateAllObservers(TzUpdate::UnitsChanged);
}

void TzGainTuningBase::CopyMainGains(int set)
{
    if (m_record.gainSets.empty())
        return;
    const GainSet& main = m_record.gainSets.front();
    for (std::size_t s = 1; s < m_record.gainSets.size(); ++s) {
        if (set != 0 && static_cast<int>(s) + 1 != set)
            continue;
        for (std::size_t g = 0; g < std::size(main.gains); ++g)
            if (main.gains[g].name)
                SetShownChecked(Find(m_record.gainSets[s].gains[g]), Shown(Find(main.gains[g])));
    }
}

void TzGainTuningBase::CopyMainGainsToAlternate()
{
    // Each main gain goes over as it is, whatever the alternate's range.
    for (const AlternatePair& pair : m_record.alternates)
        SetShown(Find(pair.alternate), Shown(Find(pair.main)), TzValueOrigin::Own);
}

void TzGainTuningBase::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (source->GetClass() == GetClass()) {
        auto* page = dynamic_cast<TzGainTuningBase*>(source);
        if (page && !m_record.page.gates.empty())
            GatedCopy(*page);
        else
            TzObject::Copy(source, false);
        return;
    }
    CopyFromDrive(m_body, *source, m_record.copies);
}

void TzGainTuningBase::GatedCopy(TzGainTuningBase& source)
{
    // One copy from the gates on: their access is a connected drive's, a file's page is read
    // and written as it holds its values.
    const TzCopyScope copy;
    {
        // The gates' access is the copy's only while it runs, however it ends.
        TzKeptAccess kept;
        kept.Keep(source.m_body.GatedAttributes(source.m_record.page));
        kept.Keep(m_body.GatedAttributes(m_record.page));
        source.ApplyGates(GateForm::CopySource);
        ApplyGates(GateForm::CopyTarget);
        const std::uint32_t firmware = DriveFirmware(this);
        const std::uint32_t sourceFirmware = DriveFirmware(&source);
        // What this firmware has and the source's lacks starts from 0 (and is not copied).
        for (const Gate& gate : m_record.page.gates)
            if (gate.zeroes && (!GateHolds(gate, firmware) || !GateHolds(gate, sourceFirmware)))
                SetShown(Find(gate.attribute), 0, TzValueOrigin::Own);
        const AttributeList& from = source.GetProperties();
        const AttributeList& to = GetProperties();
        // A composite goes over by its held text, less the fields this firmware does not write,
        // once a copy: where it or a field of it comes first, whatever this page is thought to
        // hold.
        const auto takeComposite = [&](TzAttribute& target, TzAttribute& held) {
            if (TzCopyScope::FirstWriteOf(target))
                target.SetAsString(m_body.KeepUnwrittenFields(m_record.page, &target, held.GetAsString(), firmware), TzValueOrigin::Held);
        };
        for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
            if (!from[i]->IsReadable() || !to[i]->IsWritable())
                continue;
            if (!TzGivenForCopy(*from[i], *to[i]))
                continue;
            if (dynamic_cast<TzCompositeAttribute*>(to[i]) && dynamic_cast<TzCompositeAttribute*>(from[i])) {
                takeComposite(*to[i], *from[i]);
                continue;
            }
            TzAttributeField* field = to[i]->GetField();
            TzAttributeField* sourceField = from[i]->GetField();
            if (field && sourceField && field->SameRangeAs(*sourceField)) {
                takeComposite(*field->GetComposite(), *sourceField->GetComposite());
                continue;
            }
            // A value goes over as it is held, else by its text.
            if (from[i]->GetName() == to[i]->GetName() && to[i]->TakeValueOf(*from[i]))
                continue;
            to[i]->SetAsString(from[i]->GetAsString(), TzValueOrigin::Held);
        }
    }
    source.ApplyGates(GateForm::Apply);
    ApplyGates(GateForm::Apply);
}

void TzGainTuningBase::FollowMaskTarget()
{
    TzAttribute* mask = Find(m_record.mask);
    TzAttribute* target = Find(m_record.maskTarget);
    if (!mask || !target)
        return;
    std::string text = target->GetAsString();
    for (std::size_t c : {std::size_t{1}, std::size_t{3}})
        if (c < text.size())
            text[c] = '0';
    // The mask taken from the target is not written back to it (a read writes nothing).
    m_restoring = true;
    mask->SetAsString(text, TzValueOrigin::Own);
    m_restoring = false;
    if (text.size() < 3)
        return;
    const auto state = std::find_if(m_record.enableStates.begin(), m_record.enableStates.end(),
                                    [&](const EnableState& e) { return e.first == text[0] && e.third == text[2]; });
    if (state == m_record.enableStates.end())
        return;
    for (std::size_t g = 0; g < m_record.enableGroups.size(); ++g) {
        if (g == 0 && m_record.motorRow)
            if (TzObject* drive = GetParent())
                if (TzObject* motor = ChildOfClass(*drive, m_record.motorPageClass))
                    for (TzAttribute* row : motor->GetProperties())
                        if (row->GetName() == m_record.motorRow)
                            row->SetEnabled(state->enabled[0]);
        for (const Ref& ref : m_record.enableGroups[g])
            Find(ref)->SetEnabled(state->enabled[g]);
    }
}

void TzGainTuningBase::ApplyMask()
{
    TzAttribute* mask = Find(m_record.mask);
    TzAttribute* target = Find(m_record.maskTarget);
    if (!mask || !target || m_restoring)
        return;
    const std::string bits = mask->GetAsString();
    std::string text = target->GetAsString();
    for (std::size_t c : {std::size_t{0}, std::size_t{2}})
        if (c < bits.size() && c < text.size())
            text[c] = bits[c];
    // An enabled drive keeps its tuning setting.
    TzDevice* device = GetDevice();
    if (device && !device->IsOffLine() && device->IsEnabled()) {
        // The choice goes back to what the drive holds once it has taken its value.
        if (m_record.maskFollowsTarget)
            m_withdrawing = true;
        return;
    }
    m_withdrawing = false;
    target->SetAsString(text, TzValueOrigin::Own);
}
