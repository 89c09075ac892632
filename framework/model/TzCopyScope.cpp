#include "framework/model/TzCopyScope.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzObject.h"

#include <map>
#include <set>
#include <vector>

struct TzCopyScope::Record {
    std::uint32_t serial = 0;
    std::set<const TzAttribute*> written;
    std::map<const TzObject*, std::set<int>> held;
};

namespace {

// The record of the copy under way (the user-interface thread runs every copy).
thread_local TzCopyScope::Record* s_current = nullptr;
thread_local std::uint32_t s_lastSerial = 0;

// The parameters of the writable composites that the drive's properties (and those of the
// objects below it) list or are fields of.
std::set<int> CompositesOf(TzObject& drive)
{
    std::set<int> held;
    std::vector<TzObject*> pending{&drive};
    while (!pending.empty()) {
        TzObject* object = pending.back();
        pending.pop_back();
        for (TzAttribute* candidate : object->GetProperties()) {
            auto* composite = dynamic_cast<TzCompositeAttribute*>(candidate);
            if (!composite && candidate->GetField())
                composite = candidate->GetField()->GetComposite();
            if (composite && composite->GetAttribute() != -1 && composite->IsWritable())
                held.insert(composite->GetAttribute());
        }
        pending.insert(pending.end(), object->GetChildren().begin(), object->GetChildren().end());
    }
    return held;
}

} // namespace

TzCopyScope::TzCopyScope()
{
    if (!s_current) {
        m_record = std::make_unique<Record>();
        if (++s_lastSerial == 0) // 0 stands for no copy
            ++s_lastSerial;
        m_record->serial = s_lastSerial;
        s_current = m_record.get();
    }
}

TzCopyScope::~TzCopyScope()
{
    if (m_record && s_current == m_record.get())
        s_current = nullptr;
}

bool TzCopyScope::Open()
{
    return s_current != nullptr;
}

std::uint32_t TzCopyScope::Serial()
{
    return s_current ? s_current->serial : 0;
}

bool TzCopyScope::FirstWriteOf(const TzAttribute& composite)
{
    return !s_current || s_current->written.insert(&composite).second;
}

bool TzCopyScope::HeldByComposite(TzObject& drive, int attribute)
{
    if (!s_current)
        return CompositesOf(drive).contains(attribute);
    auto it = s_current->held.find(&drive);
    if (it == s_current->held.end())
        it = s_current->held.emplace(&drive, CompositesOf(drive)).first;
    return it->second.contains(attribute);
}
