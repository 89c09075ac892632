/*
 * Builds a tuning page from a record and keeps its attributes enabled, limited and labelled to
 * suit the selected tuning mode, the drive's firmware and the motor type. Init builds the body,
 * then observes the tuning mode, the tuningless gain and the motor type; a value change in one of
 * them reaches OnUpdate, which reruns the matching rule. Attach stores the firmware that gates and
 * thresholds are compared with, then reruns the rules, and Copy ends with the tuning-mode rule as
 * well. That rule also reaches into the drive's TzGainTuning page, whose gains are enabled when
 * this page's settings are not.
 */
#include "drives/tuning/TzTuningless.h"

#include "drives/models/CompositeCopy.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/tuning/TzGainTuning.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzDriveValue.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzKeptAccess.h"
#include "framework/model/TzUpdate.h"

#include <algorithm>

using namespace tuning;

// The record is held by reference, so it must outlive the page.
TzTuningless::TzTuningless(const TuninglessRecord& record) : m_record(record), m_body(this, GetDevice())
{
    SetClass(record.page.classId);
    SetVersion(record.page.version);
}

// The motor type belongs to the drive's motor and can outlive this page, so the page has to sign
// off. Attributes destroyed earlier were already struck from the list by OnUpdate.
TzTuningless::~TzTuningless()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
}

// A null or already listed attribute is ignored, so one RemoveObserver per entry undoes what was
// registered here.
void TzTuningless::Observe(TzAttribute* attribute)
{
    if (attribute && std::find(m_observed.begin(), m_observed.end(), attribute) == m_observed.end()) {
        attribute->AddObserver(this);
        m_observed.push_back(attribute);
    }
}

// Looked up afresh at each call, through the analog drive first and then through a network drive
// as parent. Null when there is no such drive or it has no motor.
TzAttribute* TzTuningless::MotorType() const
{
    if (VexaADrive* drive = AnalogDrive(this))
        return drive->GetMotor() ? &drive->GetMotor()->GetMotorType() : nullptr;
    if (auto* drive = dynamic_cast<VexaNetworkDrive*>(GetParent()))
        return drive->GetMotor() ? &drive->GetMotor()->GetMotorType() : nullptr;
    return nullptr;
}

// The firmware stored by the last attach wins; while that is still 0, the drive is asked.
std::uint32_t TzTuningless::Firmware() const
{
    return m_attachFirmware ? m_attachFirmware : DriveFirmware(this);
}

void TzTuningless::ApplyGates(GateForm form)
{
    if (!m_record.page.gates.empty())
        m_body.ApplyGates(m_record.page, Firmware(), form);
}

void TzTuningless::Init()
{
    TzObject::Init();
    SetIdentity(*this, m_record.page);
    // The body has to be built before the lines below: Named and TuningModeField search it, and
    // Observe would quietly skip a null result.
    m_body.Build(m_record.page);
    m_body.ApplyTexts(m_record.initTexts, DriveFirmware(this));
    Observe(TuningModeField());
    Observe(Named(m_record.tuninglessGain));
    Observe(MotorType());
    SetTargetPositionUnits();
    ApplyTuningMode();
}

int TzTuningless::RefreshedTuningMode()
{
    if (TzAttribute* composite = Find(m_record.tuningModeComposite))
        composite->Refresh(true);
    return static_cast<int>(Shown(TuningModeField()));
}

// An empty result means a failed read, so a caller can't mistake it for mode 0, which is gain
// tuning. Without a device, or off line, the page's own value is returned.
std::optional<int> TzTuningless::DriveTuningMode()
{
    TzDevice* device = GetDevice();
    if (!device || device->IsOffLine())
        return RefreshedTuningMode();
    if (!TzReadDriveValuesOrSay({Find(m_record.tuningModeComposite)}))
        return std::nullopt;
    return static_cast<int>(Shown(TuningModeField()));
}

void TzTuningless::ApplyTuningMode()
{
    // The refresh below can change the mode field, whose notice comes back here through OnUpdate;
    // m_inRule ends that nested call at once. Firmware under tuningModeFrom leaves the enabled
    // states as they are.
    if (m_inRule || (m_record.tuningModeFrom && Firmware() < m_record.tuningModeFrom))
        return;
    m_inRule = true;
    const int mode = RefreshedTuningMode();
    const bool gainTuning = mode == 0;
    const auto enable = [this](const char* name, bool on) {
        if (TzAttribute* attribute = Named(name))
            attribute->SetEnabled(on);
    };
    // Mode 1 turns the inertia level and sensitivity on and the setting off, mode 2 does the
    // reverse, and mode 0 turns the three off. Another value, say 3, leaves them untouched here
    // but still counts as tuningless for the rest of the rule.
    if (!gainTuning) {
        if (mode == 1 || mode == 2) {
            enable(m_record.inertiaLevel, mode == 1);
            enable(m_record.inertiaSensitivity, mode == 1);
            enable(m_record.inertiaSetting, mode == 2);
        }
    } else {
        enable(m_record.inertiaLevel, false);
        enable(m_record.inertiaSensitivity, false);
        enable(m_record.inertiaSetting, false);
    }
    // The lists of this page run in sequence, so a name found in two of them ends with the state
    // of the later one.
    for (const char* name : m_record.tuninglessSettings)
        enable(name, !gainTuning);
    enable(m_record.tuninglessGain, !gainTuning);
    // Gain tuning switches the fine gain off outright; otherwise the value of the tuningless gain
    // decides.
    if (gainTuning) {
        if (TzAttribute* fine = FineGain())
            fine->SetEnabled(false);
    } else {
        ApplyFineGain();
    }
    if (TzGainTuning* tuning = TuningPage()) {
        if (TzAttribute* systemGain = tuning->GetSystemGainAttribute())
            systemGain->SetEnabled(gainTuning);
        // Every attribute of the name: a composite and the field the grid shows share it.
        for (const char* name : m_record.tuningGains)
            for (TzAttribute* gain : tuning->Body().Parameters().All())
                if (gain->GetName() == name)
                    gain->SetEnabled(gainTuning);
    }
    for (const char* name : m_record.gainTuningOnly)
        enable(name, gainTuning);
    for (const char* name : m_record.tuninglessOnly)
        enable(name, !gainTuning);
    m_inRule = false;
}

// The limit is inclusive: with fineGainMax at 4, a gain of 4 leaves the fine gain enabled and 5
// disables it.
void TzTuningless::ApplyFineGain()
{
    if (TzAttribute* fine = FineGain())
        fine->SetEnabled(Shown(Named(m_record.tuninglessGain)) <= m_record.fineGainMax);
}

TzGainTuning* TzTuningless::TuningPage() const
{
    // A VexaT drive offers its Tuning page only as a child.
    if (TzObject* drive = GetParent())
        for (TzObject* child : drive->GetChildren())
            if (auto* tuning = dynamic_cast<TzGainTuning*>(child))
                return tuning;
    return nullptr;
}

// The result is null when the page searched, the record's name or the attribute is missing, so
// callers test it.
TzAttribute* TzTuningless::FineGain() const
{
    if (!m_record.fineGainOnTuning)
        return Named(m_record.fineGain);
    TzGainTuning* tuning = TuningPage();
    return tuning && m_record.fineGain ? tuning->Find(m_record.fineGain) : nullptr;
}

void TzTuningless::SetTargetPositionUnits()
{
    TzAttribute* position = Named(m_record.targetPosition);
    if (!position)
        return;
    TzAttribute* type = MotorType();
    // A missing motor type, or a text other than exactly "Linear", counts as rotary. The chosen
    // text goes into a std::string, so a record that names a target position needs both units
    // non-null.
    const std::string units = type && type->GetAsString() == "Linear" ? m_record.linearUnits : m_record.rotaryUnits;
    if (position->GetUnits() == units)
        return;
    position->SetUnits(units);
    position->UpdateAllObservers(TzUpdate::UnitsChanged);
}

void TzTuningless::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    // The pointer is dropped without touching the attribute, so the destructor won't call
    // RemoveObserver on one that is gone.
    if (reason == TzUpdate::Destroying) {
        std::erase(m_observed, static_cast<TzAttribute*>(subject));
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    if (subject == TuningModeField())
        ApplyTuningMode();
    else if (subject == Named(m_record.tuninglessGain))
        ApplyFineGain();
    else if (subject == MotorType())
        SetTargetPositionUnits();
}

// Where steps touch the same attribute, the later one decides: enabledOnAttach, the gates, the
// base attach, shownOnAttach, the attach rules and finally the tuning mode.
void TzTuningless::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    // On line the drive hands its pages the firmware it has just asked for, before its own
    // firmware attribute is read again.
    m_attachFirmware = version ? version : DriveFirmware(this);
    const std::uint32_t firmware = Firmware();
    if (m_record.versionFromFirmware && firmware)
        SetVersion(firmware); // the attributes' first versions count against it
    for (const char* name : m_record.enabledOnAttach)
        if (TzAttribute* attribute = Find(name))
            attribute->SetEnabled(true);
    ApplyGates(GateForm::Apply);
    TzObject::Attach(device, instance, version);
    for (const char* name : m_record.shownOnAttach)
        if (TzAttribute* attribute = Find(name)) {
            attribute->SetEnabled(true);
            attribute->SetHidden(false);
        }
    for (const AttachRule& rule : m_record.attachRules)
        if (TzAttribute* attribute = Find(rule.name)) {
            // With `from` at 5, firmware 4 makes this false: the attribute is disabled if the rule
            // enables, and hidden if it shows. IsHidden() == current means the visibility is the
            // wrong way round, so SetHidden runs just when there is something to change.
            const bool current = firmware >= rule.from;
            if (rule.enables)
                attribute->SetEnabled(current);
            if (rule.shows && attribute->IsHidden() == current)
                attribute->SetHidden(!current);
        }
    // Each attach sets the ranges of its firmware, so an older drive's range never stays.
    m_body.ApplyRanges(m_record.attachRanges, firmware);
    m_body.ApplyDefaultTexts(m_record.attachDefaults, firmware);
    SetTargetPositionUnits();
    // Comes last because the steps above may have enabled settings that the selected mode turns
    // off.
    ApplyTuningMode();
}

void TzTuningless::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    // The C++ type alone is not enough, since families share this engine: the class id must match
    // too. Otherwise the record's copy table is used, and an empty table copies nothing.
    if (auto* from = dynamic_cast<TzTuningless*>(source); from && source->GetClass() == GetClass())
        SameClassCopy(*from);
    else if (!m_record.copies.empty())
        CopyFromDrive(m_body, *source, m_record.copies);
    ApplyTuningMode();
}

// Names this page lacks are left out, so the list can be shorter than the record's, or empty.
std::vector<TzAttribute*> TzTuningless::KeptFields()
{
    std::vector<TzAttribute*> fields;
    for (const char* name : m_record.keptFields)
        if (TzAttribute* field = Find(name))
            fields.push_back(field);
    return fields;
}

void TzTuningless::SameClassCopy(TzTuningless& from)
{
    // The values go over as TzObject::Copy takes them, and the interlocking composite whole,
    // as the source holds it, written once after them and only where this page's firmware
    // has it; the source reads it where its own firmware has it.
    const TzCopyScope copy;
    const bool gated = !m_record.page.gates.empty();
    const std::vector<TzAttribute*> fields = KeptFields();
    TzCompositeAttribute* kept = composite_copy::CompositeOf(fields);
    TzCompositeAttribute* source = composite_copy::CompositeOf(from.KeptFields());
    {
        // The gates' access is the copy's only while it runs, however it ends.
        TzKeptAccess access;
        // Both pages' access is recorded before either gate call alters it.
        if (gated) {
            access.Keep(from.m_body.GatedAttributes(from.m_record.page));
            access.Keep(m_body.GatedAttributes(m_record.page));
            from.ApplyGates(GateForm::Apply);
            ApplyGates(GateForm::CopySource);
        }
        // A composite its file could not give leaves this page's own.
        if (source && kept && !TzGivenForCopy(*source, *kept))
            source = nullptr;
        composite_copy::CopyPropertiesExcept(*this, from, kept);
    }
    // The block has put the earlier access back by now, so both pages get their normal gates
    // again, each by its own firmware.
    if (gated) {
        from.ApplyGates(GateForm::Apply);
        ApplyGates(GateForm::Apply);
    }
    if (kept && source && kept->GetAttribute() == source->GetAttribute()) {
        // Where the record says so, a field this firmware does not write starts from 0.
        const std::string text = composite_copy::ZeroUnwritten(
            source->GetInternalAsString(), m_record.keptComposite ? fields : std::vector<TzAttribute*>{});
        // Where this firmware has no such composite it only holds the text.
        kept->SetAsString(text, TzValueOrigin::Held);
        if (kept->IsWritable())
            kept->Refresh(false);
    }
    ApplyTuningMode();
    // Here the units come from the source page, not from this drive's motor, and observers are
    // told even when the text is the same. A later attach or motor type change sets them by the
    // motor again.
    TzAttribute* position = Named(m_record.targetPosition);
    TzAttribute* sourcePosition = from.Named(m_record.targetPosition);
    if (position && sourcePosition) {
        position->SetUnits(sourcePosition->GetUnits());
        position->UpdateAllObservers(TzUpdate::UnitsChanged);
    }
}
