/*
 * Turns the drive into serial bindings and delegates; AddOptions must still be called.
 */
#include "drives/scope/PramoChannelOptionList.h"

#include "drives/models/PramoDrive.h"

PramoChannelOptionList::PramoChannelOptionList(const PramoDrive& drive, std::uint32_t mask)
    : PramoChannelOptionList(SerialBindingsOf(drive), mask)
{
}
