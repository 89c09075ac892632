#pragma once
// What the drive objects of the serial line (Solt, Brenn, Pramo) do alike: their name
// attribute, their drive commands made from a table, their pages looked up by class id, and
// the scale and units objects their parameter records name by kind.

#include "drives/models/DriveParameterBuilder.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class DriveCommand;
class TzDevice;
class TzObject;
class TzScale;
class TzUnits;

namespace serial_drive {

using Commands = std::vector<std::unique_ptr<DriveCommand>>;

// "Name" (parameter 951): at most 32 characters, unique among its siblings.
void DefineName(TzObject& drive);
// One command per row of the table, bound to the drive's device.
Commands MakeCommands(TzDevice*& device, std::size_t count);
// Defines the commands from the table, on the drive, and lists them in table order.
void DefineCommands(TzObject& drive, const Commands& commands, std::span<const drive_param::Command> table);
// The command of that mnemonic and argument (the first with the mnemonic when no argument
// is given); std::out_of_range naming the family when there is none.
DriveCommand& FindCommand(const Commands& commands, const std::string& mnemonic, const std::string& argument,
                          const char* family);
// The page of that class id; null when none is.
TzObject* PageOf(const std::vector<TzObject*>& pages, int classId);

// The scale and units objects a drive's parameter records name ("VelocityScale",
// "AccelUnits"...); std::out_of_range for a kind the drive has none of.
struct UnitObjects {
    TzScale* velocityScale = nullptr;
    TzScale* positionScale = nullptr;
    TzScale* accelScale = nullptr;
    TzScale* currentScale = nullptr;
    TzUnits* velocityUnits = nullptr;
    TzUnits* positionUnits = nullptr;
    TzUnits* accelUnits = nullptr;
    TzUnits* accelUserUnits = nullptr;
    TzUnits* velocityUserUnits = nullptr;
    TzScale* analogVelocityScale = nullptr;
    TzUnits* analogVelocityUnits = nullptr;

    TzScale* Scale(const std::string& kind) const;
    TzUnits* Units(const std::string& kind) const;
};
// Gives the builder the drive's objects by kind (asked for when the builder assigns them).
void UseUnitObjects(drive_param::Builder& builder, UnitObjects objects);

} // namespace serial_drive
