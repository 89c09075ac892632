#include "framework/model/TzCompositeAttribute.h"

#include "framework/model/TzCopyScope.h"
#include "framework/model/TzValStringLength.h"

#include <algorithm>

TzCompositeAttribute::TzCompositeAttribute(TzDevice*& device, bool bitField)
    : TzStringAttribute(device, 0, Raw, ' ')
{
    SetBitField(bitField);
}

std::string TzCompositeAttribute::GetFieldAsString(int start, int length)
{
    const std::string text = GetInternalAsString();
    if (start < 0 || length <= 0 || static_cast<std::size_t>(start) >= text.size())
        return {};
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

bool TzCompositeAttribute::SetFieldAsString(const std::string& text, int start, int length)
{
    std::string whole = GetInternalAsString();
    if (start < 0 || length < 0 || static_cast<std::size_t>(start + length) > whole.size()
        || text.size() != static_cast<std::size_t>(length))
        return false;
    whole.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text, 0,
                  static_cast<std::size_t>(length));
    // A copy rule that gives several characters of its drive's composites writes each once.
    if (TzCopyScope::Parts* parts = TzCopyScope::Parts::Of(*this); parts && IsWritable()) {
        parts->Keep(*this, whole);
        return true;
    }
    return SetAsString(whole, TzValueOrigin::Own);
}

bool TzCompositeAttribute::TakeOwnValueOf(TzAttribute& source)
{
    auto* same = dynamic_cast<TzCompositeAttribute*>(&source);
    if (!same || same->GetAttribute() != GetAttribute())
        return false;
    // Once a copy, whatever this text is thought to be: on a connected drive it may be
    // no text the drive holds (a page is read only once it is opened).
    if (TzCopyScope::FirstWriteOf(*this))
        SetAsString(same->GetInternalAsString(), TzValueOrigin::Held);
    return true;
}

bool TzCompositeAttribute::CheckFileValue(const std::string& text, bool, std::string& message)
{
    const int length = static_cast<int>(GetInternalAsString().size());
    return length == 0 || TzValStringLength(length, length).TestLength(text, message);
}

void TzCompositeAttribute::AddFieldMember(TzAttribute* member)
{
    if (member)
        m_members.push_back(member);
}

void TzCompositeAttribute::RemoveFieldMember(TzAttribute* member)
{
    if (auto it = std::find(m_members.begin(), m_members.end(), member); it != m_members.end())
        m_members.erase(it);
}
