/*
 * Holds the members of one family's EtherCAT folder and passes set-up, on-line attachment and
 * copying on to them in list order. Init makes them children, which ends the folder's own duty to
 * delete them. A copy pairs the members of two folders by position, maps before the other objects,
 * and the user's answers or copy depth decide how far it goes.
 */
#include "drives/pdo/TzPdoFolder.h"

#include "app/shell/TzUserOptions.h"
#include "drives/models/DriveRules.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/TzPdoMapping.h"
#include "drives/pdo/TzPdoTestPanel.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

#include <algorithm>

namespace {

// The second button, No, is the default, so a stray Enter copies nothing.
constexpr unsigned kQuestion = platform::MsgType::kYesNo | platform::MsgType::kIconQuestion |
                               platform::MsgType::kDefButton2;

bool Confirmed(const char* question)
{
    return TzMsgBox().Show(question, kQuestion) == platform::MsgAnswer::kYes;
}

} // namespace

TzPdoFolder::TzPdoFolder(const TzPdoFamily& family) : m_family(family)
{
    SetClass(family.folderClass);
    SetVersion(family.folderVersion);
}

TzPdoFolder::~TzPdoFolder()
{
    // Before Init the members are not children yet: the folder holds them alone.
    if (!m_initialised)
        for (TzObject* member : m_members)
            delete member;
}

// Call before Init, which adopts only the members listed by then. The order of calls sets the
// range number GetPage takes.
void TzPdoFolder::AddPage(TzDictionaryPage* page)
{
    m_pages.push_back(page);
    m_members.push_back(page);
}

TzDictionaryPage* TzPdoFolder::GetPage(std::size_t range) const
{
    return range < m_pages.size() ? m_pages[range] : nullptr;
}

void TzPdoFolder::Init()
{
    TzObject::Init();
    SetClass(m_family.folderClass);
    // All members become children before the first is initialised, so each Init runs with its
    // siblings in place.
    for (TzObject* member : m_members)
        AddChild(member, false);
    m_initialised = true;
    for (TzObject* member : m_members)
        member->Init();
}

TzObject* TzPdoFolder::GetChild(int classId)
{
    auto found = std::ranges::find_if(m_members, [classId](TzObject* member) { return member->GetClass() == classId; });
    return found == m_members.end() ? nullptr : *found;
}

void TzPdoFolder::AttachDBChildren()
{
    drive_rules::AttachFirstStoredOfEach(*this);
}

void TzPdoFolder::AttachOnLineChildren()
{
    const std::uint32_t version = GetParent() ? GetParent()->GetVersion() : 0;
    for (TzObject* member : m_members)
        member->Attach(GetDevice(), 1, version);
}

void TzPdoFolder::Copy(TzObject* source, bool)
{
    auto* other = dynamic_cast<TzPdoFolder*>(source);
    // Equal counts are needed because CopyObjects indexes both lists with the same i.
    if (!other || source->GetClass() != GetClass() || other->m_members.size() != m_members.size())
        return;
    TzObject::Copy(source, false);
    if (m_family.copy == TzPdoCopy::CopyDepth)
        CopyByDepth(*other);
    else
        CopyAsked(*other);
}

// A No to the first question ends the copy without asking the second.
void TzPdoFolder::CopyAsked(TzPdoFolder& other)
{
    if (!Confirmed(kCopyMapsQuestion))
        return;
    CopyMaps(other);
    if (!Confirmed(kCopyObjectsQuestion))
        return;
    CopyObjects(other);
}

void TzPdoFolder::CopyByDepth(TzPdoFolder& other)
{
    // The option is read again before the objects, so a change of it counts at once.
    if (TzUserOptions::ReadCopyDepth() < kDepthMaps)
        return;
    CopyMaps(other);
    if (CopyCancelled() || TzUserOptions::ReadCopyDepth() < kDepthObjects)
        return;
    CopyObjects(other);
}

void TzPdoFolder::CopyMaps(TzPdoFolder& other)
{
    if (m_family.drive->markPdoMapsCopied && GetParent())
        m_family.drive->markPdoMapsCopied(GetParent());
    m_mapping->Copy(other.m_mapping, true);
}

void TzPdoFolder::CopyObjects(TzPdoFolder& other)
{
    // Starts at 1 because CopyMaps has dealt with the mapping object. A cancel stops before the
    // next member; those already copied stay copied.
    for (std::size_t i = 1; i < m_members.size(); ++i) {
        if (CopyCancelled())
            return;
        m_members[i]->Copy(other.m_members[i], true);
    }
}
