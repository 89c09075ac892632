/*
 * Writes an attribute's full path into the row header's cell and keeps it current. Initialize
 * walks from the attribute's object up through its parents and observes each name attribute it
 * finds; OnUpdate then rewrites the path when one of them changes. m_names lists the names under
 * observation, so StopObserving can detach from them.
 */
#include "framework/views/TzFullPathHeader.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"

#include <algorithm>

// The observer base detaches the header from the names it still observes.
TzFullPathHeader::~TzFullPathHeader() = default;

void TzFullPathHeader::StopObserving()
{
    for (TzAttribute* name : m_names)
        name->RemoveObserver(this);
    m_names.clear();
}

void TzFullPathHeader::Initialize(TzGridWnd* grid)
{
    TzRowHeader::Initialize(grid);
    // Drops the names of an earlier call first, so a repeated Initialize doesn't observe or list
    // them twice.
    StopObserving();
    for (TzObject* object = m_attribute ? m_attribute->GetObject() : nullptr; object; object = object->GetParent())
        if (TzAttribute* name = object->GetName()) {
            m_names.push_back(name);
            name->AddObserver(this);
        }
}

std::string TzFullPathHeader::FullPath(TzAttribute* attribute)
{
    if (!attribute)
        return {};
    std::string path = ":" + attribute->GetName();
    bool first = true;
    // Builds from the right: ":Speed", then "Axis:Speed", then "Drive/Axis:Speed". Objects without
    // name text are skipped and leave no empty part between slashes.
    for (TzObject* object = attribute->GetObject(); object; object = object->GetParent()) {
        TzAttribute* name = object->GetName();
        const std::string text = name ? name->GetAsString() : std::string();
        if (text.empty())
            continue;
        path = first ? text + path : text + "/" + path;
        first = false;
    }
    return path;
}

void TzFullPathHeader::Refresh()
{
    WriteCell(2, FullPath(m_attribute));
}

void TzFullPathHeader::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    auto observed = std::find(m_names.begin(), m_names.end(), subject);
    if (observed == m_names.end())
        return;
    if (reason == TzUpdate::Destroying)
        m_names.erase(observed); // the dying subject forgets its observers itself
    else if (reason == TzUpdate::ValueChanged)
        Refresh();
}
