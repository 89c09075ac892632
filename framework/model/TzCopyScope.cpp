#include "framework/model/TzCopyScope.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzError.h"
#include "framework/model/TzKeptAccess.h"
#include "framework/model/TzObject.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

struct TzCopyScope::Record {
    std::uint32_t number = 0;
    std::set<const TzAttribute*> written;
    std::set<const TzAttribute*> parted;
    std::map<const TzObject*, std::set<int>> held;
    std::map<std::pair<const TzStorage*, int>, std::string> sent;
    std::map<std::pair<const TzStorage*, int>, std::pair<std::string, TzError>> refused;
    std::set<const TzAttribute*> given;
    std::vector<std::pair<const TzAttribute*, std::function<void()>>> pending;
};

namespace {

// The record of the copy under way (the user-interface thread runs every copy).
thread_local TzCopyScope::Record* s_current = nullptr;
thread_local std::uint32_t s_numbers = 0;
// The innermost parts under way.
thread_local TzCopyScope::Parts* s_parts = nullptr;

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

// Whether the object belongs to the drive's tree: the drive, or an object below it on its
// device.
bool InTreeOf(TzObject* object, const TzObject& drive)
{
    for (; object; object = object->GetParent()) {
        if (object == &drive)
            return true;
        if (object->GetParent() && object->GetParent()->GetDevice() != object->GetDevice())
            return false;
    }
    return false;
}

} // namespace

TzCopyScope::TzCopyScope()
{
    if (!s_current) {
        m_record = std::make_unique<Record>();
        m_record->number = ++s_numbers;
        if (m_record->number == 0)
            m_record->number = ++s_numbers;
        s_current = m_record.get();
    }
}

TzCopyScope::~TzCopyScope()
{
    if (!m_record || s_current != m_record.get())
        return;
    // The steps left for the end run within the copy, so that what they write counts as the
    // copy's; one may add another.
    for (std::size_t i = 0; i < m_record->pending.size(); ++i) {
        auto [attribute, step] = std::move(m_record->pending[i]);
        if (attribute && !m_record->given.contains(attribute)) {
            try {
                step();
            } catch (const TzError&) {
                // The step's own write reported it.
            }
        }
    }
    s_current = nullptr;
}

void TzCopyScope::UnlessGiven(const TzAttribute& attribute, std::function<void()> step)
{
    if (!s_current) {
        step();
        return;
    }
    s_current->pending.emplace_back(&attribute, std::move(step));
}

void TzCopyScope::Gave(const TzAttribute& attribute)
{
    if (s_current)
        s_current->given.insert(&attribute);
}

void TzCopyScope::Forget(const TzAttribute& attribute)
{
    if (!s_current)
        return;
    s_current->given.erase(&attribute);
    for (auto& [waiting, step] : s_current->pending)
        if (waiting == &attribute)
            waiting = nullptr;
}

bool TzCopyScope::Open()
{
    return s_current != nullptr;
}

std::uint32_t TzCopyScope::Number()
{
    return s_current ? s_current->number : 0;
}

bool TzCopyScope::FirstWriteOf(const TzAttribute& composite)
{
    return !s_current || s_current->written.insert(&composite).second;
}

bool TzCopyScope::FirstPartOf(const TzAttribute& composite)
{
    if (!s_current || s_current->written.contains(&composite))
        return false;
    return s_current->parted.insert(&composite).second;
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

bool TzCopyScope::SentAlready(const TzStorage& storage, int attribute, const std::string& text)
{
    if (!s_current)
        return false;
    const auto it = s_current->sent.find({&storage, attribute});
    return it != s_current->sent.end() && it->second == text;
}

void TzCopyScope::Sent(const TzStorage& storage, int attribute, const std::string& text)
{
    if (s_current)
        s_current->sent[{&storage, attribute}] = text;
}

const TzError* TzCopyScope::RefusedAlready(const TzStorage& storage, int attribute, const std::string& text)
{
    if (!s_current)
        return nullptr;
    const auto it = s_current->refused.find({&storage, attribute});
    return it != s_current->refused.end() && it->second.first == text ? &it->second.second : nullptr;
}

void TzCopyScope::Refused(const TzStorage& storage, int attribute, const std::string& text, const TzError& error)
{
    if (s_current)
        s_current->refused.insert_or_assign({&storage, attribute}, std::pair<std::string, TzError>{text, error});
}

TzCopyScope::Parts::Parts(TzObject& drive) : m_drive(drive), m_outer(s_parts)
{
    s_parts = this;
}

TzCopyScope::Parts::~Parts()
{
    s_parts = m_outer;
}

TzCopyScope::Parts* TzCopyScope::Parts::Of(const TzCompositeAttribute& composite)
{
    for (Parts* parts = s_parts; parts; parts = parts->m_outer)
        if (InTreeOf(composite.GetObject(), parts->m_drive))
            return parts;
    return nullptr;
}

void TzCopyScope::Parts::Keep(TzCompositeAttribute& composite, const std::string& text)
{
    {
        const TzKeptAccess kept{&composite};
        composite.SetWritable(false);
        composite.SetAsString(text, TzValueOrigin::Held);
    }
    if (std::find(m_given.begin(), m_given.end(), &composite) == m_given.end())
        m_given.push_back(&composite);
}

void TzCopyScope::Parts::Write()
{
    // Written from here on, not kept again.
    s_parts = m_outer;
    for (TzCompositeAttribute* composite : std::exchange(m_given, {}))
        composite->SetAsString(composite->GetInternalAsString(), TzValueOrigin::Held);
}
