/*
 * Guards put their objects on one shared list when built and take them off when destroyed. IsInUse
 * looks there for an object or anything below it, so holding one node marks its ancestors too.
 */
#include "framework/model/TzObjectInUse.h"

#include "framework/model/TzObject.h"

#include <algorithm>

namespace {

// Every object held, once per guard that holds it. Only compared, never followed: an
// object freed by its own operation while held must not be read.
std::vector<const TzObject*>& Held()
{
    static std::vector<const TzObject*> s_held;
    return s_held;
}

// Looks downwards only: with just an axis held, its drive gives true; with just the drive held,
// the axis gives false.
bool HoldsAnyOf(const TzObject& object, const std::vector<const TzObject*>& held)
{
    if (std::find(held.begin(), held.end(), &object) != held.end())
        return true;
    for (const TzObject* child : object.GetChildren())
        if (child && HoldsAnyOf(*child, held))
            return true;
    return false;
}

} // namespace

TzObjectInUse::TzObjectInUse(TzObject* object) : TzObjectInUse(std::vector<TzObject*>{object}) {}

TzObjectInUse::TzObjectInUse(std::initializer_list<TzObject*> objects)
    : TzObjectInUse(std::vector<TzObject*>(objects))
{
}

TzObjectInUse::TzObjectInUse(const std::vector<TzObject*>& objects)
{
    for (TzObject* object : objects)
        if (object) {
            m_objects.push_back(object);
            Held().push_back(object);
        }
}

TzObjectInUse::~TzObjectInUse()
{
    std::vector<const TzObject*>& held = Held();
    // Erases one entry per object, so an object held by two guards stays in use until both are
    // gone.
    for (TzObject* object : m_objects)
        if (const auto it = std::find(held.begin(), held.end(), object); it != held.end())
            held.erase(it);
}

bool TzObjectInUse::IsInUse(const TzObject* object)
{
    const std::vector<const TzObject*>& held = Held();
    return object && !held.empty() && HoldsAnyOf(*object, held);
}
