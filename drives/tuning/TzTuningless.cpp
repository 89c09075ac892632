#include "drives/tuning/TzTuningless.h"

#include "drives/models/VexaADrive.h"
#include "drives/motor/VexaAMotor.h"
#include "drives/tuning/TzGainTuning.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUpdate.h"

#include <algorithm>

using namespace tuning;

TzTuningless::TzTuningless(const TuninglessRecord& record) : m_record(record), m_body(this, GetDevice())
{
    SetClass(record.page.classId);
    SetVersion(record.page.version);
}

TzTuningless::~TzTuningless()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
}

void TzTuningless::Observe(TzAttribute* attribute)
{
    if (attribute && std::find(m_observed.begin(), m_observed.end(), attribute) == m_observed.end()) {
        attribute->AddObserver(this);
        m_observed.push_back(attribute);
    }
}

TzAttribute* TzTuningless::MotorType() const
{
    VexaADrive* drive = AnalogDrive(this);
    return drive && drive->GetMotor() ? &drive->GetMotor()->GetMotorType() : nullptr;
}

void TzTuningless::Init()
{
    TzObject::Init();
    SetIdentity(*this, m_record.page);
    m_body.Build(m_record.page);
    Observe(TuningModeField());
    Observe(Find(m_record.tuninglessGain));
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

void TzTuningless::ApplyTuningMode()
{
    if (m_inRule)
        return;
    m_inRule = true;
    const int mode = RefreshedTuningMode();
    const bool gainTuning = mode == 0;
    const auto enable = [this](const char* name, bool on) {
        if (TzAttribute* attribute = Find(name))
            attribute->SetEnabled(on);
    };
    if (!gainTuning) {
        if (mode == 1 || mode == 2) {
            enable(m_record.inertiaLevel, mode == 1);
            enable(m_record.inertiaSetting, mode == 2);
        }
    } else {
        enable(m_record.inertiaLevel, false);
        enable(m_record.inertiaSetting, false);
    }
    for (const char* name : m_record.tuninglessSettings)
        enable(name, !gainTuning);
    enable(m_record.tuninglessGain, !gainTuning);
    if (gainTuning)
        enable(m_record.fineGain, false);
    else
        ApplyFineGain();
    VexaADrive* drive = AnalogDrive(this);
    if (auto* tuning = dynamic_cast<TzGainTuning*>(drive ? drive->GetTuning() : nullptr))
        for (const char* name : m_record.tuningGains)
            if (TzAttribute* gain = tuning->Find(name))
                gain->SetEnabled(gainTuning);
    for (const char* name : m_record.gainTuningOnly)
        enable(name, gainTuning);
    for (const char* name : m_record.tuninglessOnly)
        enable(name, !gainTuning);
    m_inRule = false;
}

void TzTuningless::ApplyFineGain()
{
    if (TzAttribute* fine = Find(m_record.fineGain))
        fine->SetEnabled(Shown(Find(m_record.tuninglessGain)) <= m_record.fineGainMax);
}

void TzTuningless::SetTargetPositionUnits()
{
    TzAttribute* position = Find(m_record.targetPosition);
    if (!position)
        return;
    TzAttribute* type = MotorType();
    const std::string units = type && type->GetAsString() == "Linear" ? m_record.linearUnits : m_record.rotaryUnits;
    if (position->GetUnits() == units)
        return;
    position->SetUnits(units);
    position->UpdateAllObservers(TzUpdate::UnitsChanged);
}

void TzTuningless::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        std::erase(m_observed, static_cast<TzAttribute*>(subject));
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    if (subject == TuningModeField())
        ApplyTuningMode();
    else if (subject == Find(m_record.tuninglessGain))
        ApplyFineGain();
    else if (subject == MotorType())
        SetTargetPositionUnits();
}

void TzTuningless::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    for (const char* name : m_record.enabledOnAttach)
        if (TzAttribute* attribute = Find(name))
            attribute->SetEnabled(true);
    TzObject::Attach(device, instance, version);
    for (const char* name : m_record.shownOnAttach)
        if (TzAttribute* attribute = Find(name)) {
            attribute->SetEnabled(true);
            attribute->SetHidden(false);
        }
    SetTargetPositionUnits();
    ApplyTuningMode();
}

void TzTuningless::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (auto* from = dynamic_cast<TzTuningless*>(source); from && source->GetClass() == GetClass()) {
        std::vector<double> kept;
        for (const char* name : m_record.keptFields) {
            TzAttribute* field = from->Find(name);
            if (field)
                field->Refresh(true);
            kept.push_back(Shown(field));
        }
        TzObject::Copy(source, false);
        if (TzAttribute* composite = Find(m_record.keptComposite))
            composite->SetAsString("0000");
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (TzAttribute* field = Find(m_record.keptFields[i]); field && field->IsWritable())
                SetShown(field, kept[i]);
        ApplyTuningMode();
        TzAttribute* position = Find(m_record.targetPosition);
        TzAttribute* sourcePosition = from->Find(m_record.targetPosition);
        if (position && sourcePosition) {
            position->SetUnits(sourcePosition->GetUnits());
            position->UpdateAllObservers(TzUpdate::UnitsChanged);
        }
    }
    ApplyTuningMode();
}
