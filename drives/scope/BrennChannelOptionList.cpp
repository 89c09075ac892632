/*
 * Takes the serial bindings from a Brenn drive and the application's engineering mode to build its
 * signal list.
 */
#include "drives/scope/BrennChannelOptionList.h"

#include "drives/models/BrennDrive.h"
#include "drives/models/TzBootDrive.h"

BrennChannelOptionList::BrennChannelOptionList(const BrennDrive& drive, std::uint32_t mask, std::uint32_t extraMask)
    : BrennChannelOptionList(SerialBindingsOf(drive), mask, extraMask, boot_mode::IsEngineeringMode())
{
}
