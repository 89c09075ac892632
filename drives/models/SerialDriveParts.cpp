#include "drives/models/SerialDriveParts.h"

#include "app/factory/DriveCommand.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValStringLength.h"
#include "framework/model/TzValUniqueName.h"

#include <stdexcept>

namespace serial_drive {

void DefineName(TzObject& drive)
{
    TzStringAttribute* name = drive.GetName();
    name->Define(951);
    name->SetName("Name");
    name->SetLengthValidation(new TzValStringLength(32, 0));
    name->AddValidation(new TzValUniqueName());
}

Commands MakeCommands(TzDevice*& device, std::size_t count)
{
    Commands commands;
    for (std::size_t i = 0; i < count; ++i)
        commands.push_back(std::make_unique<DriveCommand>(device));
    return commands;
}

void DefineCommands(TzObject& drive, const Commands& commands, std::span<const drive_param::Command> table)
{
    for (std::size_t i = 0; i < commands.size() && i < table.size(); ++i) {
        commands[i]->SetObject(&drive);
        commands[i]->Define(table[i].mnemonic, table[i].argument, table[i].kind);
    }
}

DriveCommand& FindCommand(const Commands& commands, const std::string& mnemonic, const std::string& argument,
                          const char* family)
{
    for (const auto& command : commands)
        if (command->GetMnemonic() == mnemonic && (argument.empty() || command->GetArgument() == argument))
            return *command;
    throw std::out_of_range(std::string("no ") + family + " drive command " + mnemonic + " " + argument);
}

TzObject* PageOf(const std::vector<TzObject*>& pages, int classId)
{
    for (TzObject* page : pages)
        if (page->GetClass() == classId)
            return page;
    return nullptr;
}

TzScale* UnitObjects::Scale(const std::string& kind) const
{
    return drive_param::ObjectOfKind<TzScale>(
        {{"VelocityScale", velocityScale}, {"PositionScale", positionScale}, {"AccelScale", accelScale},
         {"CurrentScale", currentScale}, {"AnalogVelocityScale", analogVelocityScale}},
        kind);
}

TzUnits* UnitObjects::Units(const std::string& kind) const
{
    return drive_param::ObjectOfKind<TzUnits>({{"VelocityUnits", velocityUnits},
                                               {"PositionUnits", positionUnits},
                                               {"AccelUnits", accelUnits},
                                               {"AccelUserUnits", accelUserUnits},
                                               {"VelocityUserUnits", velocityUserUnits},
                                               {"AnalogVelocityUnits", analogVelocityUnits}},
                                              kind);
}

void UseUnitObjects(drive_param::Builder& builder, UnitObjects objects)
{
    builder.unitsObjectOf = [objects](const char* kind) { return objects.Units(kind); };
    builder.scaleObjectOf = [objects](const char* kind) { return objects.Scale(kind); };
}

} // namespace serial_drive
