#include "drives/programs/TzVariable.h"

#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <algorithm>

namespace {
constexpr int kMaxElements = 0x10000 - TzVariable::kFirstElement;
} // namespace

TzVariable::TzVariable()
    : m_type(std::make_unique<TzUlongAttribute>(GetDevice(), 4)),
      m_size(std::make_unique<TzUlongAttribute>(GetDevice(), 4))
{
    SetClass(kClassId);
    SetVersion(1);
}

TzVariable::~TzVariable() = default;

void TzVariable::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    GetName()->Define(2);
    m_type->SetObject(this);
    m_type->Define(128);
    m_type->SetName("Type");
    m_size->SetObject(this);
    m_size->Define(129);
    m_size->SetName("Size");
    AddProperty(m_type.get());
    AddProperty(m_size.get());
}

void TzVariable::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzObject::Attach(device, instance, version);
    m_size->Refresh(false);
    MakeElements(GetSize());
    for (auto& element : m_elements)
        element->Refresh(false);
}

void TzVariable::SaveAll()
{
    TzObject::SaveAll();
    for (auto& element : m_elements)
        element->Save();
}

void TzVariable::Copy(TzObject* source, bool withChildren)
{
    TzObject::Copy(source, false);
    auto* from = dynamic_cast<TzVariable*>(source);
    if (!from)
        return;
    SetSize(from->GetSize());
    for (int e = 0; e < GetSize(); ++e)
        m_elements[static_cast<std::size_t>(e)]->SetInternalValue(from->GetElement(e)->GetInternalValue());
    (void)withChildren; // a variable has no children
}

int TzVariable::GetSize() const
{
    return static_cast<int>(std::min<std::uint32_t>(m_size->GetInternalValue(), kMaxElements));
}

void TzVariable::SetSize(int size)
{
    m_size->SetInternalValue(static_cast<std::uint32_t>(std::clamp(size, 0, kMaxElements)));
    MakeElements(GetSize());
}

void TzVariable::MakeElements(int size)
{
    while (static_cast<int>(m_elements.size()) > size)
        m_elements.pop_back();
    while (static_cast<int>(m_elements.size()) < size) {
        auto element = std::make_unique<TzLongAttribute>(GetDevice(), 4);
        element->SetObject(this);
        element->Define(kFirstElement + static_cast<int>(m_elements.size()));
        element->SetName("[" + std::to_string(m_elements.size()) + "]");
        m_elements.push_back(std::move(element));
    }
}

TzLongAttribute* TzVariable::GetElement(int element) const
{
    if (element < 0 || element >= static_cast<int>(m_elements.size()))
        return nullptr;
    return m_elements[static_cast<std::size_t>(element)].get();
}
