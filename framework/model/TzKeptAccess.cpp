#include "framework/model/TzKeptAccess.h"

#include "framework/model/TzAttribute.h"

TzKeptAccess::TzKeptAccess(std::initializer_list<TzAttribute*> attributes)
{
    Keep(std::span<TzAttribute* const>(attributes.begin(), attributes.size()));
}

void TzKeptAccess::Keep(std::span<TzAttribute* const> attributes)
{
    for (TzAttribute* attribute : attributes)
        if (attribute)
            m_kept.push_back({attribute, attribute->IsReadable(), attribute->IsWritable()});
}

TzKeptAccess::~TzKeptAccess()
{
    // The last kept first, so that an attribute kept twice ends as it was when first kept.
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) {
        if (it->attribute->IsReadable() != it->readable)
            it->attribute->SetReadable(it->readable);
        if (it->attribute->IsWritable() != it->writable)
            it->attribute->SetWritable(it->writable);
    }
}
