#include "drives/motor/SoltMotor.h"

#include "app/shell/TzValAutoMotorIden.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/TzBootDrive.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzMotorRS.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"

#include <stdexcept>

// The drive's status values read again at the next idle message, once.
class SoltMotor::IdleRefresh : public platform::Observer {
public:
    explicit IdleRefresh(SoltMotor& page) : m_page(page)
    {
        if (TzIdleController* idle = TzIdleController::Instance())
            idle->AddObserver(this);
    }
    ~IdleRefresh() override
    {
        if (TzIdleController* idle = TzIdleController::Instance())
            idle->RemoveObserver(this);
    }
    void OnUpdate(platform::Subject*, platform::Message* message) override
    {
        if (TzUpdate::ReasonOf(message) != TzUpdate::Idle)
            return;
        TzObject* drive = m_page.GetParent();
        TzDevice* device = m_page.GetDevice();
        if (drive && device && !device->IsOffLine())
            for (TzAttribute* status : drive->GetStatus())
                status->Refresh(true);
        m_page.m_idleRefresh.reset(); // deletes this
    }

private:
    SoltMotor& m_page;
};

SoltMotor::SoltMotor()
{
    SetClass(kClassId);
    m_motorFilter = boot_mode::IsEngineeringMode() ? serial_motor::kSoltEngineeringFilter : serial_motor::kSoltFilter;
}

SoltMotor::~SoltMotor() = default;

namespace {

// A parameter of the page's drive, also while the drive has not listed its properties yet.
TzAttribute* DriveParameter(TzObject* drive, const char* name)
{
    if (auto* solt = dynamic_cast<SoltDrive*>(drive))
        return solt->Find(name);
    if (auto* brenn = dynamic_cast<BrennDrive*>(drive))
        return brenn->Find(name);
    if (auto* pramo = dynamic_cast<PramoDrive*>(drive))
        return pramo->Find(name);
    return legacy::AttributeNamed(drive, name);
}

} // namespace

TzAttribute* SoltMotor::Composite() const
{
    const drive_param::Def* def = m_params.DefOf(Find("Auto Motor Iden"));
    return def && def->composite ? DriveParameter(GetParent(), def->composite) : nullptr;
}

TzUlongAttribute& SoltMotor::Ulong(const char* name, int id) const
{
    for (TzAttribute* attribute : m_params.All())
        if (attribute->GetAttribute() == id && (!name || attribute->GetName() == name))
            if (auto* value = dynamic_cast<TzUlongAttribute*>(attribute))
                return *value;
    throw std::out_of_range("no motor value " + std::to_string(id));
}

TzMotorRS& SoltMotor::LookUpRecordset()
{
    TzMotorRS& list = *GetMotorRS();
    if (list.GetFilter().empty())
        list.SetFilter(m_motorFilter);
    return list;
}

void SoltMotor::Init()
{
    // The identification switch is a character of the drive's composite, which the drive
    // defines before its pages.
    m_params.compositeOf = [this](const char* name) { return DriveParameter(GetParent(), name); };
    TzLegacyMotor::Init();
    SetClass(kClassId);
    SetVersion(77);
    TzAttribute* autoIden = Find("Auto Motor Iden");
    autoIden->AddValidation(new TzValAutoMotorIden(Find("Encoder"), autoIden));
    for (TzAttribute* attribute : m_params.All()) {
        const drive_param::Def* def = m_params.DefOf(attribute);
        if (def && (def->flags & drive_param::ReadOnly))
            AddStatus(attribute);
    }
    Observe(Composite());
}

void SoltMotor::AttachAndRefresh(TzDevice* device, int instance)
{
    Attach(device, instance, 0);
    RefreshFromDrive();
}

void SoltMotor::RefreshFromDrive()
{
    Suppress suppress(*this);
    // The Pramo page reads its built-in model selection in place of the text.
    TzAttribute* first = Find("Motor Model", 1);
    if (!first)
        first = &GetModelAttribute();
    first->Refresh(false);
    RefreshUnitSources();
}

void SoltMotor::RefreshUnitSources()
{
    Suppress suppress(*this);
    for (TzAttribute* attribute : {static_cast<TzAttribute*>(&GetMotorType()),
                                   static_cast<TzAttribute*>(&GetContinuousCurrent()),
                                   static_cast<TzAttribute*>(&GetMaxLinearSpeed()),
                                   static_cast<TzAttribute*>(&GetMaxRotarySpeed())})
        attribute->Refresh(false);
}

void SoltMotor::Copy(TzObject* source, bool withChildren)
{
    (void)withChildren;
    if (!source || source->GetClass() != GetClass())
        return;
    Suppress suppress(*this);
    const AttributeList& from = source->GetProperties();
    const AttributeList& to = GetProperties();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        from[i]->Refresh(false);
        // A value goes over as it is held (a choice's stored value no option has as well);
        // a choice that holds none of its options gives nothing.
        if (to[i]->TakeValueOf(*from[i]))
            continue;
        auto* toChoice = dynamic_cast<TzIndexSelection*>(to[i]);
        auto* fromChoice = dynamic_cast<TzIndexSelection*>(from[i]);
        auto* toValue = dynamic_cast<TzValAttribute*>(to[i]);
        auto* fromValue = dynamic_cast<TzValAttribute*>(from[i]);
        if (toChoice && fromChoice)
            toChoice->SetValue(fromChoice->GetValue(), TzValueOrigin::Held);
        else if (toValue && fromValue)
            toValue->SetValue(fromValue->GetValue(), TzValueOrigin::Held);
        else
            to[i]->SetAsString(from[i]->GetAsString(), TzValueOrigin::Held);
    }
}

void SoltMotor::OnOwnUpdate(TzAttribute* subject)
{
    if (subject == &GetMotorType())
        ShowDriveMonitors();
}

void SoltMotor::ShowDriveMonitors()
{
    const bool rotary = GetMotorType().GetValue() == 0;
    GetInertiaRatio().SetName(rotary ? "Inertia Ratio" : "Mass Ratio");
    if (TzObject* drive = GetParent())
        for (TzAttribute* status : drive->GetStatus())
            if (status->GetAttribute() == 0x40009 || status->GetAttribute() == 0x4000C)
                status->SetHidden(!rotary);
}

void SoltMotor::OnOwnWrite(TzAttribute* subject)
{
    if (subject == &GetModelAttribute()) {
        StartIdleRefresh();
        return;
    }
    if (subject != Composite())
        return;
    const std::string before = subject->GetPrevAsString();
    const std::string now = subject->GetAsString();
    const char was = before.size() > 3 ? before[3] : '\0';
    const char is = now.size() > 3 ? now[3] : '\0';
    if (was != is && is == '1')
        StartIdleRefresh();
}

void SoltMotor::StartIdleRefresh()
{
    TzDevice* device = GetDevice();
    if (m_idleRefresh || !device || device->IsOffLine())
        return;
    m_idleRefresh = std::make_unique<IdleRefresh>(*this);
}
