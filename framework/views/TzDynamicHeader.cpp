/*
 * Keeps cell 2 of a row header showing the text of a separate name attribute. Observe moves the
 * pointer and the observer registration together; change messages arrive in OnUpdate, which has
 * Refresh rewrite the cell.
 */
#include "framework/views/TzDynamicHeader.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzUpdate.h"

TzDynamicHeader::TzDynamicHeader(TzAttribute* name)
{
    Observe(name);
}

// The observer base starts empty, so the copy registers itself with the name.
TzDynamicHeader::TzDynamicHeader(const TzDynamicHeader& other) : TzRowHeader(other), platform::Observer()
{
    Observe(other.m_name);
}

TzDynamicHeader& TzDynamicHeader::operator=(const TzDynamicHeader& other)
{
    if (this != &other) {
        TzRowHeader::operator=(other);
        Observe(other.m_name);
    }
    return *this;
}

// The observer base detaches the header from its name attribute.
TzDynamicHeader::~TzDynamicHeader() = default;

void TzDynamicHeader::Observe(TzAttribute* name)
{
    if (m_name)
        m_name->RemoveObserver(this);
    m_name = name;
    if (m_name)
        m_name->AddObserver(this);
}

void TzDynamicHeader::Refresh()
{
    if (m_name && GetGrid())
        WriteCell(2, m_name->GetAsString());
}

void TzDynamicHeader::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (subject != m_name)
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::ValueChanged)
        Refresh();
    else if (reason == TzUpdate::Destroying)
        Observe(nullptr);
}
