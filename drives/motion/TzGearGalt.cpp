#include "drives/motion/TzGearGalt.h"

#include "drives/models/StoredChildren.h"
#include "drives/motion/TzRatchet.h"

namespace {
using namespace drive_param;
constexpr Def kGear[] = {{.id = 128, .name = "Gear Enabled", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
                          .value = "false"}};
constexpr const char* kProperties[] = {"Gear Enabled"};
} // namespace

TzGearGalt::TzGearGalt() : m_ratchet(new TzRatchet)
{
    AddChild(m_ratchet, false);
}

void TzGearGalt::Init()
{
    TzDrivePage::Init();
    Define(kGear, kProperties, {});
    m_ratchet->Init();
}

void TzGearGalt::AttachDBChildren()
{
    // The gear has one child: its first stored row.
    stored_children::ForEach(
        *this, "Corrupted project database. Data may have been lost.",
        [this](int classId, int instance) {
            if (classId == TzRatchet::kClassId)
                m_ratchet->Attach(GetDevice(), instance, 0);
        },
        1);
}

void TzGearGalt::AttachOnLineChildren()
{
    m_ratchet->Attach(GetDevice(), 1, 0);
}

void TzGearGalt::Copy(TzObject* source, bool)
{
    auto* from = dynamic_cast<TzGearGalt*>(source);
    if (!from)
        return;
    TzObject::Copy(source, false);
    m_ratchet->Copy(from->m_ratchet, true);
}

TzObject* TzGearGalt::GetChild(int classId)
{
    return classId == TzRatchet::kClassId ? m_ratchet : nullptr;
}
