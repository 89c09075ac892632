#include "drives/models/AttributeLookup.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzObject.h"

namespace {

// The parameter number an attribute is stored in: its own, or its composite's.
int StoredParameter(const TzAttribute& attribute, const TzCompositeAttribute* composite)
{
    return (composite ? composite->GetAttribute() : attribute.GetAttribute()) & 0xFFFF;
}

TzAttribute* OnObject(TzObject& object, std::string_view name, int parameter)
{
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
    auto& self = const_cast<TzObject&>(*drive);
    for (TzObject* page : self.GetChildren())
        if (page && page != except)
            if (TzAttribute* found = OnObject(*page, name, parameter))
                return found;
    return OnObject(self, name, parameter);
}

} // namespace

TzAttribute* attribute_lookup::OnDrive(const TzObject* drive, std::string_view name, int parameter)
{
    return OnPages(drive, name, parameter, nullptr);
}

TzAttribute* attribute_lookup::OnSiblings(const TzObject* page, std::string_view name)
{
    return page ? OnPages(page->GetParent(), name, 0, page) : nullptr;
}
