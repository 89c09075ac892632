#include "drives/params/ModeConfiguration.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/StoredChildren.h"
#include "framework/model/TzStringAttribute.h"

#include <algorithm>

namespace mode_config {

ModeConfiguration::ModeConfiguration(const ModeRecord& record) : m_record(record)
{
    SetClass(record.classId);
    SetVersion(record.version);
    for (const ChildSlot& slot : record.children)
        m_pages.emplace_back(slot.kind, slot.make());
}

ModeConfiguration::~ModeConfiguration()
{
    // Once added, the pages are children and go with the child list.
    if (!m_added)
        for (auto& [kind, page] : m_pages)
            delete page;
}

TzObject* ModeConfiguration::Page(Child kind) const
{
    for (const auto& [own, page] : m_pages)
        if (own == kind)
            return page;
    return nullptr;
}

std::vector<TzObject*> ModeConfiguration::InOrder(std::initializer_list<Child> kinds) const
{
    std::vector<TzObject*> pages;
    for (Child kind : kinds)
        if (TzObject* page = Page(kind))
            pages.push_back(page);
    return pages;
}

void ModeConfiguration::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    GetName()->SetValue(TzAppStrings::LoadOr(m_record.nameId, m_record.name));
    // Added before any is initialised: the presets find the drive through this object.
    const auto pages = InOrder({Child::Analog, Child::Preset, Child::Index, Child::Follower, Child::Homing});
    for (TzObject* page : pages)
        AddChild(page, false);
    m_added = true;
    for (TzObject* page : pages)
        page->Init();
}

TzObject* ModeConfiguration::GetChild(int classId)
{
    for (const auto& [kind, page] : m_pages)
        if (page->GetClass() == classId)
            return page;
    return nullptr;
}

void ModeConfiguration::AttachOnLineChildren()
{
    TzObject::AttachOnLineChildren();
    const TzObject* drive = GetParent();
    const std::uint32_t version = m_record.attachWithDriveVersion && drive ? drive->GetVersion() : 0;
    for (TzObject* page : InOrder({Child::Analog, Child::Preset, Child::Index, Child::Follower, Child::Homing}))
        page->Attach(GetDevice(), 1, version);
}

void ModeConfiguration::AttachDBChildren()
{
    const std::string corrupt =
        TzAppStrings::LoadOr(m_record.corruptTextId, "Corrupted project database. Data may have been lost.");
    stored_children::ForEach(
        *this, corrupt.c_str(),
        [this](int classId, int instance) {
            if (TzObject* page = GetChild(classId))
                page->Attach(GetDevice(), instance, 0);
        },
        m_pages.size());
}

void ModeConfiguration::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (source->GetClass() == m_record.classId) {
        auto* from = dynamic_cast<ModeConfiguration*>(source);
        if (!from)
            return;
        TzObject::Copy(source, false);
        const auto copy = [&](std::initializer_list<Child> kinds) {
            for (Child kind : kinds) {
                TzObject* own = Page(kind);
                TzObject* theirs = from->Page(kind);
                if (own && theirs)
                    own->Copy(theirs, true);
            }
        };
        copy({Child::Preset, Child::Index, Child::Homing});
        if (CopyCancelled())
            return;
        copy({Child::Analog});
        if (CopyCancelled())
            return;
        copy({Child::Follower});
        return;
    }
    const auto other = std::find_if(m_record.otherDrives.begin(), m_record.otherDrives.end(),
                                    [&](const DriveSource& row) { return row.driveClassId == source->GetClass(); });
    if (other == m_record.otherDrives.end())
        return;
    if (other->modeClassId != 0)
        if (TzObject* theirs = source->GetChild(other->modeClassId))
            theirs->Refresh();
    bool first = true;
    for (TzObject* page : InOrder({Child::Preset, Child::Index, Child::Homing, Child::Analog, Child::Follower})) {
        if (!first && CopyCancelled())
            return;
        first = false;
        page->Copy(source, true);
    }
}

} // namespace mode_config
