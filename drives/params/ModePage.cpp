/*
 * Turns a page record into a live object with parameters. Init first connects the builder to the
 * drive's hooks, then builds the definitions, assigns their unit objects and lists the results as
 * properties. The page must already have its parents by then, since the drive is found through
 * them.
 */
#include "drives/params/ModePage.h"

#include "app/factory/Drive.h"
#include "app/shell/TzAppStrings.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"

namespace mode_config {

TzObject* DriveOf(const TzObject& page)
{
    TzObject* parent = page.GetParent();
    if (dynamic_cast<Drive*>(parent))
        return parent;
    return parent ? parent->GetParent() : nullptr;
}

ModePage::ModePage(const PageRecord& record) : m_record(record), m_params(this, GetDevice())
{
    SetClass(record.classId);
    SetVersion(record.version);
}

ModePage::~ModePage() = default;

void ModePage::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    SetVersion(m_record.version);
    GetName()->SetValue(TzAppStrings::LoadOr(m_record.nameId, m_record.name), TzValueOrigin::Own);

    ConnectToDrive(m_params);
    // Building happens here and not in the constructor because Definitions and List are virtual:
    // called from the constructor, they would not reach a derived page's overrides.
    m_params.Build(Definitions());
    m_params.AssignUnitObjects();
    List();
}

void ModePage::ConnectToDrive(drive_param::Builder& builder)
{
    TzObject* drive = DriveOf(*this);
    const DriveHooks* hooks = m_record.drive;
    // Without its drive a page's fields of the drive's composites stand alone.
    builder.compositeOf = [](const char*) -> TzAttribute* { return nullptr; };
    // The callbacks hold the plain drive pointer, so they must not run after the drive is gone. A
    // hook left null leaves its callback as it was.
    if (drive && hooks) {
        if (hooks->units)
            builder.unitsObjectOf = [drive, hooks](const char* kind) { return hooks->units(*drive, kind); };
        if (hooks->scale)
            builder.scaleObjectOf = [drive, hooks](const char* kind) { return hooks->scale(*drive, kind); };
        if (hooks->attribute)
            builder.compositeOf = [drive, hooks](const char* name) { return hooks->attribute(*drive, name); };
        if (hooks->motorDefault)
            builder.onMotorDefault = [drive, hooks](TzAttribute& attribute, const drive_param::Def& def) {
                attribute.SetDefaultObject(hooks->motorDefault(*drive, def.rotary, def.linear));
            };
    }
}

void ModePage::List()
{
    for (TzAttribute* attribute : m_params.All())
        AddProperty(attribute);
}

void ModePage::Copy(TzObject* source, bool)
{
    // The class id must match exactly, and the copy is shallow whatever the caller asked for.
    if (source && source->GetClass() == m_record.classId)
        TzObject::Copy(source, false);
}

} // namespace mode_config
