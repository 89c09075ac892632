/*
 * Turns a regulator's record into attributes, lists and service commands. Build makes the table
 * rows first, because the property and status lists and the range changes look them up there;
 * GetService later searches the stored commands.
 */
#include "drives/tuning/GaltRegulator.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"

TzCommand* GaltRegulator::GetService(int number) const
{
    for (const auto& command : m_services)
        if (command->GetService() == number)
            return command.get();
    return nullptr;
}

void GaltRegulator::Build(const galt_reg::Record& record)
{
    GetName()->Define(2);
    GetName()->SetValue(record.name, TzValueOrigin::Own);
    m_params.Build(record.table);
    for (const galt_reg::Row& row : record.properties)
        AddProperty(m_params.Find(row.name, row.id));
    for (const galt_reg::Row& row : record.status)
        AddStatus(m_params.Find(row.name, row.id));
    // A row without a range check is skipped. With a minimum of 0, the value 0 itself is then
    // refused.
    for (const char* name : record.exclusiveMin)
        if (TzRangeValidation* range = m_params.Get(name).GetRangeValidation())
            range->SetInclusiveMin(false);
    for (const galt_reg::Service& service : record.services) {
        auto command = std::make_unique<TzCommand>(GetDevice());
        command->SetObject(this);
        command->Define(service.number);
        command->SetFirstVersion(service.from);
        command->SetEnabled(true);
        AddCommand(command.get());
        // The move hands over ownership but not the object's address, so the pointer given to
        // AddCommand stays valid.
        m_services.push_back(std::move(command));
    }
}
