#include "drives/params/ModeConfiguration.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/StoredChildren.h"
#include "framework/model/TzAttribute.h"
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

namespace {

constexpr Child kDefaultOrder[] = {Child::Analog, Child::Preset, Child::Index, Child::Follower, Child::Homing};
constexpr CopyStep kDefaultCopySteps[] = {{Child::Preset, false}, {Child::Index, false}, {Child::Homing, true},
                                          {Child::Analog, true},  {Child::Follower, false}};

} // namespace

std::vector<TzObject*> ModeConfiguration::InOrder(std::span<const Child> kinds) const
{
    std::vector<TzObject*> pages;
    for (Child kind : kinds)
        if (TzObject* page = Page(kind))
            pages.push_back(page);
    return pages;
}

std::vector<TzObject*> ModeConfiguration::InOrder(std::initializer_list<Child> kinds) const
{
    return InOrder(std::span<const Child>(kinds.begin(), kinds.size()));
}

std::vector<TzObject*> ModeConfiguration::Pages() const
{
    return InOrder(m_record.order.empty() ? std::span<const Child>(kDefaultOrder) : m_record.order);
}

bool ModeConfiguration::SameDesign(int classId) const
{
    return classId == m_record.classId || (m_record.twinClassId != 0 && classId == m_record.twinClassId);
}

void ModeConfiguration::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    GetName()->SetValue(TzAppStrings::LoadOr(m_record.nameId, m_record.name), TzValueOrigin::Own);
    // Added before any is initialised: the presets find the drive through this object.
    const auto pages = Pages();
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
    for (TzObject* page : Pages())
        page->Attach(GetDevice(), 1, version);
}

void ModeConfiguration::SaveAll()
{
    for (TzAttribute* property : GetProperties())
        property->Save();
    for (TzObject* page : Pages())
        page->SaveAll();
}

void ModeConfiguration::AttachDBChildren()
{
    const std::string corrupt =
        TzAppStrings::LoadOr(m_record.corruptTextId, "Corrupted project database. Data may have been lost.");
    stored_children::ForEach(
        *this, corrupt.c_str(),
        [this](int classId) { return GetChild(classId); }, m_pages.size());
}

void ModeConfiguration::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (SameDesign(source->GetClass())) {
        auto* from = dynamic_cast<ModeConfiguration*>(source);
        if (!from)
            return;
        TzObject::Copy(source, false);
        CopyInSteps([from](Child kind) { return from->Page(kind); });
        return;
    }
    if (m_record.copiesPages) {
        for (const auto& [kind, page] : m_pages)
            if (page->GetClass() == source->GetClass()) {
                page->Copy(source, true);
                return;
            }
    }
    const auto other = std::find_if(m_record.otherDrives.begin(), m_record.otherDrives.end(),
                                    [&](const DriveSource& row) { return row.driveClassId == source->GetClass(); });
    if (other == m_record.otherDrives.end())
        return;
    if (other->modeClassId != 0)
        if (TzObject* theirs = source->GetChild(other->modeClassId))
            theirs->Refresh();
    if (other->ownClassStops) {
        CopyInSteps([source](Child) { return source; });
        return;
    }
    bool first = true;
    for (TzObject* page : InOrder({Child::Preset, Child::Index, Child::Homing, Child::Analog, Child::Follower})) {
        if (!first && CopyCancelled())
            return;
        first = false;
        page->Copy(source, true);
    }
}

void ModeConfiguration::CopyInSteps(const std::function<TzObject*(Child)>& from)
{
    const auto steps = m_record.copySteps.empty() ? std::span<const CopyStep>(kDefaultCopySteps) : m_record.copySteps;
    for (const CopyStep& step : steps) {
        if (step.stopBefore && CopyCancelled())
            return;
        TzObject* own = Page(step.kind);
        TzObject* theirs = own ? from(step.kind) : nullptr;
        if (own && theirs)
            own->Copy(theirs, true);
        if (step.stopOnCancel && CopyCancelled())
            return;
    }
}

} // namespace mode_config
