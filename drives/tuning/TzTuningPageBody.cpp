#include "drives/tuning/TzTuningPageBody.h"

#include "app/shell/TzMorvaneApp.h"
#include "drives/models/VexaADrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tuning {

bool InEdition(Edition edition)
{
    const TzMorvaneApp* app = TzMorvaneApp::GetApp();
    switch (edition) {
    case Edition::All: return true;
    case Edition::Wexo: return app && app->m_bWexo;
    case Edition::Eng: return app && app->IsEngMode();
    case Edition::Test: return app && app->IsTestMode();
    }
    return false;
}

bool IsTarsk()
{
    const TzMorvaneApp* app = TzMorvaneApp::GetApp();
    return app && app->m_bTarsk;
}

PageBody::PageBody(TzObject* owner, TzDevice*& device) : m_owner(owner), m_device(device), m_params(owner, device) {}

void PageBody::Build(const PageRecord& record)
{
    VexaADrive* drive = AnalogDrive(m_owner);
    m_params.unitsObjectOf = [drive](const char* kind) -> TzUnits* { return drive ? drive->UnitsObject(kind) : nullptr; };
    m_params.scaleObjectOf = [drive](const char* kind) -> TzScale* { return drive ? drive->ScaleObject(kind) : nullptr; };
    m_params.compositeOf = [drive](const char* name) -> TzAttribute* { return drive ? drive->Find(name) : nullptr; };
    m_params.Build(record.table);
    m_params.LinkRefreshPartners();
    m_params.AssignUnitObjects();
    for (const drive_param::Command& def : record.commands) {
        auto command = std::make_unique<DriveCommand>(m_device);
        command->SetObject(m_owner);
        command->Define(def.mnemonic, def.argument, def.kind);
        m_commands.push_back(std::move(command));
    }
    for (const Ref& ref : record.properties)
        if (InEdition(ref.edition))
            m_owner->AddProperty(Find(ref));
    for (const Ref& ref : record.status)
        if (InEdition(ref.edition))
            m_owner->AddStatus(Find(ref));
    for (auto& command : m_commands)
        m_owner->AddCommand(command.get());
}

TzAttribute* PageBody::Find(const Ref& ref) const
{
    TzAttribute* attribute = ref.id == kAnyId ? m_params.Find(ref.name) : m_params.Find(ref.name, ref.id);
    if (!attribute)
        throw std::out_of_range(std::string("no tuning attribute named ") + ref.name);
    return attribute;
}

DriveCommand* PageBody::Command(const std::string& mnemonic, const std::string& argument) const
{
    for (const auto& command : m_commands)
        if (command->GetMnemonic() == mnemonic && (argument.empty() || command->GetArgument() == argument))
            return command.get();
    return nullptr;
}

void SetIdentity(TzObject& page, const PageRecord& record)
{
    page.SetClass(record.classId);
    page.SetVersion(record.version);
    if (page.GetName())
        page.GetName()->SetValue(record.name);
}

VexaADrive* AnalogDrive(const TzObject* page)
{
    return page ? dynamic_cast<VexaADrive*>(page->GetParent()) : nullptr;
}

bool IsOnLine(const TzObject* page)
{
    TzObject* object = const_cast<TzObject*>(page);
    return object && object->GetDevice() && !object->GetDevice()->IsOffLine();
}

double Shown(TzAttribute* attribute)
{
    if (auto* value = dynamic_cast<TzValAttribute*>(attribute))
        return value->GetValue();
    if (auto* choice = dynamic_cast<TzIndexSelection*>(attribute))
        return choice->GetValue();
    return 0;
}

bool SetShown(TzAttribute* attribute, double value)
{
    if (auto* number = dynamic_cast<TzValAttribute*>(attribute))
        return number->SetValue(value);
    if (auto* choice = dynamic_cast<TzIndexSelection*>(attribute))
        return choice->SetValue(static_cast<int>(value));
    return false;
}

bool SetShownChecked(TzAttribute* attribute, double value)
{
    auto* number = dynamic_cast<TzValAttribute*>(attribute);
    if (!number)
        return SetShown(attribute, value);
    char text[64];
    std::snprintf(text, sizeof text, "%.11g", value);
    if (!attribute->Validate(text))
        return false;
    return number->SetValue(value);
}

namespace {

// The attribute of that id, or of that name, among a page's lists (the source page of a
// copy is another family's: only its lists are known here).
TzAttribute* SourceAttribute(TzObject& page, const CopyRow& row)
{
    for (auto* list : {&page.GetProperties(), &page.GetStatus(), &page.GetMiscAttributes()})
        for (TzAttribute* attribute : *list) {
            if (row.sourceId != kAnyId && attribute->GetAttribute() == row.sourceId)
                return attribute;
            if (row.sourceId == kAnyId && row.sourceName && attribute->GetName() == row.sourceName)
                return attribute;
        }
    return nullptr;
}

} // namespace

DriveCommand* DriveCommandOf(TzObject* drive, const std::string& mnemonic, const std::string& argument)
{
    if (!drive)
        return nullptr;
    for (TzCommand* command : drive->GetCommands())
        if (auto* own = dynamic_cast<DriveCommand*>(command))
            if (own->GetMnemonic() == mnemonic && own->GetArgument() == argument)
                return own;
    return nullptr;
}

TzObject* ChildOfClass(TzObject& parent, int classId)
{
    for (TzObject* child : parent.GetChildren())
        if (child && child->GetClass() == classId)
            return child;
    return nullptr;
}

bool CopyFromDrive(const PageBody& body, TzObject& drive, std::span<const CopySource> sources)
{
    const auto source = std::find_if(sources.begin(), sources.end(),
                                     [&](const CopySource& s) { return s.driveClassId == drive.GetClass(); });
    if (source == sources.end())
        return false;
    TzObject* page = ChildOfClass(drive, source->pageClassId);
    if (!page)
        return false;
    page->Refresh();
    for (const CopyRow& row : source->rows) {
        TzAttribute* target = body.Find(row.target);
        if (row.sourceId == kAnyId && !row.sourceName) {
            if (row.fixedText)
                target->SetAsString(row.fixedText);
            else
                SetShownChecked(target, row.fixed);
            continue;
        }
        TzAttribute* from = SourceAttribute(*page, row);
        if (!from)
            continue;
        if (row.text || row.zeroChar >= 0) {
            std::string text = from->GetAsString();
            if (row.zeroChar >= 0 && static_cast<std::size_t>(row.zeroChar) < text.size())
                text[static_cast<std::size_t>(row.zeroChar)] = '0';
            target->SetAsString(text);
        } else if (row.internal) {
            target->SetInternalAsString(from->GetInternalAsString());
        } else {
            SetShownChecked(target, Shown(from) * row.factor);
        }
    }
    return true;
}

} // namespace tuning
