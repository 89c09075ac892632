#include "framework/model/TzCompositeAttribute.h"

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
        || text.size() < static_cast<std::size_t>(length))
        return false;
    whole.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text, 0,
                  static_cast<std::size_t>(length));
    return SetAsString(whole);
}
