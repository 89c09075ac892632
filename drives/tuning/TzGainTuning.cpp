#include "drives/tuning/TzGainTuning.h"

#include "drives/models/VexaADrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"

#include <algorithm>
#include <string>

using namespace tuning;

TzGainTuning::TzGainTuning(const GainTuningRecord& record) : m_record(record), m_body(this, GetDevice())
{
    SetClass(record.page.classId);
    SetVersion(record.page.version);
}

TzGainTuning::~TzGainTuning()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
}

void TzGainTuning::Init()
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
    observe(Find(m_record.iGainMode));
    for (const char* name : m_record.resetOnWrite)
        observe(Find(name));
    for (const RelativeRow& row : m_record.relatives)
        observe(Find(row.monitor));
    ApplyThresholdUnits();
}

void TzGainTuning::AttachDBChildren()
{
    TzObject::AttachDBChildren();
    ClearPositionReferences();
}

void TzGainTuning::AttachOnLineChildren()
{
    TzObject::AttachOnLineChildren();
    ClearPositionReferences();
}

TzAttribute* TzGainTuning::GetSystemGainAttribute()
{
    return Find(m_record.systemGain);
}

DriveCommand* TzGainTuning::GetAutotuningCommand() const
{
    const drive_param::Command& first = m_record.page.commands.front();
    return m_body.Command(first.mnemonic, first.argument);
}

void TzGainTuning::ClearPositionReferences()
{
    m_references.fill(0);
}

void TzGainTuning::SetPositionZero()
{
    for (std::size_t i = 0; i < m_record.relatives.size() && i < m_references.size(); ++i) {
        TzAttribute* monitor = Find(m_record.relatives[i].monitor);
        monitor->Refresh(true);
        m_references[i] = Shown(monitor);
        SetShown(Find(m_record.relatives[i].relative), 0);
    }
}

void TzGainTuning::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        std::erase(m_observed, static_cast<TzAttribute*>(subject));
        return;
    }
    if (reason == TzUpdate::ValueWritten) {
        for (const char* name : m_record.resetOnWrite)
            if (subject == Find(name) && IsOnLine(this))
                if (VexaADrive* drive = AnalogDrive(this))
                    drive->ScheduleResetPrompt();
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    if (subject == Find(m_record.iGainMode)) {
        ApplyThresholdUnits();
        return;
    }
    for (std::size_t i = 0; i < m_record.relatives.size() && i < m_references.size(); ++i)
        if (subject == Find(m_record.relatives[i].monitor)) {
            auto* monitor = static_cast<TzAttribute*>(subject);
            SetShown(Find(m_record.relatives[i].relative), Shown(monitor) - m_references[i]);
        }
}

void TzGainTuning::ApplyThresholdUnits()
{
    TzAttribute* mode = Find(m_record.iGainMode);
    auto* threshold = dynamic_cast<TzValAttribute*>(Find(m_record.threshold));
    if (!mode || !threshold)
        return;
    const std::string text = mode->GetAsString();
    const auto rule = std::find_if(m_record.thresholdRules.begin(), m_record.thresholdRules.end(),
                                   [&](const ThresholdRule& r) { return text == r.mode; });
    if (rule == m_record.thresholdRules.end())
        return;
    VexaADrive* drive = AnalogDrive(this);
    if (rule->units == ThresholdUnits::Hidden) {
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
        threshold->SetScaleObject(drive ? drive->ScaleObject("VelocityScale") : nullptr);
        threshold->SetUnitsObject(drive ? drive->UnitsObject("VelocityUnits") : nullptr);
        threshold->UpdateAllObservers(TzUpdate::ValueChanged);
        break;
    case ThresholdUnits::Position:
        threshold->SetScaleObject(drive ? drive->ScaleObject("PositionScale") : nullptr);
        threshold->SetUnitsObject(drive ? drive->UnitsObject("PositionUnits") : nullptr);
        threshold->UpdateAllObservers(TzUpdate::ValueChanged);
        break;
    case ThresholdUnits::Hidden:
        break;
    }
    threshold->UpdateAllObservers(TzUpdate::UnitsChanged);
}

void TzGainTuning::CopyMainGains(int set)
{
    if (m_record.gainSets.empty())
        return;
    const GainSet& main = m_record.gainSets.front();
    for (std::size_t s = 1; s < m_record.gainSets.size(); ++s) {
        if (set != 0 && static_cast<int>(s) + 1 != set)
            continue;
        for (int g = 0; g < 4; ++g)
            SetShownChecked(Find(m_record.gainSets[s].gains[g]), Shown(Find(main.gains[g])));
    }
}

void TzGainTuning::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (source->GetClass() == GetClass()) {
        TzObject::Copy(source, false);
        return;
    }
    CopyFromDrive(m_body, *source, m_record.copies);
}
