/*
 * Builds the catalogue from the drive's bindings, family, analog output masks and engineering-mode
 * flag, then adds the analog output options.
 */
#include "drives/io/VexaAAnalogOutSignals.h"

#include "drives/models/TzBootDrive.h"
#include "drives/models/VexaADrive.h"

VexaAAnalogOutSignals::VexaAAnalogOutSignals(VexaADrive& drive)
    : VexaChannelCatalog(BindingsOf(drive), FamilyOf(drive), vexa_catalog::kAnalogOutputMasks,
                         boot_mode::IsEngineeringMode())
{
    AddAnalogOutputOptions();
}
