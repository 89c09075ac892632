/*
 * Finds an attribute by name through two separate searches. OnDrive and OnSiblings share OnPages,
 * which walks the child pages in list order and then the drive itself, handing each object to
 * OnObject. OnDriveItself leaves the pages out: it asks the parameter table of the drive's family
 * first, then scans the object's own lists. The first match wins, and a null drive or page gives
 * null.
 */
#include "drives/models/AttributeLookup.h"

#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzObject.h"

#include <string>

namespace {

// The parameter number an attribute is stored in: its own, or its composite's.
int StoredParameter(const TzAttribute& attribute, const TzCompositeAttribute* composite)
{
    // Only the low 16 bits are the parameter number, so 0x100CA and 0xCA both compare as 202.
    return (composite ? composite->GetAttribute() : attribute.GetAttribute()) & 0xFFFF;
}

TzAttribute* OnObject(TzObject& object, std::string_view name, int parameter)
{
    // Fields are tested before the composite that holds them, which is what makes a field win over
    // a composite of the same name.
    for (TzAttribute* property : object.GetProperties()) {
        if (auto* composite = dynamic_cast<TzCompositeAttribute*>(property))
            for (TzAttribute* member : composite->GetFieldMembers())
                if (member->GetName() == name && (parameter == 0 || StoredParameter(*member, composite) == parameter))
                    return member;
        if (property->GetName() == name && (parameter == 0 || StoredParameter(*property, nullptr) == parameter))
            return property;
    }
    return nullptr;
}

TzAttribute* OnPages(const TzObject* drive, std::string_view name, int parameter, const TzObject* except)
{
    if (!drive)
        return nullptr;
    // The cast only gives access to the lists; nothing is changed on the drive.
    auto& self = const_cast<TzObject&>(*drive);
    for (TzObject* page : self.GetChildren())
        if (page && page != except)
            if (TzAttribute* found = OnObject(*page, name, parameter))
                return found;
    return OnObject(self, name, parameter);
}

// The drive's parameter table, for the families built from one.
TzAttribute* InTable(const TzObject* drive, const std::string& name)
{
    // The families are tried in turn; a drive of any other class gives null, and the caller goes
    // on to the object's lists.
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

TzAttribute* attribute_lookup::OnDriveItself(const TzObject* drive, std::string_view name)
{
    if (!drive)
        return nullptr;
    const std::string text(name);
    if (TzAttribute* attribute = InTable(drive, text))
        return attribute;
    auto* object = const_cast<TzObject*>(drive);
    // Reached also when the family has a table but the name is not in it.
    for (auto* list : {&object->GetProperties(), &object->GetStatus(), &object->GetMiscAttributes()})
        for (TzAttribute* attribute : *list)
            if (attribute && attribute->GetName() == name)
                return attribute;
    return nullptr;
}

TzAttribute* attribute_lookup::OnDrive(const TzObject* drive, std::string_view name, int parameter)
{
    return OnPages(drive, name, parameter, nullptr);
}

TzAttribute* attribute_lookup::OnSiblings(const TzObject* page, std::string_view name)
{
    return page ? OnPages(page->GetParent(), name, 0, page) : nullptr;
}
