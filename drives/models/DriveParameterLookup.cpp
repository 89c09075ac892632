/*
 * Finds a drive's parameter by name, first through the lookup of its concrete drive class, then by
 * walking the object's attribute lists.
 */
#include "drives/models/DriveParameterLookup.h"

#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzObject.h"

namespace drive_lookup {
namespace {

TzAttribute* FindInTable(const TzObject* drive, const std::string& name)
{
    // The first class that matches settles the result, even a null one; later classes are not
    // tried.
    if (const auto* analog = dynamic_cast<const VexaADrive*>(drive))
        return analog->Find(name);
    if (const auto* network = dynamic_cast<const VexaNetworkDrive*>(drive))
        return network->Find(name);
    if (const auto* solt = dynamic_cast<const SoltDrive*>(drive))
        return solt->Find(name);
    if (const auto* pramo = dynamic_cast<const PramoDrive*>(drive))
        return pramo->Find(name);
    if (const auto* brenn = dynamic_cast<const BrennDrive*>(drive))
        return brenn->Find(name);
    return nullptr;
}

} // namespace

TzAttribute* FindParameter(const TzObject* drive, const std::string& name)
{
    if (!drive)
        return nullptr;
    if (TzAttribute* attribute = FindInTable(drive, name))
        return attribute;
    // The cast only gives access to the lists; nothing is changed here. They are searched as
    // properties, status, then miscellaneous, so a name in several gives the first. Null entries
    // are skipped.
    auto* object = const_cast<TzObject*>(drive);
    for (auto* list : {&object->GetProperties(), &object->GetStatus(), &object->GetMiscAttributes()})
        for (TzAttribute* attribute : *list)
            if (attribute && attribute->GetName() == name)
                return attribute;
    return nullptr;
}

} // namespace drive_lookup
