/*
 * Derives the serial bindings from the drive; AddOptions must still be called.
 */
#include "drives/scope/SoltChannelOptionList.h"

#include "drives/models/SoltDrive.h"

SoltChannelOptionList::SoltChannelOptionList(const SoltDrive& drive, std::uint32_t mask)
    : SoltChannelOptionList(SerialBindingsOf(drive), mask)
{
}
